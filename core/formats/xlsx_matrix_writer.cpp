/*
 * Writes a range of matrix columns as one worksheet through two callbacks: one fills the sheet row
 * by row, the other gives the exact double for a sheet position. Both must place the cells alike.
 */
#include "core/formats/xlsx_matrix_writer.h"

#include "core/formats/xlsx_workbook_writer.h"

namespace corvane {

void WriteXlsxMatrix(OutputFile& file, const LabeledMatrix& matrix, int firstColumn, int lastColumn,
                     const std::function<void(int row)>& afterRow) {
  const auto fill = [&](XlsxWorksheet& sheet) {
    for (int c = firstColumn; c <= lastColumn; ++c) {
      sheet.Text(0, c - firstColumn + 1, matrix.columnLabel(c));
    }
    for (int r = 1; r <= matrix.rows() && !sheet.failed(); ++r) {
      sheet.Text(r, 0, matrix.rowLabel(r));
      for (int c = firstColumn; c <= lastColumn; ++c) {
        sheet.Number(r, c - firstColumn + 1, matrix.at(r, c));
      }
      if (afterRow) afterRow(r);
    }
  };
  const auto numberAt = [&](int row, int column, double& value) {
    // Undoes the shift made in fill: with firstColumn 5, sheet column 1 is matrix column 5, while
    // label column 0 gives 4 and is turned away.
    const int matrixColumn = firstColumn + column - 1;
    if (row < 1 || row > matrix.rows() || matrixColumn < firstColumn || matrixColumn > lastColumn) {
      return false;
    }
    value = matrix.at(row, matrixColumn);
    return true;
  };
  WriteXlsxWorkbook(file, fill, numberAt);
}

}  // namespace corvane
