/*
 * Exercises a bounded history of cell snapshots and the undo and redo stack used with it. Each
 * snapshot pairs a grid range with the text it held, so undoing writes the old text back and
 * returns the range that changed. A caller must push the snapshot before it changes the cells. The
 * last test uses the snapshot functions alone, with no stack between them.
 */
#include "core/sheet/undo_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

// The number is both the row of the one-cell block and the text, so a popped snapshot shows which
// push it came from.
UndoSnapshot Numbered(int n) { return {{n, 1, n, 1}, std::to_string(n)}; }

TEST(SnapshotHistory, KeepsTheTenNewestAndGivesThemBackNewestFirst) {
  SnapshotHistory stack;
  // Eleven pushes are one more than the history holds, so number 1, the oldest, drops out and 11
  // down to 2 remain.
  for (int n = 1; n <= 11; ++n) stack.Push(Numbered(n));
  EXPECT_EQ(stack.count(), 10);
  for (int n = 11; n >= 2; --n) {
    const auto snapshot = stack.Pop();
    ASSERT_TRUE(snapshot.has_value()) << n;
    EXPECT_EQ(snapshot->text, std::to_string(n));
    EXPECT_EQ(snapshot->block, (GridRange{n, 1, n, 1}));
  }
  EXPECT_EQ(stack.count(), 0);
  EXPECT_FALSE(stack.Pop().has_value());
}

TEST(SnapshotHistory, PushingAfterAnUndoAndClearing) {
  SnapshotHistory stack;
  for (int n = 1; n <= 10; ++n) stack.Push(Numbered(n));
  // Popping takes 10 off the top, so 20 lands directly above 9 and the count returns to ten.
  stack.Pop();
  stack.Push(Numbered(20));
  EXPECT_EQ(stack.count(), 10);
  EXPECT_EQ(stack.Pop()->text, "20");
  EXPECT_EQ(stack.Pop()->text, "9");
  stack.Clear();
  EXPECT_EQ(stack.count(), 0);
  EXPECT_FALSE(stack.Pop().has_value());
}

// A column of cells 2..4 in grid column 1, typed over one by one as the
// sheet does: a snapshot of the cell, then its new text.
struct TypedColumn {
  TypedColumn() {
    for (int row = 2; row <= 4; ++row) cells.SetText(row, 1, "old" + std::to_string(row));
  }
  void Type(int row, const std::string& text) {
    // The snapshot has to come before the new text; taken afterwards, it would hold the new text
    // and undoing would change nothing.
    stack.Push(TakeSnapshot(cells, {row, 1, row, 1}));
    cells.SetText(row, 1, text);
  }
  SheetCells cells{6, 3};
  UndoStack stack;
};

TEST(UndoStack, RedoPutsBackWhatUndoTookAwayNewestFirst) {
  TypedColumn sheet;
  sheet.Type(2, "a");
  sheet.Type(3, "b");
  sheet.Type(2, "c");
  // The first undo replaces "c" with the "a" that row 2 held before, and the second gives row 3
  // its "old3" back.
  EXPECT_EQ(sheet.stack.Undo(sheet.cells), (GridRange{2, 1, 2, 1}));
  EXPECT_EQ(sheet.stack.Undo(sheet.cells), (GridRange{3, 1, 3, 1}));
  EXPECT_EQ(sheet.cells.Text(2, 1), "a");
  EXPECT_EQ(sheet.cells.Text(3, 1), "old3");
  EXPECT_EQ(sheet.stack.count(), 1);
  EXPECT_EQ(sheet.stack.redoCount(), 2);
  // Redo begins with the change undone last, so row 3 gets "b" before row 2 gets "c".
  EXPECT_EQ(sheet.stack.Redo(sheet.cells), (GridRange{3, 1, 3, 1}));
  EXPECT_EQ(sheet.cells.Text(3, 1), "b");
  EXPECT_EQ(sheet.stack.Redo(sheet.cells), (GridRange{2, 1, 2, 1}));
  EXPECT_EQ(sheet.cells.Text(2, 1), "c");
  EXPECT_FALSE(sheet.stack.Redo(sheet.cells).has_value());
  // What was redone can be undone again.
  sheet.stack.Undo(sheet.cells);
  EXPECT_EQ(sheet.cells.Text(2, 1), "a");
}

TEST(UndoStack, ANewChangeForgetsWhatCouldBeRedone) {
  TypedColumn sheet;
  sheet.Type(2, "a");
  sheet.Type(3, "b");
  sheet.stack.Undo(sheet.cells);
  // Row 3 still has a redo waiting here, and the push inside Type drops it.
  sheet.Type(4, "d");
  EXPECT_EQ(sheet.stack.redoCount(), 0);
  EXPECT_FALSE(sheet.stack.Redo(sheet.cells).has_value());
  EXPECT_EQ(sheet.cells.Text(3, 1), "old3");
  // One change is left to undo and one to redo after this, so Clear has both sides to empty.
  sheet.stack.Undo(sheet.cells);
  sheet.stack.Clear();
  EXPECT_EQ(sheet.stack.count(), 0);
  EXPECT_EQ(sheet.stack.redoCount(), 0);
  EXPECT_FALSE(sheet.stack.Undo(sheet.cells).has_value());
}

TEST(UndoSnapshot, RestoresTheBlockWithinTheGrid) {
  SheetCells cells(4, 4);
  cells.SetText(2, 2, "1");
  cells.SetText(3, 3, "2");
  // The range asks for rows and columns up to 9, but a 4 by 4 grid ends at 3, so the stored block
  // is clipped to 2..3.
  const UndoSnapshot snapshot = TakeSnapshot(cells, {2, 2, 9, 9});
  EXPECT_EQ(snapshot.block, (GridRange{2, 2, 3, 3}));
  cells.Clear(0, 0, 3, 3);
  // This cell was empty when the snapshot was taken, so restoring has to erase the "x" as well as
  // write texts back.
  cells.SetText(2, 3, "x");
  RestoreSnapshot(cells, snapshot);
  EXPECT_EQ(cells.Text(2, 2), "1");
  EXPECT_EQ(cells.Text(2, 3), "");
  EXPECT_EQ(cells.Text(3, 3), "2");
  // A grid that lost rows since takes what still fits.
  cells.Resize(3, 4);
  RestoreSnapshot(cells, snapshot);
  EXPECT_EQ(cells.Text(2, 2), "1");
}

}  // namespace
}  // namespace corvane
