#pragma once
#include "core/report/report_file.h"
#include "core/report/report_table.h"

namespace corvane {

// Writes the table as comma-separated lines for a spreadsheet, in the same
// blocks of six result columns as the text table: a heading line of the
// quoted 16-character result labels, one line per table line (its quoted
// label and every value as a number item, zeros included, each followed by
// a comma) and an empty line.
void WriteCommaTable(ReportFile& file, const ReportTable& table);

}  // namespace corvane
