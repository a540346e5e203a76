#pragma once
#include "core/models/account_selection.h"
#include "core/models/final_demand_leakages.h"
#include "core/values/labeled_matrix.h"

namespace corvane::testing {

// A table with competitive imports, 7 rows by 9 columns:
//   rows    1 Goods, 2 Services, 3 Gold (only imported), 4 TotInter,
//           5 Wages, 6 Taxes, 7 Total
//   columns 1 Farms, 2 Shops, 3 TotInt, 4 House, 5 Stocks, 6 Exports,
//           7 Imports, 8 TotFD, 9 Output
// Stocks and Imports hold negative entries; the output column holds each
// commodity's total over the industries and final demands (`goodsOutput`
// for Goods, 60 when it agrees).
LabeledMatrix ImportTable(double goodsOutput = 60);

// Its blocks: commodities 1..3, industries 1..2, value added 5..6, final
// demands 4..7; imports in column 7, exports in 6, the tax row 6.
AccountSelection ImportBlocks();
LeakageLocations ImportLocations();

}  // namespace corvane::testing
