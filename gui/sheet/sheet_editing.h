#pragma once
#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <functional>

#include "core/ports/messages.h"
#include "gui/sheet/sheet_grid.h"
#include "gui/sheet/sheet_typing.h"
#include "gui/sheet/sheet_undo.h"

namespace corvane {

// The editing commands of a sheet window, built on its grid and its edit box
// (`Text1`): typing into the grid, the edit box, Copy, Cut, Paste, Delete,
// Select All, Undo, Redo and Disable Undo. The window calls the slots from its menu and
// listens to the signals. The Delete key, in the grid or the edit box, runs
// Delete.
//
// The edit box shows the cell entered last (by a click or SelectCell), the
// current cell after a paste into the grid, and the current cell again
// whenever it takes the focus; whatever is typed into it goes to the
// current cell, trimmed of blanks. When it takes the focus its text is
// selected, and a snapshot of the current cell is kept for Undo.
class SheetEditing : public QObject {
  Q_OBJECT

 public:
  SheetEditing(SheetGrid& grid, QLineEdit& box, Messages& messages,
               std::function<void()> beep = &QApplication::beep, QObject* parent = nullptr);

  bool undoDisabled() const { return undo_.disabled(); }
  bool canUndo() const { return undo_.count() > 0; }
  bool canRedo() const { return undo_.redoCount() > 0; }
  // Whether the next key typed into the grid starts a new entry.
  bool newEntry() const { return typing_.newEntry(); }
  // Empties the edit box and leaves the current cell as it is.
  void ClearEditBox();

 public slots:
  // The edit box's selected text when it has the focus, else the selected
  // block, rows ended by CR LF between them.
  void Copy();
  void Cut();
  // Into the edit box when it has the focus, else into the grid from the
  // selection's first cell; keeps the pasted block and the row below for Undo.
  void Paste();
  void Delete();
  void UndoLastChange();
  void RedoLastUndo();
  // The edit box's whole text when it has the focus, else every cell
  // outside the frozen titles.
  void SelectAll();
  // "Disable Undo", following its check mark.
  void SetUndoDisabled(bool disabled);

 signals:
  // The sheet was changed.
  void changed();
  // "Undo" is to be enabled (or disabled).
  void undoAvailable(bool available);
  void redoAvailable(bool available);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCell(int row, int column);
  // Sets the box's text as a display, no edit of the current cell.
  void ShowText(const QString& text);
  void StoreBoxText(const QString& text);

  SheetGrid& grid_;
  QLineEdit& box_;
  Messages& messages_;
  SheetUndo undo_;
  SheetTyping typing_;
  bool showingCell_ = false;
};

}  // namespace corvane
