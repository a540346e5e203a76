/*
 * Checks which characters may be typed into cells, and that typing and deleting act on the whole
 * block, empty cells included.
 */
#include "core/sheet/cell_typing.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvane {
namespace {

TEST(CellTyping, TakesTheKeyboardCharactersOfNumbersAndLabels) {
  for (char32_t c : std::u32string_view(U" +,-.09AZ_`az"))
    EXPECT_TRUE(IsCellCharacter(c)) << int(c);
  for (char32_t c : std::u32string_view(U"/<>*=(){}|~!?\"'#;:@[]^\t\x7f\u00e9\u00d7")) {
    EXPECT_FALSE(IsCellCharacter(c)) << int(c);
  }
}

TEST(CellTyping, FillsAndShortensEveryCellOfTheBlock) {
  SheetCells cells(4, 4);
  cells.SetText(2, 2, "12");
  cells.SetText(3, 3, "Caf\u00e9");
  // The block is row 2, columns 2 to 3: "12" becomes "125", and the empty cell takes "5" as its
  // first character.
  AppendToBlock(cells, {2, 2, 2, 3}, '5');
  EXPECT_EQ(cells.Text(2, 2), "125");
  EXPECT_EQ(cells.Text(2, 3), "5");
  DropLastCharacter(cells, {2, 2, 3, 3});
  EXPECT_EQ(cells.Text(2, 2), "12");
  EXPECT_EQ(cells.Text(2, 3), "");
  EXPECT_EQ(cells.Text(3, 2), "");
  EXPECT_EQ(cells.Text(3, 3), "Caf");  // the whole accented letter goes
}

}  // namespace
}  // namespace corvane
