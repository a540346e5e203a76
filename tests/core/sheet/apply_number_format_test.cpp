#include "core/sheet/apply_number_format.h"

#include <gtest/gtest.h>

#include "core/sheet/sheet_number_format.h"

namespace corvane {
namespace {

struct DecimalCase {
  int integers;
  int decimals;
  const char* pattern;
  const char* code;
};

TEST(SheetNumberFormat, DecimalPatternsAndCodes) {
  const DecimalCase cases[] = {
      {4, 2, "###.00", "F2"},
      {4, 0, "###", "F0"},
      {1, 3, ".000", "F3"},
      {16, 12, "###############.000000000000", "F9"},  // WK1 codes stop at nine decimals
  };
  for (const DecimalCase& c : cases) {
    NumberFormat format;
    SetDecimal(format, c.integers, c.decimals);
    EXPECT_EQ(format.pattern, c.pattern) << c.integers << " and " << c.decimals;
    EXPECT_EQ(format.code, c.code) << c.integers << " and " << c.decimals;
  }
  NumberFormat format;
  SetScientific(format);
  EXPECT_EQ(format.pattern, "0.000000E+00");
  EXPECT_EQ(format.code, "");
  SetNoFormatting(format);
  EXPECT_EQ(format.pattern, "");
  EXPECT_EQ(format.width, 12);
}

struct ShownCase {
  const char* text;
  const char* pattern;
  const char* shown;
};

TEST(ShownText, NumbersShowInThePatternAndTextsAsTheyAre) {
  const ShownCase cases[] = {
      {"1234.5678", "0.000000E+00", "1.234568E+03"},
      {"0", "0.000000E+00", "0"},
      {"1234.5", "0.000000E+00", "1.234500E+03"},
      {"-2.5E-3", "0.000000E+00", "-2.500000E-03"},
      {"", "0.000000E+00", ""},
      {"0.4", "###", ""},  // 0.4 has no significant digit left
      {"1234.5", "###", "1235"},
      {"1234.5", "###.00", "1234.50"},
      {"0.4", "###.00", ".40"},
      {"16857977", "0.000000E+00", "1.685798E+07"},
      // A label that starts with a number shows that number, one that does not stays.
      {"1990", "0.000000E+00", "1.990000E+03"},
      {"Food", "0.000000E+00", "Food"},
      {"12 farms", "###", "12"},
      // No formatting shows every text as the cell holds it.
      {"1234.5678", "", "1234.5678"},
      {"-2.5E-3", "", "-2.5E-3"},
      {"12 farms", "", "12 farms"},
  };
  for (const ShownCase& c : cases) {
    EXPECT_EQ(ShownText(c.text, c.pattern), c.shown)
        << "\"" << c.text << "\" in \"" << c.pattern << "\"";
  }
}

// A 3 x 3 matrix with its labels: grid rows and columns 0..4.
SheetCells SmallSheet() {
  SheetCells cells(5, 5);
  cells.SetText(1, 2, "1990");
  cells.SetText(2, 1, "12 farms");
  cells.SetText(2, 2, "16857977");
  cells.SetText(3, 3, "1234.5678");
  return cells;
}

// A format that dropped digits from the cells would save 16857977 as
// 16857980 once the format was taken off again.
TEST(ApplyNumberFormat, CellsKeepTheirFullValue) {
  SheetCells cells = SmallSheet();
  ApplyNumberFormat(cells, {1, 2000});
  const SheetCells untouched = SmallSheet();
  for (int row = 0; row < cells.rows(); ++row) {
    for (int column = 0; column < cells.columns(); ++column) {
      EXPECT_EQ(cells.Text(row, column), untouched.Text(row, column)) << row << "," << column;
    }
  }
}

TEST(ApplyNumberFormat, ColumnsFromTheFirstUnfrozenTakeTheWidth) {
  SheetCells cells = SmallSheet();
  cells.SetRightAligned(3, false);
  ApplyNumberFormat(cells, {2, 1700});
  for (int column = 2; column <= 4; ++column) {
    EXPECT_EQ(cells.Width(column), 1700) << column;
    EXPECT_TRUE(cells.RightAligned(column)) << column;
  }
  EXPECT_EQ(cells.Width(1), SheetCells::kDefaultWidth);  // frozen stubs keep their width
}

}  // namespace
}  // namespace corvane
