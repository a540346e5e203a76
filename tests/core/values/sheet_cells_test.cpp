/*
 * Covers the grid of texts behind a sheet, including its resizing, its inserted and removed rows
 * and columns, and its column widths, and then the choice of rows and columns to save. Rows and
 * columns count from zero. Most tests start from cells that carry their own position as text, so a
 * cell that moved shows where it came from.
 */
#include "core/values/sheet_cells.h"

#include <gtest/gtest.h>

#include <string>

#include "core/values/save_scope.h"

namespace corvane {
namespace {

// Fills every cell with "r,c" so that moves show where each text came from.
SheetCells Numbered(int rows, int columns) {
  SheetCells cells(rows, columns);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c)
      cells.SetText(r, c, std::to_string(r) + "," + std::to_string(c));
  }
  return cells;
}

TEST(SheetCellsTest, NewSheetHoldsSixteenByTwoEmptyCells) {
  const SheetCells cells;
  EXPECT_EQ(cells.rows(), 18);
  EXPECT_EQ(cells.columns(), 4);
  // The matrix is two rows and two columns smaller than the grid.
  EXPECT_EQ(cells.matrixRows(), 16);
  EXPECT_EQ(cells.matrixColumns(), 2);
  EXPECT_EQ(cells.Text(17, 3), "");
}

TEST(SheetCellsTest, WritingOutsideTheGridNeitherGrowsNorFails) {
  SheetCells cells(3, 3);
  // Row 3 is one past the end and column -1 lies before the start; both writes are dropped.
  cells.SetText(3, 0, "x");
  cells.SetText(0, -1, "x");
  EXPECT_EQ(cells.rows(), 3);
  EXPECT_EQ(cells.Text(3, 0), "");
}

TEST(SheetCellsTest, ResizeKeepsTheOverlapAndEmptiesNewCells) {
  SheetCells cells = Numbered(4, 4);
  cells.Resize(3, 6);
  EXPECT_EQ(cells.Text(2, 3), "2,3");
  EXPECT_EQ(cells.Text(2, 5), "");
  cells.Resize(5, 2);
  EXPECT_EQ(cells.Text(1, 1), "1,1");
  EXPECT_EQ(cells.Text(4, 1), "");
}

TEST(SheetCellsTest, InsertAndRemoveRowsMoveTheRowsBelow) {
  SheetCells cells = Numbered(5, 2);
  // Three empty rows go in before row 2, so the old row 2 becomes row 5, and removing the same
  // three brings it back.
  cells.InsertRows(2, 3);
  EXPECT_EQ(cells.rows(), 8);
  EXPECT_EQ(cells.Text(2, 1), "");
  EXPECT_EQ(cells.Text(5, 1), "2,1");
  cells.RemoveRows(2, 3);
  EXPECT_EQ(cells.Text(2, 1), "2,1");
  cells.RemoveRows(4, 9);  // clipped to the grid
  EXPECT_EQ(cells.rows(), 4);
}

TEST(SheetCellsTest, ColumnsMoveTheirTextsWhileRemovalLeavesLayoutsInPlace) {
  SheetCells cells = Numbered(2, 5);
  cells.SetWidth(2, 700);
  cells.SetWidth(4, 900);
  // The new columns 2 and 3 take the width 700 of the column they push to 4, and the width 900
  // moves from 4 to 6.
  cells.InsertColumns(2, 2);
  EXPECT_EQ(cells.Text(1, 4), "1,2");
  EXPECT_EQ(cells.Text(1, 2), "");
  EXPECT_EQ(cells.Width(3), 700);  // new columns look like the one they were put before
  EXPECT_EQ(cells.Width(6), 900);
  // The texts move back to the left but the widths don't, so column 4 ends with 700 and not with
  // the 900 it had at first.
  cells.RemoveColumns(2, 2);
  EXPECT_EQ(cells.Text(1, 2), "1,2");
  EXPECT_EQ(cells.columns(), 5);
  EXPECT_EQ(cells.Width(4), 700);  // the layout of position 4 before the removal
}

// Cells copied from cells, rewritten shorter and longer, cleared and dropped
// while the store reclaims the room of dead texts: every living text stays.
TEST(SheetCellsTest, TextsSurviveRewritesAndReclaimedRoom) {
  SheetCells cells = Numbered(60, 60);
  // The argument is read from the same store that the call writes to, so the text must survive the
  // store growing meanwhile.
  for (int c = 0; c < 60; ++c) cells.SetText(59, c, cells.Text(0, c));
  const std::string big(100000, 'w');
  for (int pass = 0; pass < 40; ++pass) {
    // Each pass replaces two texts of 100,000 characters, which leaves about 8 MB of dead text
    // over the 40 passes.
    cells.SetText(1, 1, big + std::to_string(pass));
    cells.SetText(1, 2, big);
    cells.SetText(1, 2, "2");
  }
  cells.Clear(2, 0, 2, 59);
  cells.SetText(3, 3, big);
  // This drops the long text just written and moves every row below up by one, so the old row 4 is
  // now row 3 and the old row 59 is row 58.
  cells.RemoveRows(3, 1);
  cells.SetText(3, 3, cells.Text(1, 1));
  // 59 rows are left already, so only the last column goes.
  cells.Resize(59, 59);
  cells.SetText(4, 4, cells.Text(1, 2));
  for (int r = 0; r < 59; ++r) {
    for (int c = 0; c < 59; ++c) {
      // From row 3 on, the texts still name the row they had before the removal, one higher than
      // where they stand now.
      std::string expected = std::to_string(r < 3 ? r : r + 1) + "," + std::to_string(c);
      if (r == 1 && c == 1) expected = big + "39";
      if (r == 1 && c == 2) expected = "2";
      if (r == 2) expected = "";
      if (r == 3 && c == 3) expected = big + "39";
      if (r == 4 && c == 4) expected = "2";
      // This row holds the copies of row 0 made at the start, so its texts name row 0.
      if (r == 58) expected = "0," + std::to_string(c);
      ASSERT_EQ(cells.Text(r, c), expected) << "cell " << r << "," << c;
    }
  }
}

TEST(SaveScopeTest, ARangeKeepsItsRowsAndColumnsOnly) {
  // The flags include index 0, so six rows give seven flags, with 3 to 5 set, and five columns
  // give six, with 2 to 4 set.
  const SaveScope scope = SaveScope::Range(6, 5, 3, 5, 2, 4);
  EXPECT_EQ(scope.keepRows, (std::vector<bool>{false, false, false, true, true, true, false}));
  EXPECT_EQ(scope.keepColumns, (std::vector<bool>{false, false, true, true, true, false}));
  EXPECT_EQ(SaveScope::Whole(1, 0).keepColumns, std::vector<bool>{true});
}

}  // namespace
}  // namespace corvane
