#include "core/numeric/reciprocal_condition.h"

#include <lapacke.h>

#include <cmath>
#include <limits>
#include <vector>

namespace corvane {

double OneNorm(const BlockedLu& lu) {
  std::vector<double> sums(static_cast<size_t>(lu.n), 0.0);
  for (int r = 0; r < lu.n; ++r) {
    for (int c = 0; c < lu.n; ++c) sums[static_cast<size_t>(c)] += std::fabs(lu.at(r, c));
  }
  double largest = 0;
  for (const double sum : sums) largest = std::max(largest, sum);
  return largest;
}

// The permutation of the factors does not enter: it moves whole rows of A
// and columns of its inverse, which changes no column sum.
double ReciprocalCondition(const BlockedLu& lu, double oneNorm) {
  if (lu.n < 1) return 1.0;
  double reciprocal = 0;
  const lapack_int info =
      LAPACKE_dgecon(LAPACK_ROW_MAJOR, '1', lu.n, lu.data, lu.lead, oneNorm, &reciprocal);
  if (info != 0) return std::numeric_limits<double>::quiet_NaN();
  return reciprocal;
}

}  // namespace corvane
