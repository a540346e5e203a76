#include "core/values/decimal_digits.h"

#include <charconv>
#include <string_view>

namespace corvane {

DecimalDigits SignificantDigits(double magnitude) {
  // to_chars rounds exactly like printf's "%.14e" and is many times faster,
  // which matters when a million cells are written.
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                 std::chars_format::scientific, kSignificantDigits - 1)
                       .ptr;
  const std::string_view text(buffer, static_cast<size_t>(end - buffer));
  const size_t e = text.find('e');
  DecimalDigits result;
  result.digits += text[0];
  if (e > 2) result.digits += text.substr(2, e - 2);
  const char* exponent = buffer + e + 1;
  if (*exponent == '+') ++exponent;
  std::from_chars(exponent, end, result.exponent);
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

}  // namespace corvane
