/*
 * Supplies one fixed table with the account blocks and single positions that belong to it; all
 * three use the same 1-based numbering, so moving a row or column means changing them together.
 */
#include "tests/support/import_table.h"

#include "tests/support/labeled_table.h"

namespace corvane::testing {

LabeledMatrix ImportTable(double goodsOutput) {
  return LabeledTable(
      {"Goods", "Services", "Gold", "TotInter", "Wages", "Taxes", "Total"},
      {"Farms", "Shops", "TotInt", "House", "Stocks", "Exports", "Imports", "TotFD", "Output"},
      {{10, 20, 30, 50, -10, 30, -40, 30, goodsOutput},
       {5, 15, 20, 40, 0, 10, -20, 30, 50},
       {0, 0, 0, 0, 0, 0, -5, -5, 0},
       {15, 35, 50, 90, -10, 40, -65, 55, 110},
       {30, 40, 70, 0, 0, 0, 0, 0, 70},
       {5, 5, 10, 0, 0, 0, 0, 0, 10},
       {50, 80, 130, 90, -10, 40, -65, 55, 190}});
}

AccountSelection ImportBlocks() {
  AccountSelection selection;
  // The blocks leave out the total rows 4 and 7 and the total columns 3, 8 and 9, so sums over
  // blocks do not count a total twice.
  selection.SetBlock(kLeakageCommodityList, 1, 3);
  selection.SetBlock(kLeakageIndustryList, 1, 2);
  selection.SetBlock(kLeakageValueAddedList, 5, 6);
  selection.SetBlock(kLeakageFinalDemandList, 4, 7);
  return selection;
}

LeakageLocations ImportLocations() {
  LeakageLocations at;
  at.imports = 7;
  at.exports = 6;
  at.taxRow = 6;
  return at;
}

}  // namespace corvane::testing
