/*
 * Builds the label row and then each matrix row in one reused string, handing every finished line
 * to the file before the next is begun.
 */
#include "core/formats/csv_matrix_writer.h"

#include <string>

#include "core/formats/csv_field.h"
#include "core/values/shortest_number.h"

namespace corvane {

void WriteCsvMatrix(OutputFile& file, const LabeledMatrix& matrix, int firstColumn, int lastColumn,
                    const std::function<void(int row)>& afterRow) {
  std::string line;
  // The comma comes before each label, which leaves the corner empty: columns A and B give
  // ,"A","B".
  for (int c = firstColumn; c <= lastColumn; ++c) {
    line += ',';
    AppendQuotedField(line, matrix.columnLabel(c));
  }
  file.WriteLine(line);
  for (int r = 1; r <= matrix.rows(); ++r) {
    line.clear();
    AppendQuotedField(line, matrix.rowLabel(r));
    for (int c = firstColumn; c <= lastColumn; ++c) {
      line += ',';
      line += ShortestNumber(matrix.at(r, c));
    }
    file.WriteLine(line);
    if (afterRow) afterRow(r);
  }
}

}  // namespace corvane
