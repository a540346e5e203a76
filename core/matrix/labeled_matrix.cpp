/*
 * Allocates, frees and labels the workspace; the sizes are set only after all three arrays exist,
 * so a failed allocation leaves it empty.
 */
#include "core/matrix/labeled_matrix.h"

#include "core/matrix/label_text.h"

namespace corvane {

void LabeledMatrix::Allocate(int rows, int columns) {
  Release();
  try {
    // Two extra slots each way: 3 x 4 data cells take 5 x 6 = 30 values.
    const size_t cells = static_cast<size_t>(rows + 2) * static_cast<size_t>(columns + 2);
    values_.assign(cells, 0.0);
    rowLabels_.assign(static_cast<size_t>(rows + 2), FixedLabel(""));
    columnLabels_.assign(static_cast<size_t>(columns + 2), FixedLabel(""));
  } catch (...) {
    Release();  // keep nothing of a half-made workspace
    throw;
  }
  rows_ = rows;
  columns_ = columns;
}

void LabeledMatrix::Release() {
  // Swapping with a temporary frees the memory, which clear() would keep.
  std::vector<double>().swap(values_);
  std::vector<std::string>().swap(rowLabels_);
  std::vector<std::string>().swap(columnLabels_);
  rows_ = 0;
  columns_ = 0;
}

void LabeledMatrix::setRowLabel(int r, std::string_view text) {
  rowLabels_[static_cast<size_t>(r)] = FixedLabel(text);
}

void LabeledMatrix::setColumnLabel(int c, std::string_view text) {
  columnLabels_[static_cast<size_t>(c)] = FixedLabel(text);
}

}  // namespace corvane
