#include "core/numeric/coefficients.h"

#include <algorithm>
#include <vector>

namespace corvane {
namespace {

// The reciprocal of a column total, for the columns whose total is not 0.
struct ColumnScale {
  double reciprocal = 0.0;
  bool applies = false;
};

// Rows are read in storage order; each total still adds top to bottom.
std::vector<ColumnScale> ColumnScales(int k, int n, ConstMatrixView m) {
  std::vector<double> totals(static_cast<size_t>(n) + 1, 0.0);
  for (int r = 1; r <= k; ++r) {
    const double* row = m.row(r);
    for (int c = 1; c <= n; ++c) totals[static_cast<size_t>(c)] += row[c];
  }
  std::vector<ColumnScale> scales(totals.size());
  for (size_t c = 1; c < totals.size(); ++c) {
    if (totals[c] != 0.0) scales[c] = {1.0 / totals[c], true};
  }
  return scales;
}

}  // namespace

void Coefficients(int k, int n, MatrixView m) {
  if (n < 1) return;
  RequireReach(m, k, n);
  const std::vector<ColumnScale> scales = ColumnScales(k, n, m);
  for (int r = 1; r <= k; ++r) {
    double* row = m.row(r);
    for (int c = 1; c <= n; ++c) {
      const ColumnScale& scale = scales[static_cast<size_t>(c)];
      if (scale.applies) row[c] = scale.reciprocal * row[c];
    }
  }
}

void LeontiefMatrix(int k, int n, ConstMatrixView z, MatrixView b) {
  if (n < 1) return;
  RequireReach(z, std::max(k, n), n);
  RequireReach(b, n, n);
  const std::vector<ColumnScale> scales = ColumnScales(k, n, z);
  for (int i = 1; i <= n; ++i) {
    const double* source = z.row(i);
    double* target = b.row(i);
    for (int j = 1; j <= n; ++j) {
      const ColumnScale& scale = scales[static_cast<size_t>(j)];
      if (scale.applies) target[j] = -source[j] * scale.reciprocal;
    }
    target[i] += 1.0;
  }
}

}  // namespace corvane
