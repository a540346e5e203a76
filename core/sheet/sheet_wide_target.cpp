/*
 * Turns wide-table positions into grid positions and hands the texts to the filler, while
 * separately tracking the furthest position reported.
 */
#include "core/sheet/sheet_wide_target.h"

#include <algorithm>
#include <cmath>

#include "core/formats/text_encoding.h"
#include "core/values/label_text.h"
#include "core/values/shortest_number.h"

namespace corvane {

bool SheetWideTarget::Value(int row, int column, double value) {
  if (!std::isfinite(value)) return false;
  if (row == 0 || column == 0) {
    // Numeric headings go through Label, so its skipping of later files' row labels applies to
    // them too.
    Label(row, column, ShortestNumber(value));
  } else if (row > 0 && column > 0) {
    filler_.Place(row + 1, column + offset_ + 1, ShortestNumber(value));
  }
  return true;
}

void SheetWideTarget::Label(int row, int column, std::string_view text) {
  if (row < 0 || column < 0 || (column == 0 && !first_)) return;
  // Column 0 ignores the offset: with offset 4, column 0 goes to grid column 1 and column 3 to 8.
  filler_.Place(row + 1, column == 0 ? 1 : column + offset_ + 1, DecodeFileText(TrimBlanks(text)));
}

void SheetWideTarget::See(int row, int column) {
  highestRow_ = std::max(highestRow_, row);
  highestColumn_ = std::max(highestColumn_, column + offset_);
}

}  // namespace corvane
