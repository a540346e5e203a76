#pragma once
#include <initializer_list>
#include <random>

#include "core/values/matrix.h"

namespace corvane::testing {

// A matrix whose data rows are the given rows (index 0 and the spare slots
// stay 0).
inline Matrix MatrixOf(std::initializer_list<std::initializer_list<double>> rows) {
  const int columns = rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size());
  Matrix m(static_cast<int>(rows.size()), columns);
  int r = 1;
  for (const auto& row : rows) {
    int c = 1;
    for (double value : row) m.at(r, c++) = value;
    ++r;
  }
  return m;
}

// Data cells drawn uniformly from [low, high).
inline Matrix RandomMatrix(int rows, int columns, std::mt19937_64& generator, double low = -1.0,
                           double high = 1.0) {
  std::uniform_real_distribution<double> draw(low, high);
  Matrix m(rows, columns);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) m.at(r, c) = draw(generator);
  }
  return m;
}

// P Q by the textbook triple loop, as an independent check of the fast
// product.
inline Matrix PlainProduct(int m, int k, int n, const Matrix& p, const Matrix& q) {
  Matrix r(m, n);
  for (int i = 1; i <= m; ++i) {
    for (int l = 1; l <= k; ++l) {
      for (int j = 1; j <= n; ++j) r.at(i, j) += p.at(i, l) * q.at(l, j);
    }
  }
  return r;
}

}  // namespace corvane::testing
