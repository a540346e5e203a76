#include "core/formats/cell_number.h"

#include <charconv>
#include <limits>
#include <string>

namespace corvane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

  std::string dotted;
  if (decimalMark != '.') {
    if (cell.find('.') != std::string_view::npos) return false;
    dotted.assign(cell);
    for (char& c : dotted) {
      if (c == decimalMark) c = '.';
    }
    cell = dotted;
  }
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (end != cell.data() + cell.size()) return false;
  if (error == std::errc::result_out_of_range) {
    // Beyond the range of a double: an exponent below it gives 0, above it an infinity.
    const size_t exponent = cell.find_first_of("eE");
    const bool tiny = exponent != std::string_view::npos && exponent + 1 < cell.size() &&
                      cell[exponent + 1] == '-';
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  } else if (error != std::errc()) {
    return false;
  }
  if (negative) value = -value;
  return true;
}

}  // namespace corvane
