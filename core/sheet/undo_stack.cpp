#include "core/sheet/undo_stack.h"

#include <algorithm>
#include <utility>

#include "core/sheet/block_text.h"

namespace corvane {
namespace {

// Restores the newest snapshot of `from`, keeping the block as it stood in `to`.
std::optional<GridRange> MoveBack(SheetCells& cells, SnapshotHistory& from, SnapshotHistory& to) {
  std::optional<UndoSnapshot> snapshot = from.Pop();
  if (!snapshot) return std::nullopt;
  to.Push(TakeSnapshot(cells, snapshot->block));
  RestoreSnapshot(cells, *snapshot);
  return snapshot->block;
}

}  // namespace

UndoSnapshot TakeSnapshot(const SheetCells& cells, const GridRange& block) {
  const GridRange held{std::max(block.top, 0), std::max(block.left, 0),
                       std::min(block.bottom, cells.rows() - 1),
                       std::min(block.right, cells.columns() - 1)};
  return {held, BlockText(cells, held)};
}

void RestoreSnapshot(SheetCells& cells, const UndoSnapshot& snapshot) {
  // The last row of a block's text has no row end of its own; without one
  // its fields would not be stored.
  Paste_to_Grid(cells, snapshot.block.top, snapshot.block.left, snapshot.text + '\r');
}

void SnapshotHistory::Push(UndoSnapshot snapshot) {
  std::move(slots_.begin() + 1, slots_.end(), slots_.begin());
  slots_.back() = std::move(snapshot);
  count_ = std::min(count_ + 1, kSlots);
}

std::optional<UndoSnapshot> SnapshotHistory::Pop() {
  if (count_ == 0) return std::nullopt;
  UndoSnapshot newest = std::move(slots_.back());
  std::move_backward(slots_.begin(), slots_.end() - 1, slots_.end());
  --count_;
  return newest;
}

void SnapshotHistory::Clear() {
  slots_ = {};
  count_ = 0;
}

void UndoStack::Push(UndoSnapshot snapshot) {
  undo_.Push(std::move(snapshot));
  redo_.Clear();
}

void UndoStack::Clear() {
  undo_.Clear();
  redo_.Clear();
}

std::optional<GridRange> UndoStack::Undo(SheetCells& cells) {
  return MoveBack(cells, undo_, redo_);
}

std::optional<GridRange> UndoStack::Redo(SheetCells& cells) {
  return MoveBack(cells, redo_, undo_);
}

}  // namespace corvane
