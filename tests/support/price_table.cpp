/*
 * Copies a literal 5 by 5 table with its labels into a matrix, shifting from 0-based arrays to
 * 1-based cells.
 */
#include "tests/support/price_table.h"

namespace corvane::testing {

LabeledMatrix PriceTable() {
  LabeledMatrix m(5, 5);
  const double cells[5][5] = {{10, 20, 70, 0, 0},
                              {30, 40, 30, 0, 0},
                              {40, 20, 0, 0, 1},
                              {20, 20, 0, 0, 1},
                              {0, 0, 0, 2, 0}};
  const char* rows[] = {"Farms", "Mills", "Wages", "Profits", "Import prices"};
  const char* columns[] = {"Farms", "Mills", "Households", "Imports", "Prices"};
  // One loop serves both label lists only because the table is square; another shape needs
  // separate loops.
  for (int r = 1; r <= 5; ++r) {
    m.setRowLabel(r, rows[r - 1]);
    m.setColumnLabel(r, columns[r - 1]);
    for (int c = 1; c <= 5; ++c) m.at(r, c) = cells[r - 1][c - 1];
  }
  return m;
}

}  // namespace corvane::testing
