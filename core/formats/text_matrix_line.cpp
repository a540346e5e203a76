#include "core/formats/text_matrix_line.h"

#include <cstdint>
#include <limits>

namespace corvane {
namespace {

bool IsSpacing(char c) { return c == ' ' || c == '\t'; }

// Reads a row or column field up to its comma and passes the comma: an
// integer of the file's 16-bit range, optionally surrounded by blanks or tabs.
bool ReadPosition(std::string_view line, size_t& i, int& position) {
  // Nearly every field is bare digits and its comma, as the writer leaves them.
  {
    int value = 0;
    size_t j = i;
    for (; j < line.size() && j - i < 4 && line[j] >= '0' && line[j] <= '9'; ++j) {
      value = value * 10 + (line[j] - '0');
    }
    if (j > i && j < line.size() && line[j] == ',') {
      i = j + 1;
      position = value;
      return true;
    }
  }
  while (i < line.size() && IsSpacing(line[i])) ++i;
  const bool negative = i < line.size() && line[i] == '-';
  if (i < line.size() && (line[i] == '+' || negative)) ++i;
  int magnitude = 0;
  const size_t digitsStart = i;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (line[i] - '0');
    if (magnitude > std::numeric_limits<int16_t>::max() + 1) return false;
  }
  if (i == digitsStart) return false;
  while (i < line.size() && IsSpacing(line[i])) ++i;
  if (i == line.size() || line[i] != ',') return false;
  ++i;
  position = negative ? -magnitude : magnitude;
  return position <= std::numeric_limits<int16_t>::max();
}

}  // namespace

bool ParseTextMatrixLine(std::string_view line, TextMatrixLine& parsed) {
  size_t i = 0;
  if (!ReadPosition(line, i, parsed.row) || !ReadPosition(line, i, parsed.column)) return false;
  parsed.content = line.substr(i);
  return true;
}

}  // namespace corvane
