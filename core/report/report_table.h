#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/values/labeled_matrix.h"

namespace corvane {

// A table of results as the report writers lay it out: lines 1..lines()
// with their labels (the last line holds the totals, "TOTAL", "AVERAGE",
// ...) and result columns 1..columns() headed by the result labels.
struct ReportTable {
  // The value in line i and column j, both counted from 1.
  std::function<double(int i, int j)> value;
  std::vector<std::string> lineLabels;
  std::vector<std::string> columnLabels;

  int lines() const { return static_cast<int>(lineLabels.size()); }
  int columns() const { return static_cast<int>(columnLabels.size()); }
};

// count labels of the workspace columns from `first` on: the line labels of
// a table whose lines are the sector columns of a selection. Positions past
// the workspace give blank labels.
std::vector<std::string> ColumnLabels(const LabeledMatrix& workspace, int first, int count);

}  // namespace corvane
