/*
 * Turns matrix columns into shares of their totals, either in place or as the identity minus those
 * shares. Both entry points first take the column totals in one pass over the rows, and write only
 * once every total has proved finite, so a refused matrix is left untouched.
 */
#include "core/numeric/coefficients.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvane {
namespace {

// The reciprocal of a column total, for the columns whose total is not 0.
struct ColumnScale {
  double reciprocal = 0.0;
  bool applies = false;
};

struct ColumnScales {
  std::vector<ColumnScale> scales;
  int notFinite = 0;  // the first column whose total is not finite
};

// Rows are read in storage order; each total still adds top to bottom.
ColumnScales ScalesOf(int k, int n, ConstMatrixView m) {
  // Slot 0 stays unused, so that columns keep their index from 1 and 0 is free to mean that no
  // total was refused.
  std::vector<double> totals(static_cast<size_t>(n) + 1, 0.0);
  for (int r = 1; r <= k; ++r) {
    const double* row = m.row(r);
    for (int c = 1; c <= n; ++c) totals[static_cast<size_t>(c)] += row[c];
  }
  ColumnScales result{std::vector<ColumnScale>(totals.size()), 0};
  for (size_t c = 1; c < totals.size(); ++c) {
    if (!std::isfinite(totals[c])) {
      result.notFinite = static_cast<int>(c);
      break;
    }
    // A total of 4 gives the reciprocal 0.25; a total of 0 leaves applies false, so nothing is
    // divided by zero.
    if (totals[c] != 0.0) result.scales[c] = {1.0 / totals[c], true};
  }
  return result;
}

}  // namespace

int Coefficients(int k, int n, MatrixView m) {
  if (n < 1) return 0;
  RequireReach(m, k, n);
  const ColumnScales columns = ScalesOf(k, n, m);
  if (columns.notFinite != 0) return columns.notFinite;
  const std::vector<ColumnScale>& scales = columns.scales;
  for (int r = 1; r <= k; ++r) {
    double* row = m.row(r);
    for (int c = 1; c <= n; ++c) {
      const ColumnScale& scale = scales[static_cast<size_t>(c)];
      if (scale.applies) row[c] = scale.reciprocal * row[c];
    }
  }
  return 0;
}

int LeontiefMatrix(int k, int n, ConstMatrixView z, MatrixView b) {
  if (n < 1) return 0;
  // The loop below reads n rows of z even when k is smaller, hence the larger of the two.
  RequireReach(z, std::max(k, n), n);
  RequireReach(b, n, n);
  const ColumnScales columns = ScalesOf(k, n, z);
  if (columns.notFinite != 0) return columns.notFinite;
  const std::vector<ColumnScale>& scales = columns.scales;
  for (int i = 1; i <= n; ++i) {
    const double* source = z.row(i);
    double* target = b.row(i);
    for (int j = 1; j <= n; ++j) {
      const ColumnScale& scale = scales[static_cast<size_t>(j)];
      // With a source of 2 and a total of 8 the cell becomes -0.25. A column with total 0 is
      // skipped and relies on the zeros b held on entry.
      if (scale.applies) target[j] = -source[j] * scale.reciprocal;
    }
    // Comes after the inner loop, which assigns the diagonal cell and would wipe out an earlier 1.
    target[i] += 1.0;
  }
  return 0;
}

}  // namespace corvane
