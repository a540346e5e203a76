/*
 * Ties the undo stack to the grid: it takes snapshots of a block before a change, puts them back
 * through Step, and repaints what came back. The paths that take or apply a snapshot end in
 * ReportAvailable, which keeps the listeners' undo and redo entries in step with the stack.
 */
#include "gui/sheet/sheet_undo.h"

#include <algorithm>
#include <new>

#include "gui/widgets/busy_pointer.h"

namespace corvane {

SheetUndo::SheetUndo(SheetGrid& grid, QObject* parent) : QObject(parent), grid_(grid) {}

void SheetUndo::TakeUndoSnapshot(int extraRows, int extraColumns) {
  if (disabled_) return;
  BusyPointer busy;
  const GridRange selection = grid_.selection();
  // Counted as room left, so that an outsize paste cannot overflow a corner.
  const GridRange block{
      selection.top, selection.left,
      selection.top + std::min(extraRows, grid_.rows() - 1 - selection.top),
      selection.left + std::min(extraColumns, grid_.columns() - 1 - selection.left)};
  try {
    stack_.Push(TakeSnapshot(grid_.cells(), block));
  } catch (const std::bad_alloc&) {
    // The coming change goes unrecorded, so older snapshots would no longer lead back step by
    // step.
    stack_.Clear();
  }
  ReportAvailable();
}

void SheetUndo::UndoLastChange() { Step(&UndoStack::Undo); }

void SheetUndo::RedoLastUndo() { Step(&UndoStack::Redo); }

// Not held back by disabled_, so changes made while undo is off still drop the redo steps.
void SheetUndo::ForgetRedo() {
  stack_.ForgetRedo();
  emit redoAvailable(false);
}

void SheetUndo::Step(std::optional<GridRange> (UndoStack::*step)(SheetCells&)) {
  if (disabled_) return;
  BusyPointer busy;
  std::optional<GridRange> block;
  try {
    block = (stack_.*step)(grid_.cells());
  } catch (const std::bad_alloc&) {
    // What could not be put back stays as it is; the history moves on.
    block = GridRange{0, 0, grid_.rows() - 1, grid_.columns() - 1};
  }
  if (block) grid_.sheetModel().CellsChanged(block->top, block->left, block->bottom, block->right);
  ReportAvailable();
}

void SheetUndo::ReportAvailable() {
  emit undoAvailable(stack_.count() > 0);
  emit redoAvailable(stack_.redoCount() > 0);
}

}  // namespace corvane
