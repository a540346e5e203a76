#include "core/values/matrix.h"

namespace corvane {

void Matrix::Allocate(int rows, int columns) {
  Release();
  values_.assign(static_cast<size_t>(rows + 2) * static_cast<size_t>(columns + 2), 0.0);
  rows_ = rows;
  columns_ = columns;
}

void Matrix::Release() {
  std::vector<double>().swap(values_);
  rows_ = 0;
  columns_ = 0;
}

}  // namespace corvane
