#pragma once
#include <QObject>
#include <functional>

#include "gui/sheet/sheet_grid.h"
#include "gui/sheet/sheet_undo.h"

namespace corvane {

// Typing straight into the grid. Every accepted keystroke goes to the whole
// selected block; the first one after a cell was entered (a click,
// SelectCell, a navigation key, Enter) starts a new entry and empties the
// block first, so that typing 5 over 12 gives 5. "<" and ">" narrow and
// widen the selected columns instead. Any other character beeps and is
// dropped. Keys held with Ctrl or Alt are left to the window's menus.
class SheetTyping : public QObject {
  Q_OBJECT

 public:
  static constexpr int kWidthStep = 50;  // twips

  SheetTyping(SheetGrid& grid, SheetUndo& undo, std::function<void()> beep,
              QObject* parent = nullptr);

  bool newEntry() const { return newEntry_; }

  // One typed character, as the grid's key handler passes it on.
  void Type(char32_t character);

 signals:
  // The cells were changed (the sheet is marked changed).
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChangeWidths(int twips);
  void Enter();
  void Edit(char32_t character);

  SheetGrid& grid_;
  SheetUndo& undo_;
  std::function<void()> beep_;
  bool newEntry_ = true;
};

}  // namespace corvane
