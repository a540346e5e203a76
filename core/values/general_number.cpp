#include "core/values/general_number.h"

#include <charconv>
#include <cmath>

#include "core/values/decimal_digits.h"

namespace corvane {

// The general form is exactly printf's "%.15g" with a capital E and no 0
// before the point; to_chars gives it without the cost of printf, which
// matters when a million cells are written.
std::string GeneralNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
  if (value == 0) return "0";
  // Fifteen digits round the largest doubles up beyond the range of a double
  // ("1.79769313486232E+308"), which no reader takes back; these keep the
  // largest fifteen-digit number in range.
  constexpr double kLargestKept = 1.79769313486231e308;
  if (std::fabs(value) > kLargestKept) value = std::copysign(kLargestKept, value);
  char buffer[32];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                  kSignificantDigits)
                        .ptr;
  std::string text(static_cast<const char*>(buffer), end);
  if (const size_t e = text.find('e'); e != std::string::npos) text[e] = 'E';
  const size_t lead = text[0] == '-' ? 1 : 0;
  if (text.size() > lead + 1 && text[lead] == '0' && text[lead + 1] == '.') text.erase(lead, 1);
  return text;
}

std::string SignedNumber(double value) {
  const std::string text = GeneralNumber(value);
  return text.front() == '-' ? text : " " + text;
}

std::string PrintNumber(double value) { return SignedNumber(value) + " "; }

}  // namespace corvane
