/*
 * Sizes, empties and labels the workspace, keeping the two label lists in step with the value
 * matrix. Label indices are not checked.
 */
#include "core/values/labeled_matrix.h"

#include "core/values/label_text.h"

namespace corvane {

void LabeledMatrix::Allocate(int rows, int columns) {
  Release();
  try {
    values_.Allocate(rows, columns);
    // One label for each index 0..rows+1, as the values have, so the scratch slots have labels
    // too.
    rowLabels_.assign(static_cast<size_t>(rows + 2), FixedLabel(""));
    columnLabels_.assign(static_cast<size_t>(columns + 2), FixedLabel(""));
  } catch (...) {
    Release();  // keep nothing of a half-made workspace
    throw;
  }
}

void LabeledMatrix::Release() {
  values_.Release();
  // Swapping with an empty vector gives the memory back; clear() would keep it.
  std::vector<std::string>().swap(rowLabels_);
  std::vector<std::string>().swap(columnLabels_);
}

void LabeledMatrix::setRowLabel(int r, std::string_view text) {
  rowLabels_[static_cast<size_t>(r)] = FixedLabel(text);
}

void LabeledMatrix::setColumnLabel(int c, std::string_view text) {
  columnLabels_[static_cast<size_t>(c)] = FixedLabel(text);
}

void CopyLabels(const LabeledMatrix& from, LabeledMatrix& to) {
  for (int r = 1; r <= from.rows(); ++r) to.setRowLabel(r, from.rowLabel(r));
  for (int c = 1; c <= from.columns(); ++c) to.setColumnLabel(c, from.columnLabel(c));
}

}  // namespace corvane
