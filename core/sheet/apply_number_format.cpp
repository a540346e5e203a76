/*
 * Sets column layout for a number format and works out a cell's display text separately, changing
 * no stored text.
 */
#include "core/sheet/apply_number_format.h"

#include <algorithm>

#include "core/formats/leading_number.h"
#include "core/report/format_number.h"

namespace corvane {

void ApplyNumberFormat(SheetCells& cells, const NumberFormatBlock& block) {
  for (int column = std::max(block.firstColumn, 0); column < cells.columns(); ++column) {
    cells.SetWidth(column, block.width);
    cells.SetRightAligned(column, true);
  }
}

std::string ShownText(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return std::string(text);
  const double value = LeadingNumber(text);
  // Zero also covers text with no leading number, so "0.00" and "abc" both come back unchanged.
  return value == 0 ? std::string(text) : FormatNumber(value, pattern);
}

}  // namespace corvane
