#include "core/report/report_table.h"

#include <algorithm>

#include "core/values/label_text.h"

namespace corvane {

std::vector<std::string> ColumnLabels(const LabeledMatrix& workspace, int first, int count) {
  std::vector<std::string> labels;
  labels.reserve(static_cast<size_t>(std::max(0, count)));
  for (int c = first; c < first + count; ++c) {
    const bool inside = workspace.IsAllocated() && c >= 0 && c <= workspace.columns() + 1;
    labels.push_back(inside ? workspace.columnLabel(c) : FixedLabel(""));
  }
  return labels;
}

}  // namespace corvane
