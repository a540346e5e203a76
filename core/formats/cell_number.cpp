#include "core/formats/cell_number.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace corvane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Converts the whole cell, sign gone, written with a point.
bool Convert(std::string_view cell, double& value) {
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (end != cell.data() + cell.size()) return false;
  if (error == std::errc::result_out_of_range) {
    // Beyond the range of a double: an exponent below it gives 0, above it an infinity.
    const size_t exponent = cell.find_first_of("eE");
    const bool tiny = exponent != std::string_view::npos && exponent + 1 < cell.size() &&
                      cell[exponent + 1] == '-';
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    return true;
  }
  return error == std::errc();
}

// The same where the decimal mark is not the point, which then has no place in a number.
bool ConvertWithMark(std::string_view cell, char decimalMark, double& value) {
  if (cell.find('.') != std::string_view::npos) return false;
  std::string dotted(cell);
  std::replace(dotted.begin(), dotted.end(), decimalMark, '.');
  return Convert(dotted, value);
}

}  // namespace

// Past its sign, a cell number begins with a digit or the decimal mark;
// from there std::from_chars reads exactly the form it allows (digits with
// at most one point, an exponent with digits) and no other, so the one
// pass that converts the number also tells whether the whole cell is one.
bool ParseCellNumber(std::string_view text, char decimalMark, double& value) {
  std::string_view cell = text;
  while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
  while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
  const bool negative = !cell.empty() && cell.front() == '-';
  if (!cell.empty() && (cell.front() == '-' || cell.front() == '+')) cell.remove_prefix(1);
  if (cell.empty() || !(IsDigit(cell.front()) || cell.front() == decimalMark)) return false;
  const bool read =
      decimalMark == '.' ? Convert(cell, value) : ConvertWithMark(cell, decimalMark, value);
  if (read && negative) value = -value;
  return read;
}

}  // namespace corvane
