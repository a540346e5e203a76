#pragma once
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>

#include "core/ports/messages.h"
#include "core/values/program_state.h"
#include "gui/widgets/file_number_label.h"

namespace corvane {

// The frame of four input boxes of one input list, with their numbers and a
// "Browse..." button. List 0 or 1 uses dialog boxes 0 to 3, list 2 boxes 4
// to 7 (the second list of a two-matrix dialog). Dragging a number onto
// another swaps the two names; "Browse..." spreads the chosen files over the
// list and shows them.
class InputFileBoxes : public QGroupBox {
  Q_OBJECT

 public:
  InputFileBoxes(ProgramState& state, Messages& messages, int list, const QString& title,
                 QWidget* parent = nullptr);

  int list() const { return list_; }
  int firstBox() const { return firstBox_; }
  bool holds(int box) const { return box >= firstBox_ && box < firstBox_ + 4; }

  // The widgets of dialog box `box` (firstBox() to firstBox() + 3).
  QLineEdit* box(int box) const { return boxes_[Slot(box)]; }
  FileNumberLabel* number(int box) const { return numbers_[Slot(box)]; }
  QPushButton* browseButton() const { return browse_; }

  // Which filter the open dialog starts with (1 text, 2 DIF, 3 WK1); the
  // dialog that owns the boxes decides, usually from its output choice.
  void setFilterIndex(std::function<int()> filterIndex) { filterIndex_ = std::move(filterIndex); }

  // The names of the list in the boxes, each with its caret at the end.
  void ShowList();
  // Swaps the texts of two boxes, each with its caret at the end.
  void SwapBoxes(int first, int second);
  // A number with tag `tag` was dropped on the number of box `target`.
  void DropNumber(int tag, int target);
  // What "Browse..." does: the open dialog, then the chosen names.
  void Browse();
  // The names in the boxes, in order, without the empty ones.
  InputFileList NamedFiles() const;

 signals:
  // The user named the files anew: typed into a box and left it, or browsed.
  void namesChanged();

 private:
  size_t Slot(int box) const { return static_cast<size_t>(box - firstBox_); }

  ProgramState& state_;
  Messages& messages_;
  int list_;
  int firstBox_;
  std::array<QLineEdit*, 4> boxes_{};
  std::array<FileNumberLabel*, 4> numbers_{};
  QPushButton* browse_ = nullptr;
  std::function<int()> filterIndex_ = [] { return 1; };
};

}  // namespace corvane
