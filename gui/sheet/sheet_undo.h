#pragma once
#include <QObject>

#include "core/sheet/undo_stack.h"
#include "gui/sheet/sheet_grid.h"

namespace corvane {

// The sheet window's history of the blocks that typing, the edit box and
// pasting are about to change, its Undo and its Redo. Switched off, it
// neither takes snapshots nor undoes nor redoes; switched on again, it goes
// on where it stood.
class SheetUndo : public QObject {
  Q_OBJECT

 public:
  explicit SheetUndo(SheetGrid& grid, QObject* parent = nullptr);

  bool disabled() const { return disabled_; }
  void SetDisabled(bool disabled) { disabled_ = disabled; }
  int count() const { return stack_.count(); }
  int redoCount() const { return stack_.redoCount(); }

  // `TakeUndoSnapshot`: keeps the block from the selection's first cell that
  // many rows down and columns right (held to the grid). A snapshot that
  // cannot be had (want of memory) forgets the whole history.
  void TakeUndoSnapshot(int extraRows, int extraColumns);
  // `UndoLastChange`: puts the newest snapshot back. The selection stays, and
  // the sheet is neither marked changed nor cleared.
  void UndoLastChange();
  // Puts back what the latest Undo replaced; a new snapshot forgets it.
  void RedoLastUndo();
  // Every change of the cells forgets what could be redone, snapshot or not.
  void ForgetRedo();

 signals:
  // Whether there is something to undo, after every change of the history.
  void undoAvailable(bool available);
  // Whether there is something to redo, likewise.
  void redoAvailable(bool available);

 private:
  // Undo or Redo, on the grid's cells; a step that runs short of memory
  // leaves what it could not put back as it is.
  void Step(std::optional<GridRange> (UndoStack::*step)(SheetCells&));
  void ReportAvailable();

  SheetGrid& grid_;
  UndoStack stack_;
  bool disabled_ = false;
};

}  // namespace corvane
