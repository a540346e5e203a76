#pragma once
#include <functional>

#include "core/files/output_file.h"
#include "core/formats/byte_reader.h"
#include "core/formats/cell_store.h"
#include "core/formats/format_read_result.h"
#include "core/formats/wk1_record_writer.h"
#include "core/values/labeled_matrix.h"
#include "core/values/number_format.h"

namespace corvane {

// Reads a worksheet file into the cells, record by record up to its end
// record. NotThisFormat when the file does not start with a start record of
// version 1028..1030 (or holds a later start record of another version);
// InputError with "Input past end of file" when the bytes end before the end
// record or inside a record, and with "Type mismatch" for a cell record too
// short for its fields; NotFinite at a number cell that holds NaN or an
// infinity. Numbers in the label row or column become labels.
FormatReadResult ReadWk1Matrix(ByteReader& bytes, CellStore& cells, const ReadProgress& progress);

// The rows a worksheet holds, the label row included: a row number is
// 13 bits wide in this version of the format.
inline constexpr int kWk1MostRows = 8192;

// Writes a worksheet of version 1028: the row labels in column A, then for
// matrix columns firstColumn..lastColumn (file columns 1..) the label, the
// width and the non-zero values. afterColumn gets each matrix column done.
void WriteWk1Matrix(OutputFile& file, const LabeledMatrix& matrix, int firstColumn, int lastColumn,
                    const NumberFormat& format, const std::function<void(int column)>& afterColumn);

}  // namespace corvane
