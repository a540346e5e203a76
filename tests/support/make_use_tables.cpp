/*
 * Builds small Make and Use fixtures as literal tables: row labels, column labels, then the cells
 * row by row.
 */
#include "tests/support/make_use_tables.h"

#include "tests/support/labeled_table.h"

namespace corvane::testing {

LabeledMatrix TwoByTwoUse() {
  return LabeledTable({"Grain", "Steel", "Wages", "Profit"}, {"Farms", "Plants", "House", "Export"},
                      {{10, 20, 50, 20}, {30, 40, 60, 30}, {40, 60, 0, 0}, {10, 10, 0, 0}});
}

LabeledMatrix ThreeIndustryUse() {
  return LabeledTable(
      {"Grain", "Steel", "Wages", "Profit"}, {"Farms", "Plants", "Mines", "House", "Export"},
      {{10, 20, 5, 50, 20}, {30, 40, 5, 60, 30}, {40, 60, 10, 0, 0}, {10, 10, 5, 0, 0}});
}

LabeledMatrix ThreeIndustryMake() {
  // The rows sum to 90, 130 and 25, the industries' column totals in ThreeIndustryUse (Mines: 5 +
  // 5 + 10 + 5 = 25).
  return LabeledTable({"Farms", "Plants", "Mines"}, {"Grain", "Steel"},
                      {{90, 0}, {0, 130}, {10, 15}});
}

LabeledMatrix MixedMake() {
  return LabeledTable({"Farms", "Plants"}, {"Grain", "Steel"}, {{80, 10}, {10, 120}});
}

}  // namespace corvane::testing
