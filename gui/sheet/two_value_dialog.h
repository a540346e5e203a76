#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "core/values/program_state.h"

namespace corvane {

class SheetGrid;

// The range one value of the dialog may take, both ends included.
struct ValueRange {
  int minimum = 0;
  int maximum = 1024;
  bool operator==(const ValueRange&) const = default;
};

struct ValueRanges {
  ValueRange first;
  ValueRange second;
  bool operator==(const ValueRanges&) const = default;
};

// The ranges each caption allows on a sheet (its grid rows and columns,
// frozen titles and current cell) under the account limit, which bounds
// what Insert and Resize may reach; 0 to 1024 for any other caption.
ValueRanges RangesFor(const QString& caption, const SheetGrid& sheet, int limit);

// The two-value dialog `Form2` of the sheet commands: the caller sets the
// caption, the two labels and values. Each box takes digits, Backspace and
// Enter (other keys beep), has a spin bar whose up arrow increases it, and
// is held to its range when it loses the focus. The ranges follow the
// caption and the current sheet whenever the dialog becomes active and
// return to 0..1024 when it is left.
class TwoValueDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TwoValueDialog(ProgramState& state, QWidget* parent = nullptr);

  void Prepare(const QString& caption, const QString& firstLabel, const QString& secondLabel,
               int firstValue, int secondValue);
  // Shows the dialog modally over this sheet; false when it was cancelled
  // (`DialogCancelled` is then cleared again).
  bool Ask(const SheetGrid& sheet);

  int first() const;
  int second() const;
  ValueRanges ranges() const;

  // Cancel and Escape also tell the command that the dialog was cancelled.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct ValueBox {
    QLabel* label;
    QLineEdit* text;
    QScrollBar* spin;
  };

  ValueBox MakeBox(int number);
  void SetRanges(const ValueRanges& ranges);
  // The box's number held to its spin bar's range, shown in both.
  static void Limit(const ValueBox& box);
  void Ok();

  ProgramState& state_;
  const SheetGrid* sheet_ = nullptr;
  ValueBox firstBox_;
  ValueBox secondBox_;
};

}  // namespace corvane
