/*
 * Supplies a small fixed table and computes the block limits for tables of that shape.
 */
#include "tests/support/linkage_table.h"

#include "tests/support/labeled_table.h"

namespace corvane::testing {

LabeledMatrix LinkageHandTable() {
  return LabeledTable({"Farms", "Mills", "Wages"}, {"Farms", "Mills", "Homes"},
                      {{20, 30, 30}, {40, 10, 70}, {40, 60, 0}});
}

IOTableBlocks LinkageBlocks(int n, int demands, int valueAdded) {
  IOTableBlocks q;
  q.s1 = 1, q.s2 = n;
  // Both blocks start right after the sectors: two sectors and one demand give column 3 alone.
  q.f1 = n + 1, q.f2 = n + demands;
  q.e1 = n + 1, q.e2 = n + valueAdded;
  return q;
}

}  // namespace corvane::testing
