#pragma once
#include <functional>
#include <string_view>

#include "core/files/output_file.h"
#include "core/formats/byte_reader.h"
#include "core/formats/cell_store.h"
#include "core/formats/format_read_result.h"
#include "core/formats/leading_number.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// Reads a text matrix file: one cell a line as "row,column,content". Lines
// that do not have that form are passed over without a word; the reading
// stops before the end of the bytes only at a value beyond the range of a
// double (NotFinite, with the line and cell).
FormatReadResult ReadTextMatrix(ByteReader& bytes, CellStore& cells, const ReadProgress& progress);

// Writes file columns 1..(lastColumn-firstColumn+1) for matrix columns
// firstColumn..lastColumn, rows 1..R: the row labels, then column by column
// its label and its non-zero values. afterColumn gets each matrix column done.
void WriteTextMatrix(OutputFile& file, const LabeledMatrix& matrix, int firstColumn, int lastColumn,
                     const std::function<void(int column)>& afterColumn);

}  // namespace corvane
