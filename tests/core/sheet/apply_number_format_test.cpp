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

// A 3 x 3 matrix with its labels: grid rows and columns 0..4.
SheetCells SmallSheet() {
  SheetCells cells(5, 5);
  cells.SetText(1, 2, "1990");
  cells.SetText(1, 3, "Food");
  cells.SetText(2, 1, "12 farms");
  cells.SetText(2, 2, "1234.5678");
  cells.SetText(2, 3, "0");
  cells.SetText(3, 2, "0.4");
  cells.SetText(3, 3, "1234.5");
  cells.SetText(4, 4, "-2.5E-3");
  return cells;
}

struct ApplyCase {
  const char* pattern;
  int row;
  int column;
  const char* text;
};

TEST(ApplyNumberFormat, RewritesNumbersAndLeavesZerosAndTexts) {
  const ApplyCase cases[] = {
      {"0.000000E+00", 2, 2, "1.234568E+03"},
      {"0.000000E+00", 2, 3, "0"},
      {"0.000000E+00", 3, 3, "1.234500E+03"},
      {"0.000000E+00", 4, 4, "-2.500000E-03"},
      {"0.000000E+00", 3, 4, ""},
      {"###", 3, 2, ""},  // 0.4 has no significant digit left
      {"###", 3, 3, "1235"},
      {"###.00", 3, 3, "1234.50"},
      {"###.00", 3, 2, ".40"},
      {"", 2, 2, "1234.5678"},
      {"", 4, 4, "-.0025"},
      // Unfrozen labels are rewritten too: a label that starts with a
      // number becomes that number, one that does not stays.
      {"0.000000E+00", 1, 2, "1.990000E+03"},
      {"0.000000E+00", 1, 3, "Food"},
      {"", 2, 1, "12"},
  };
  for (const ApplyCase& c : cases) {
    SheetCells cells = SmallSheet();
    ApplyNumberFormat(cells, c.pattern, {1, 1, 2000});
    EXPECT_EQ(cells.Text(c.row, c.column), c.text)
        << "cell " << c.row << "," << c.column << " in \"" << c.pattern << "\"";
  }
}

TEST(ApplyNumberFormat, DroppedDigitsAreGoneForGood) {
  SheetCells cells = SmallSheet();
  ApplyNumberFormat(cells, kScientificPattern, {1, 1, 2000});
  ApplyNumberFormat(cells, "", {1, 1, 2000});
  EXPECT_EQ(cells.Text(2, 2), "1234.568");
  EXPECT_EQ(cells.Text(2, 3), "0");
}

TEST(ApplyNumberFormat, FrozenTitlesKeepTheirTextAndColumnsTakeTheWidth) {
  SheetCells cells = SmallSheet();
  cells.SetRightAligned(3, false);
  ApplyNumberFormat(cells, kScientificPattern, {2, 2, 1700});
  EXPECT_EQ(cells.Text(1, 2), "1990");
  EXPECT_EQ(cells.Text(2, 1), "12 farms");
  EXPECT_EQ(cells.Text(2, 2), "1.234568E+03");
  for (int column = 2; column <= 4; ++column) {
    EXPECT_EQ(cells.Width(column), 1700) << column;
    EXPECT_TRUE(cells.RightAligned(column)) << column;
  }
  EXPECT_EQ(cells.Width(1), SheetCells::kDefaultWidth);  // frozen stubs keep their width
}

}  // namespace
}  // namespace corvane
