#pragma once
#include <random>
#include <vector>

#include "core/numeric/multiplier_decomposition.h"
#include "core/values/matrix.h"

namespace corvane::testing {

// The caller's work matrices of one multiplier decomposition, each n x n.
struct Decomposition {
  explicit Decomposition(int n)
      : n(n),
        ao(n, n),
        m1(n, n),
        aStar(n, n),
        aStar2(n, n),
        aStar3(n, n),
        m2(n, n),
        m3(n, n),
        a1(n, n),
        a2(n, n),
        a3(n, n) {}

  bool Run(const Matrix& l, const std::vector<SubsystemBounds>& blocks, RunContext& context) {
    if (!DirectMultipliers(n, l, blocks, ao, m1, context)) return false;
    OpenLoopMultipliers(n, m1, ao, aStar, aStar2, aStar3, m3);
    if (!ClosedLoopMultipliers(n, aStar3, m2, context)) return false;
    AdditiveMultipliers(n, m1, m2, m3, a1, a2, a3);
    return true;
  }

  int n;
  Matrix ao, m1, aStar, aStar2, aStar3, m2, m3, a1, a2, a3;
};

// L = I - A of a social accounting matrix: a dense non-negative A whose
// column sums lie in [0.3, 0.9), with unit rows and columns for the
// exogenous accounts.
inline Matrix SamLeontief(int n, const std::vector<int>& exogenous, std::mt19937_64& generator) {
  std::uniform_real_distribution<double> draw(0.0, 1.0);
  std::uniform_real_distribution<double> columnSum(0.3, 0.9);
  Matrix l(n, n);
  for (int c = 1; c <= n; ++c) {
    double total = 0;
    for (int r = 1; r <= n; ++r) total += (l.at(r, c) = draw(generator));
    const double scale = columnSum(generator) / total;
    for (int r = 1; r <= n; ++r) l.at(r, c) = (r == c ? 1.0 : 0.0) - l.at(r, c) * scale;
  }
  for (int e : exogenous) {
    for (int i = 1; i <= n; ++i) l.at(e, i) = l.at(i, e) = i == e ? 1.0 : 0.0;
  }
  return l;
}

}  // namespace corvane::testing
