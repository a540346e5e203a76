#pragma once
#include <string>
#include <vector>

#include "core/values/labeled_matrix.h"

namespace corvane::testing {

using TableRows = std::vector<std::vector<double>>;

// A labelled table of the given rows.
LabeledMatrix LabeledTable(const TableRows& data, const std::vector<std::string>& rowLabels,
                           const std::vector<std::string>& columnLabels);

// A use table: the commodities Grain and Cloth (rows 1, 2) bought by Farms
// and Mills (columns 1, 2), Wages (row 3) the one primary factor,
// Households (column 3) the one final demand, and the totals on file in
// row 4 ("Gross output") and column 4 ("Total demand"). With the default
// data every account balances.
LabeledMatrix BalanceUseTable(const TableRows& data = {{10, 20, 70, 100},
                                                       {30, 40, 30, 100},
                                                       {60, 40, 0, 100},
                                                       {100, 100, 100, 300}});

// Its make table: farms make grain and mills cloth (by default), totals in
// the last row and column.
LabeledMatrix BalanceMakeTable(const TableRows& data = {
                                   {100, 0, 100}, {0, 100, 100}, {100, 100, 200}});

// The table as a text matrix file, labels included.
void WriteTextMatrixFile(const std::string& path, const LabeledMatrix& table);

}  // namespace corvane::testing
