#include "core/formats/text_matrix_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "core/formats/read_place.h"
#include "core/formats/text_lines.h"
#include "core/formats/text_matrix_line.h"
#include "core/values/general_number.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

// "NaN", "inf" or "infinity" (any case, signed or not, blanks around): the
// spellings other programs write for what is no finite number. Read by the
// leading number rule they would be 0, a silent wrong value.
bool SpellsNonFinite(std::string_view content) {
  std::string word = TrimBlanks(content);
  if (!word.empty() && (word.front() == '+' || word.front() == '-')) word.erase(0, 1);
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return word == "nan" || word == "inf" || word == "infinity";
}

// False for a value beyond the range of a double or spelled as no finite
// number, which is refused rather than passed over: the file holds a number
// that the workspace cannot.
bool StoreLine(const TextMatrixLine& line, CellStore& cells) {
  cells.See(line.row, line.column);
  if (line.row == 0 || line.column == 0) {
    cells.Label(line.row, line.column, line.content);
    return true;
  }
  if (SpellsNonFinite(line.content)) return false;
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
  TextMatrixLine parsed;
  for (size_t number = 1; bytes.ReadLine(line); ++number) {
    if (ParseTextMatrixLine(line, parsed) && !StoreLine(parsed, cells)) {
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
