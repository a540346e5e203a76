#pragma once
#include <functional>

#include "core/files/output_file.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The matrix columns one worksheet holds beside its label column.
inline constexpr int kXlsxDataColumns = 16383;

// Writes matrix columns firstColumn..lastColumn (at most kXlsxDataColumns),
// rows 1..R, as a workbook of one worksheet: the column labels in row 1 from
// column B, the row labels in column A from row 2, and every number (zeros
// too) as a number cell in the shortest form that reads back exactly.
// afterRow gets each matrix row done. The workbook is
// written under the file's temporary name; a failure stays in the file.
void WriteXlsxMatrix(OutputFile& file, const LabeledMatrix& matrix, int firstColumn, int lastColumn,
                     const std::function<void(int row)>& afterRow);

}  // namespace corvane
