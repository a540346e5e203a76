/*
 * Supplies a small social accounting matrix and the request that selects its exogenous rows and
 * marked columns.
 */
#include "tests/support/sam_table.h"

namespace corvane::testing {

LabeledMatrix SamTable() {
  LabeledMatrix m(5, 6);
  // Each account's row total equals its column total, for example 80 + 10 = 90 and 60 + 20 + 10 =
  // 90 for Households. An edit to one flow must keep both sums in step.
  const double cells[5][6] = {{0, 60, 20, 20, 100, 1},
                              {80, 0, 10, 0, 90, 1},
                              {10, 20, 0, 0, 30, 1},
                              {10, 10, 0, 0, 20, 1},
                              {100, 90, 30, 20, 0, 0}};
  const char* rows[] = {"Activities", "Households", "Government", "RestOfWorld", "Total"};
  const char* columns[] = {"Activities",  "Households", "Government",
                           "RestOfWorld", "Total",      "Scenario"};
  for (int r = 1; r <= 5; ++r) {
    m.setRowLabel(r, rows[r - 1]);
    for (int c = 1; c <= 6; ++c) m.at(r, c) = cells[r - 1][c - 1];
  }
  for (int c = 1; c <= 6; ++c) m.setColumnLabel(c, columns[c - 1]);
  return m;
}

SamRequest SamTableRequest(int n, std::initializer_list<int> exogenous,
                           std::initializer_list<int> columns, bool residuals) {
  SamRequest q;
  q.n = n;
  q.residuals = residuals;
  // Account numbers index the flags directly, leaving entry 0 unused: {3, 4} sets entries 3 and 4.
  // Numbers must stay within 1..1024, as the subscript does not check them.
  q.exogenousRows.assign(1025, false);
  q.markedColumns.assign(1025, false);
  for (int row : exogenous) q.exogenousRows[static_cast<size_t>(row)] = true;
  for (int column : columns) q.markedColumns[static_cast<size_t>(column)] = true;
  return q;
}

}  // namespace corvane::testing
