#pragma once
#include "core/formats/byte_reader.h"
#include "core/formats/format_read_result.h"
#include "core/formats/wide_table_target.h"
#include "core/values/wide_table_layout.h"

namespace corvane {

// Reads a sheet of an XLSX workbook of the wide layout (label rows, label
// columns, then numbers) into the cells: the first sheet, or the one the
// layout names. NotThisFormat for bytes that are no workbook; Refused, with
// the reason, for a missing or empty sheet, a part that unpacks beyond its
// bound (a zip bomb) or is broken XML; NotANumber at a data cell that holds
// text, an error value, a truth value, a date or a formula without its
// result. The account limit bounds the sheet part (MostSheetBytes).
FormatReadResult ReadXlsxMatrix(ByteReader& bytes, WideTableTarget& cells,
                                const ReadProgress& progress, const WideTableLayout& layout,
                                int accountLimit);

}  // namespace corvane
