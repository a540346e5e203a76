#pragma once
#include <array>
#include <optional>
#include <string>

#include "core/values/grid_range.h"
#include "core/values/sheet_cells.h"

namespace corvane {

// A block of cells as it was before a change: its corners and its text in
// the clipboard form of block_text.h.
struct UndoSnapshot {
  GridRange block;
  std::string text;
};

// The block's snapshot; the corners are held to the grid.
UndoSnapshot TakeSnapshot(const SheetCells& cells, const GridRange& block);
// Puts the snapshot's text back into its block (as far as the grid still
// reaches there).
void RestoreSnapshot(SheetCells& cells, const UndoSnapshot& snapshot);

// Ten snapshots, slot 0 the oldest and slot 9 the newest, and the count of
// valid ones (the newest `count`).
class SnapshotHistory {
 public:
  static constexpr int kSlots = 10;

  int count() const { return count_; }
  // The oldest snapshot makes room for the new one in slot 9.
  void Push(UndoSnapshot snapshot);
  // Takes off the newest snapshot; none when the history is empty.
  std::optional<UndoSnapshot> Pop();
  void Clear();

 private:
  std::array<UndoSnapshot, kSlots> slots_;
  int count_ = 0;
};

// The short history of a sheet window: the blocks as they were before the
// latest changes, for Undo, and the blocks as they were before the latest
// undos, for Redo. A new change forgets what could be redone.
class UndoStack {
 public:
  static constexpr int kSlots = SnapshotHistory::kSlots;

  int count() const { return undo_.count(); }
  int redoCount() const { return redo_.count(); }

  // Keeps a block about to be changed.
  void Push(UndoSnapshot snapshot);
  // Forgets every snapshot, as when one could not be taken.
  void Clear();
  // After a change that kept no snapshot of its own.
  void ForgetRedo() { redo_.Clear(); }

  // Puts the newest snapshot back into `cells` and keeps what it replaced
  // for Redo; the block put back, none when there is nothing to undo.
  std::optional<GridRange> Undo(SheetCells& cells);
  // Puts back what the newest Undo replaced and keeps what that replaces
  // for Undo; none when there is nothing to redo.
  std::optional<GridRange> Redo(SheetCells& cells);

 private:
  SnapshotHistory undo_;
  SnapshotHistory redo_;
};

}  // namespace corvane
