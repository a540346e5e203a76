/*
 * Fills a labelled 3 by 4 matrix with fixed flows and the caller's values for the second sector.
 */
#include "tests/support/two_sector_table.h"

namespace corvane::testing {

LabeledMatrix TwoSectorTable(double demand2, double finalDemand2,
                             const std::string& valueAddedLabel) {
  LabeledMatrix m(3, 4);
  // Both sector columns sum to 100 with value added, so the input coefficients are simply [[.1,
  // .2], [.3, .4]].
  const double cells[3][4] = {{10, 20, 7, 100}, {30, 40, finalDemand2, demand2}, {60, 40, 0, 0}};
  const std::string rows[] = {"Farms", "Mills", valueAddedLabel};
  const char* columns[] = {"Farms", "Mills", "Exports", "Plan"};
  for (int r = 1; r <= 3; ++r) {
    m.setRowLabel(r, rows[r - 1]);
    for (int c = 1; c <= 4; ++c) m.at(r, c) = cells[r - 1][c - 1];
  }
  for (int c = 1; c <= 4; ++c) m.setColumnLabel(c, columns[c - 1]);
  return m;
}

}  // namespace corvane::testing
