#include "core/formats/csv_matrix_writer.h"

#include <csv.h>

#include <string>
#include <string_view>

#include "core/values/label_text.h"
#include "core/values/shortest_number.h"

namespace corvane {
namespace {

// A label as one quoted field, its quotes doubled; a label may hold commas.
void AppendLabel(std::string& line, std::string_view label) {
  const std::string text = TrimBlanks(label);
  const size_t size = csv_write(nullptr, 0, text.data(), text.size());
  const size_t start = line.size();
  line.resize(start + size);
  csv_write(line.data() + start, size, text.data(), text.size());
}

}  // namespace

void WriteCsvMatrix(OutputFile& file, const LabeledMatrix& matrix, int firstColumn, int lastColumn,
                    const std::function<void(int row)>& afterRow) {
  std::string line;
  for (int c = firstColumn; c <= lastColumn; ++c) {
    line += ',';
    AppendLabel(line, matrix.columnLabel(c));
  }
  file.WriteLine(line);
  for (int r = 1; r <= matrix.rows(); ++r) {
    line.clear();
    AppendLabel(line, matrix.rowLabel(r));
    for (int c = firstColumn; c <= lastColumn; ++c) {
      line += ',';
      line += ShortestNumber(matrix.at(r, c));
    }
    file.WriteLine(line);
    if (afterRow) afterRow(r);
  }
}

}  // namespace corvane
