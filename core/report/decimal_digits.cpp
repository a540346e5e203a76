#include "core/report/decimal_digits.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace corvane {

DecimalDigits SignificantDigits(double magnitude) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, magnitude);
  const std::string_view text(buffer);
  const size_t e = text.find('e');
  DecimalDigits result;
  result.digits += text[0];
  result.digits += text.substr(2, e - 2);
  result.exponent = std::atoi(buffer + e + 1);
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

}  // namespace corvane
