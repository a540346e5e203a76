#pragma once
#include <string>

#include "core/values/sheet_cells.h"

namespace corvane {

// The part of a sheet a number format rewrites: from the first non-frozen
// grid row and column to the last, and the width its columns take (twips).
struct NumberFormatBlock {
  int firstRow = 1;
  int firstColumn = 1;
  int width = SheetCells::kDefaultWidth;
};

// Rewrites for good every cell of the block whose text starts with a
// number other than 0: the number in the pattern, or in the general form
// when the pattern is empty. Digits the pattern drops are gone, so the
// sheet is saved as shown. Zeros, empty cells and texts that start with no
// number keep their text; a label that starts with a number becomes that
// number. Every column of the block takes the width and right-aligned cells.
void ApplyNumberFormat(SheetCells& cells, const std::string& pattern,
                       const NumberFormatBlock& block);

}  // namespace corvane
