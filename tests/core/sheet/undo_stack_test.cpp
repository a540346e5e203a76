#include "core/sheet/undo_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

UndoSnapshot Numbered(int n) { return {{n, 1, n, 1}, std::to_string(n)}; }

TEST(UndoStack, KeepsTheTenNewestAndGivesThemBackNewestFirst) {
  UndoStack stack;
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

TEST(UndoStack, PushingAfterAnUndoAndClearing) {
  UndoStack stack;
  for (int n = 1; n <= 10; ++n) stack.Push(Numbered(n));
  stack.Pop();
  stack.Push(Numbered(20));
  EXPECT_EQ(stack.count(), 10);
  EXPECT_EQ(stack.Pop()->text, "20");
  EXPECT_EQ(stack.Pop()->text, "9");
  stack.Clear();
  EXPECT_EQ(stack.count(), 0);
  EXPECT_FALSE(stack.Pop().has_value());
}

TEST(UndoSnapshot, RestoresTheBlockWithinTheGrid) {
  SheetCells cells(4, 4);
  cells.SetText(2, 2, "1");
  cells.SetText(3, 3, "2");
  const UndoSnapshot snapshot = TakeSnapshot(cells, {2, 2, 9, 9});
  EXPECT_EQ(snapshot.block, (GridRange{2, 2, 3, 3}));
  cells.Clear(0, 0, 3, 3);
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
