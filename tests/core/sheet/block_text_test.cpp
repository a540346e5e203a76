#include "core/sheet/block_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

// A 4 x 4 grid whose every cell holds "o", so that each stored or emptied
// cell shows.
SheetCells FilledGrid() {
  SheetCells cells(4, 4);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) cells.SetText(r, c, "o");
  }
  return cells;
}

// The grid's rows, cells joined by "|".
std::vector<std::string> Rows(const SheetCells& cells) {
  std::vector<std::string> rows;
  for (int r = 0; r < cells.rows(); ++r) {
    std::string row;
    for (int c = 0; c < cells.columns(); ++c) {
      if (c > 0) row += "|";
      row += cells.Text(r, c);
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(PasteToGrid, StoresTerminatedFieldsInsideTheGrid) {
  struct Case {
    std::string text;
    int row;
    int column;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"a\tb\rc\td\r", 1, 1, {"o|o|o|o", "o|a|b|o", "o|c|d|o", "o|o|o|o"}},
      {"a\tb\r\nc\td\r\n", 1, 1, {"o|o|o|o", "o|a|b|o", "o|c|d|o", "o|o|o|o"}},
      // Rows ended by a line feed alone, as other programs here copy them.
      {"a\tb\nc\td\n", 1, 1, {"o|o|o|o", "o|a|b|o", "o|c|d|o", "o|o|o|o"}},
      {"a\t\tb\r", 2, 1, {"o|o|o|o", "o|o|o|o", "o|a||b", "o|o|o|o"}},
      {"\r\r", 1, 2, {"o|o|o|o", "o|o||o", "o|o||o", "o|o|o|o"}},
      // The last field has nothing after it.
      {"a\tb\rc", 1, 1, {"o|o|o|o", "o|a|b|o", "o|o|o|o", "o|o|o|o"}},
      {"x\t", 3, 3, {"o|o|o|o", "o|o|o|o", "o|o|o|o", "o|o|o|x"}},
      // Past the last column and row: dropped, the grid keeps its size.
      {"a\tb\rc\td\r", 2, 3, {"o|o|o|o", "o|o|o|o", "o|o|o|a", "o|o|o|c"}},
      {"a\rb\rc\rd\r", 2, 1, {"o|o|o|o", "o|o|o|o", "o|a|o|o", "o|b|o|o"}},
      {"a\tb\r", 4, 1, {"o|o|o|o", "o|o|o|o", "o|o|o|o", "o|o|o|o"}},
      {"", 1, 1, {"o|o|o|o", "o|o|o|o", "o|o|o|o", "o|o|o|o"}},
  };
  for (const Case& item : cases) {
    SheetCells cells = FilledGrid();
    Paste_to_Grid(cells, item.row, item.column, item.text);
    EXPECT_EQ(Rows(cells), item.rows)
        << "[" << item.text << "] at " << item.row << "," << item.column;
    EXPECT_EQ(cells.rows(), 4);
    EXPECT_EQ(cells.columns(), 4);
  }
}

TEST(PasteToGrid, CountsRowsAndExtraColumns) {
  struct Case {
    std::string text;
    int rows;
    int columns;
  };
  const Case cases[] = {
      {"a\tb\rc\td\r", 2, 1}, {"a\tb\r\nc\td\r\n", 2, 1}, {"a\tb\nc\td\n", 2, 1},
      {"a\t\tb\rc\r", 2, 2},  {"a\tb\tc", 0, 2},          {"\r", 1, 0},
      {"\r\n\r\n\n", 3, 0},   {"a\rb\tc\td\r", 2, 0},     {"", 0, 0},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(RowsToPaste(item.text), item.rows) << "[" << item.text << "]";
    EXPECT_EQ(ColsToPaste(item.text), item.columns) << "[" << item.text << "]";
  }
}

TEST(BlockText, JoinsCellsByTabsAndRowsByReturnsAndPastesBackAlike) {
  SheetCells cells(5, 5);
  cells.SetText(2, 2, "1.5");
  cells.SetText(2, 3, "Food, drink");
  cells.SetText(3, 3, "7");
  const std::string text = BlockText(cells, {2, 2, 3, 3});
  EXPECT_EQ(text, "1.5\tFood, drink\r\t7");
  SheetCells copy(5, 5);
  Paste_to_Grid(copy, 2, 2, text + "\r");
  EXPECT_EQ(Rows(copy), Rows(cells));
  // Corners outside the grid are held to it.
  EXPECT_EQ(BlockText(cells, {3, 3, 9, 9}), "7\t\r\t");
}

}  // namespace
}  // namespace corvane
