#include "core/formats/cell_number.h"

#include <charconv>
#include <limits>
#include <string>

namespace corvane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(std::string_view text, size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// The end of the longest number form at the start of text (sign already
// skipped), or 0 when there are no digits before the exponent.
size_t NumberFormEnd(std::string_view text, char decimalMark) {
  size_t at = SkipDigits(text, 0);
  size_t digits = at;
  if (at < text.size() && text[at] == decimalMark) {
    const size_t fraction = SkipDigits(text, at + 1);
    digits += fraction - at - 1;
    at = fraction;
  }
  if (digits == 0) return 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const size_t end = SkipDigits(text, exponent);
    if (end == exponent) return 0;
    at = end;
  }
  return at;
}

}  // namespace

bool ParseCellNumber(std::string_view text, char decimalMark, double& value) {
  std::string_view cell = text;
  while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
  while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
  const bool negative = !cell.empty() && cell.front() == '-';
  if (!cell.empty() && (cell.front() == '-' || cell.front() == '+')) cell.remove_prefix(1);
  if (cell.empty() || NumberFormEnd(cell, decimalMark) != cell.size()) return false;

  std::string dotted;
  if (decimalMark != '.') {
    dotted.assign(cell);
    for (char& c : dotted) {
      if (c == decimalMark) c = '.';
    }
    cell = dotted;
  }
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Beyond the range of a double: an exponent below it gives 0, above it an infinity.
    const size_t exponent = cell.find_first_of("eE");
    const bool tiny = exponent != std::string_view::npos && exponent + 1 < cell.size() &&
                      cell[exponent + 1] == '-';
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  } else if (error != std::errc() || end != cell.data() + cell.size()) {
    return false;
  }
  if (negative) value = -value;
  return true;
}

}  // namespace corvane
