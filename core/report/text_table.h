#pragma once
#include <string>

#include "core/report/report_file.h"
#include "core/report/report_table.h"

namespace corvane {

// The number pattern of a text table: as many "#" as the widest text form
// (sign place included) of the whole parts of the totals, "0.0", and
// optional decimals up to 15 digits in all.
std::string TotalsPattern(const ReportTable& table);

// Writes the table in aligned columns, six result columns to a block. Each
// block has a heading line with every result label centred on its column,
// one line per table line (its number, its 16-character label and the
// non-zero values with their decimal points lined up; zero cells stay
// blank) and an empty line. A value too wide for its place pushes the next
// one onto a new line; nothing is cut.
void WriteTextTable(ReportFile& file, const ReportTable& table);

}  // namespace corvane
