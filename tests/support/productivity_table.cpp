/*
 * Fills a labelled 6 by 4 matrix from literals, with the factor quantities scaled by the argument.
 */
#include "tests/support/productivity_table.h"

namespace corvane::testing {

LabeledMatrix ProductivityTable(double factorScale) {
  LabeledMatrix m(6, 4);
  const double s = factorScale;
  // The scale leaves prices and value added alone. At 1, Farms costs 10 + 30 + 20 * 2 + 20 * 1 =
  // 100, its gross output.
  const double cells[6][4] = {{10, 20, 70, 0},  {30, 40, 30, 0},        {60, 40, 0, 0},
                              {100, 100, 0, 0}, {20 * s, 10 * s, 0, 2}, {20 * s, 20 * s, 0, 1}};
  const char* rows[] = {"Farms", "Mills", "Value added", "Gross output", "Labour", "Capital"};
  const char* columns[] = {"Farms", "Mills", "Households", "Factor price"};
  for (int r = 1; r <= 6; ++r) {
    m.setRowLabel(r, rows[r - 1]);
    for (int c = 1; c <= 4; ++c) m.at(r, c) = cells[r - 1][c - 1];
  }
  for (int c = 1; c <= 4; ++c) m.setColumnLabel(c, columns[c - 1]);
  return m;
}
}  // namespace corvane::testing
