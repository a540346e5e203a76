#pragma once
#include "core/formats/format_read_result.h"
#include "core/formats/label_lines.h"
#include "core/formats/wide_table.h"
#include "core/formats/wide_table_target.h"

namespace corvane {

// Puts a wide table into the cells: below the label rows and right of the
// label columns, data row 1 and data column 1 begin. The parts of a label
// on several label rows (or columns) are joined with "/" ("R1/Agri"),
// empty parts left out; the corner (label rows by label columns) is no
// data: its parts, joined alike, go to label position (0, 0). Without label
// rows (columns) the columns (rows) take their numbers as labels. NotANumber at the first data
// cell, in reading order, that holds no number, NotFinite at one beyond the range of a double; both
// with the place in the sheet. labelsCut tells whether a label was longer than the workspace keeps.
FormatReadResult StoreWideTable(const WideTable& table, LabelLines lines, WideTableTarget& cells);

}  // namespace corvane
