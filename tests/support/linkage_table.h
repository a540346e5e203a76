#pragma once
#include "core/models/io_table_blocks.h"
#include "core/values/labeled_matrix.h"

namespace corvane::testing {

// Sectors Farms and Mills with flows [[20, 30], [40, 10]], value added
// Wages [40, 60] in row 3 and final demand Homes [30, 70] in column 3:
// column totals 100, 100 but row totals 80, 120, so A and B differ. By
// hand, L = [[3/2, 1/2], [2/3, 4/3]] and G = [[44/27, 2/3], [16/27, 4/3]].
LabeledMatrix LinkageHandTable();

// The blocks of a table with n sectors, then `demands` final demand columns
// and `valueAdded` value added rows right after them.
IOTableBlocks LinkageBlocks(int n, int demands = 1, int valueAdded = 1);

}  // namespace corvane::testing
