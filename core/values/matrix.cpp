#include "core/values/matrix.h"

#include "core/values/huge_pages.h"

namespace corvane {

void Matrix::Allocate(int rows, int columns) {
  Release();
  const size_t count = static_cast<size_t>(rows + 2) * static_cast<size_t>(columns + 2);
  // The block is claimed untouched first, so that the zeros go to huge pages.
  values_.reserve(count);
  OfferHugePages(values_.data(), count * sizeof(double));
  values_.assign(count, 0.0);
  rows_ = rows;
  columns_ = columns;
}

void Matrix::Release() {
  std::vector<double>().swap(values_);
  rows_ = 0;
  columns_ = 0;
}

}  // namespace corvane
