#pragma once
#include "core/formats/byte_reader.h"
#include "core/formats/format_read_result.h"
#include "core/formats/wide_table_target.h"
#include "core/values/wide_table_layout.h"

namespace corvane {

// Reads a CSV or TSV file of the wide layout (label rows, label columns,
// then numbers) into the cells. The separator is the one of comma,
// semicolon and tab that the first line uses most; with semicolons the
// decimal mark is a comma. Quoted fields may hold separators, doubled
// quotes and line breaks. The text is UTF-8 (a byte order mark is passed
// over) when the whole file is valid UTF-8, else Windows-1252. An empty
// cell is 0; a data cell that holds no number refuses the file (NotANumber,
// with its place).
FormatReadResult ReadCsvMatrix(ByteReader& bytes, WideTableTarget& cells,
                               const ReadProgress& progress, const WideTableLayout& layout);

}  // namespace corvane
