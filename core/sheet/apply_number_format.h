#pragma once
#include <string>
#include <string_view>

#include "core/values/sheet_cells.h"

namespace corvane {

// The columns a number format lays out: from the first non-frozen grid
// column to the last, and the width they take (twips).
struct NumberFormatBlock {
  int firstColumn = 1;
  int width = SheetCells::kDefaultWidth;
};

// Every column of the block takes the width and right-aligned cells. The
// texts stay as they are: a format changes what the grid shows, never the
// numbers a cell holds or a saved file gets.
void ApplyNumberFormat(SheetCells& cells, const NumberFormatBlock& block);

// What the grid shows of a cell's text in the pattern: a text that starts
// with a number other than 0 shows that number in the pattern; zeros, empty
// cells, texts that start with no number, and every text when the pattern
// is empty (no formatting) show as they are.
std::string ShownText(std::string_view text, std::string_view pattern);

}  // namespace corvane
