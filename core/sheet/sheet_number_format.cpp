/*
 * Fills in a number format's display pattern and WK1 code together, so neither keeps a previous
 * choice.
 */
#include "core/sheet/sheet_number_format.h"

#include <algorithm>
#include <string>

namespace corvane {

void SetScientific(NumberFormat& format) {
  format.code.clear();
  format.pattern = kScientificPattern;
}

void SetDecimal(NumberFormat& format, int integers, int decimals) {
  format.pattern.assign(static_cast<size_t>(std::max(integers - 1, 0)), '#');
  if (decimals > 0) format.pattern += '.' + std::string(static_cast<size_t>(decimals), '0');
  // Only the code is capped: 12 decimals put twelve zeros in the pattern but give "F9".
  format.code = "F" + std::to_string(std::clamp(decimals, 0, 9));
}

void SetNoFormatting(NumberFormat& format) {
  format.code.clear();
  format.pattern.clear();
}

}  // namespace corvane
