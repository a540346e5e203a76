#include "core/numeric/matrix_sums.h"

#include <algorithm>
#include <vector>

namespace corvane {

// Sums run row by row through a separate accumulator, so that the rows are
// read in storage order while each sum still adds its terms top to bottom,
// and a target row inside the summed range sees only the old values.
void ColumnSums(int r1, int r2, int c1, int c2, int t, MatrixView m) {
  if (c1 > c2) return;
  RequireReach(m, std::max({r1, r2, t}), c2, std::min({r1, c1, t}));
  std::vector<double> sums(static_cast<size_t>(c2 - c1 + 1), 0.0);
  for (int r = r1; r <= r2; ++r) {
    const double* row = &m.at(r, c1);
    for (size_t c = 0; c < sums.size(); ++c) sums[c] += row[c];
  }
  std::copy(sums.begin(), sums.end(), &m.at(t, c1));
}

void RowSums(int r1, int r2, int c1, int c2, int t, MatrixView m) {
  if (r1 > r2) return;
  RequireReach(m, r2, std::max({c1, c2, t}), std::min({r1, c1, t}));
  for (int r = r1; r <= r2; ++r) {
    double sum = 0.0;
    for (int c = c1; c <= c2; ++c) sum += m.at(r, c);
    m.at(r, t) = sum;
  }
}

}  // namespace corvane
