#include "core/formats/xlsx_matrix_writer.h"

#include "core/formats/xlsx_workbook_writer.h"

namespace corvane {

void WriteXlsxMatrix(OutputFile& file, const LabeledMatrix& matrix, int firstColumn, int lastColumn,
                     const std::function<void(int row)>& afterRow) {
  WriteXlsxWorkbook(file, [&](XlsxWorksheet& sheet) {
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
  });
}

}  // namespace corvane
