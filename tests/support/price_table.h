#pragma once
#include "core/values/labeled_matrix.h"

namespace corvane::testing {

// A two-sector table for the price model, 5 rows by 5 columns:
//   rows    1 Farms, 2 Mills, 3 Wages, 4 Profits, 5 Import prices
//   columns 1 Farms, 2 Mills, 3 Households, 4 Imports, 5 Prices
// Flows [[10, 20], [30, 40]], wages [40, 20] and profits [20, 20], so each
// sector's costs add up to 100 and A = [[.1, .2], [.3, .4]]. The price
// column holds the factor prices 1 and 1 and no commodity prices; the
// imports column is empty and its price in row 5 is 2.
LabeledMatrix PriceTable();

}  // namespace corvane::testing
