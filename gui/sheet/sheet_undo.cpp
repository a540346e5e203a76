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
    stack_.Clear();
  }
  emit undoAvailable(stack_.count() > 0);
}

void SheetUndo::UndoLastChange() {
  if (disabled_) return;
  std::optional<UndoSnapshot> snapshot = stack_.Pop();
  if (!snapshot) return;
  BusyPointer busy;
  try {
    RestoreSnapshot(grid_.cells(), *snapshot);
  } catch (const std::bad_alloc&) {
    // What could not be put back stays as it is; the history moves on.
  }
  const GridRange& block = snapshot->block;
  grid_.sheetModel().CellsChanged(block.top, block.left, block.bottom, block.right);
  emit undoAvailable(stack_.count() > 0);
}

}  // namespace corvane
