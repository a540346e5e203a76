#include "core/formats/text_matrix_format.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "core/formats/read_place.h"
#include "core/formats/text_lines.h"
#include "core/values/general_number.h"
#include "core/values/label_text.h"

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

struct TextLine {
  int row = 0;
  int column = 0;
  std::string_view content;
};

bool ParseLine(std::string_view line, TextLine& parsed) {
  size_t i = 0;
  if (!ReadPosition(line, i, parsed.row) || !ReadPosition(line, i, parsed.column)) return false;
  parsed.content = line.substr(i);
  return true;
}

// False for a value beyond the range of a double, which is refused rather
// than passed over: the file holds a number that the workspace cannot.
bool StoreLine(const TextLine& line, CellStore& cells) {
  cells.See(line.row, line.column);
  if (line.row == 0 || line.column == 0) {
    cells.Label(line.row, line.column, line.content);
    return true;
  }
  return cells.Value(line.row, line.column, LeadingNumber(line.content));
}

void AppendInteger(std::string& text, int value) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, result.ptr);
}

}  // namespace

FormatReadResult ReadTextMatrix(ByteReader& bytes, CellStore& cells, const ReadProgress& progress) {
  SkipUtf8Bom(bytes);
  std::string_view line;
  TextLine parsed;
  for (size_t number = 1; bytes.ReadLine(line); ++number) {
    if (ParseLine(line, parsed) && !StoreLine(parsed, cells)) {
      return {FormatReadResult::Status::NotFinite, 0,
              LineCellPlace(number, parsed.row, parsed.column)};
    }
    if (progress) progress(bytes.position());
  }
  return {};
}

void WriteTextMatrix(OutputFile& file, const LabeledMatrix& matrix, int firstColumn, int lastColumn,
                     const std::function<void(int column)>& afterColumn) {
  const int rows = matrix.rows();
  std::string line;
  for (int r = 1; r <= rows; ++r) {
    line = PrintNumber(r) + "," + PrintNumber(0) + ",";
    line += SingleLine(TrimBlanks(matrix.rowLabel(r)));
    file.WriteLine(line);
  }
  for (int c = firstColumn; c <= lastColumn; ++c) {
    const int f = c - firstColumn + 1;
    line = PrintNumber(0) + "," + PrintNumber(f) + ",";
    line += SingleLine(TrimBlanks(matrix.columnLabel(c)));
    file.WriteLine(line);
    for (int r = 1; r <= rows; ++r) {
      const double value = matrix.at(r, c);
      if (value == 0) continue;
      line.clear();
      AppendInteger(line, r);
      line += ',';
      AppendInteger(line, f);
      line += ',';
      line += GeneralNumber(value);
      file.WriteLine(line);
    }
    if (afterColumn) afterColumn(c);
  }
}

}  // namespace corvane
