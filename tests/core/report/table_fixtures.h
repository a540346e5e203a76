#pragma once
#include <string>
#include <vector>

#include "core/report/report_table.h"

namespace corvane::testing {

// A table held as rows of values, line 1 first.
inline ReportTable TableOf(std::vector<std::vector<double>> values,
                           std::vector<std::string> lineLabels,
                           std::vector<std::string> columnLabels) {
  ReportTable table;
  table.value = [values = std::move(values)](int i, int j) {
    return values[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
  };
  table.lineLabels = std::move(lineLabels);
  table.columnLabels = std::move(columnLabels);
  return table;
}

// Eight result columns, so two blocks (six and two columns), with a
// 16-character heading, a zero cell, a negative cell, a value too wide for
// its place, 1E+20, and labels that are not plain ASCII.
inline ReportTable TwoBlockTable() {
  const double third = 1.0 / 3;
  return TableOf({{208.333333333333, 0, -12.25, 1e20, 1, 2, 3, .5},
                  {437.5, third, 5, 0, 4, 5, 6, 7},
                  {645.833333333333, third, -7.25, 1e20, 5, 7, 9, 7.5}},
                 {"Agriculture", "Mañufacturing", "TOTAL"},
                 {"Exports", "Household demand", "  Gov  ", "Investment", "Stocks", "Über-Export",
                  "Col 7", "Col 8"});
}

}  // namespace corvane::testing
