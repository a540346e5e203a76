/*
 * Lays out a fixed table of seven rows by five columns through LabeledTable, which takes row
 * labels, column labels and then values row by row, so a row's position must match its label's.
 */
#include "tests/support/impact_table.h"

#include "tests/support/labeled_table.h"

namespace corvane::testing {

LabeledMatrix ImpactHandTable() {
  return LabeledTable({"Agri", "Manu", "Idle", "Wages", "Profits", "Jobs", "Zero"},
                      {"Agri", "Manu", "Idle", "Households", "Exports"},
                      {{20, 30, 0, 30, 20},
                       {40, 20, 0, 20, 20},
                       {0, 0, 0, 0, 0},
                       {30, 40, 0, 0, 0},
                       {10, 10, 0, 0, 0},
                       {5, 2, 0, 0, 0},
                       {0, 0, 0, 0, 0}});
}

}  // namespace corvane::testing
