/*
 * Rescales a matrix in place by a vector, by each row's own largest magnitude or by one factor.
 * The extents are checked before the first write. Data start at index 1, so element 0 of a row or
 * vector is left out.
 */
#include "core/numeric/matrix_scaling.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/vector_reach.h"

namespace corvane {

void ScaleRows(int a, int b, int c, std::span<const double> y, MatrixView m) {
  const int rows = std::min(a, b);
  RequireReach(m, rows, c);
  // For rows = 3 the vector needs at least 4 elements, since the unused index 0 counts towards its
  // size.
  RequireVectorReach(y, rows);
  for (int i = 1; i <= rows; ++i) {
    const double factor = y[static_cast<size_t>(i)];
    double* row = m.row(i);
    for (int j = 1; j <= c; ++j) row[j] *= factor;
  }
}

void ScaleColumns(int a, int b, int c, std::span<const double> x, MatrixView m) {
  const int columns = std::min(c, a);
  RequireReach(m, b, columns);
  RequireVectorReach(x, columns);
  for (int j = 1; j <= b; ++j) {
    double* row = m.row(j);
    for (int i = 1; i <= columns; ++i) row[i] *= x[static_cast<size_t>(i)];
  }
}

void ScaleRowsByLargest(int r, int c, MatrixView m) {
  RequireReach(m, r, c);
  for (int i = 1; i <= r; ++i) {
    double* row = m.row(i);
    double largest = 0;
    // std::max keeps its first argument when the second is NaN, so a NaN never becomes the
    // divisor. The row 2, -4, 1 has largest 4 and becomes 0.5, -1, 0.25.
    for (int j = 1; j <= c; ++j) largest = std::max(largest, std::abs(row[j]));
    if (largest == 0) continue;
    for (int j = 1; j <= c; ++j) row[j] /= largest;
  }
}

void ScaleAll(int r, int c, double s, MatrixView m) {
  RequireReach(m, r, c);
  for (int i = 1; i <= r; ++i) {
    double* row = m.row(i);
    for (int j = 1; j <= c; ++j) row[j] *= s;
  }
}

}  // namespace corvane
