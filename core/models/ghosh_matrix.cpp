#include "core/models/ghosh_matrix.h"

#include <utility>

#include "core/numeric/coefficients.h"

namespace corvane {

SupplyTotals TransposedGhoshMatrix(const LabeledMatrix& m, const IOTableBlocks& q, Matrix& b) {
  const int n = q.sectors();
  const int demands = q.f2 - q.f1 + 1;
  // Row totals of Z are the column totals of its transpose, so the
  // Leontief step forms (I - B)' with the same rounding as I - A.
  Matrix flows(n + demands, n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) flows.at(j, i) = m.at(q.Sector(i), q.Sector(j));
    for (int k = 1; k <= demands; ++k) flows.at(n + k, i) = m.at(q.Sector(i), q.f1 + k - 1);
  }
  b.Allocate(n, n);
  SupplyTotals totals;
  totals.notFinite = LeontiefMatrix(n + demands, n, flows, b);
  if (totals.notFinite != 0) return totals;
  for (int i = 1; i <= n; ++i) {
    double total = 0;
    for (int r = 1; r <= n + demands; ++r) total += flows.at(r, i);
    if (total == 0) totals.idle.push_back(i);
  }
  return totals;
}

void TransposeSquare(int n, MatrixView m) {
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) std::swap(m.at(i, j), m.at(j, i));
  }
}

}  // namespace corvane
