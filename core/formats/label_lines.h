#pragma once
#include "core/formats/wide_table.h"
#include "core/values/wide_table_layout.h"

namespace corvane {

// How many leading rows and columns of a wide table hold labels.
struct LabelLines {
  int rows = 1;
  int columns = 1;
};

// The first row and the first column always hold labels (numeric codes
// such as 101 included). A further leading row is a label row while it
// holds text and no number after its first cell: a second header row
// (region, then sector) is one, a data row, whose numbers follow its labels,
// is not, and a data row with one stray text among its numbers stays a data
// row, so that the stray text is refused with its place; truth and error
// values and formulas count as numbers there. Columns likewise.
// A count the layout gives is taken as it is, 0 included.
LabelLines FindLabelLines(const WideTable& table, const WideTableLayout& layout);

}  // namespace corvane
