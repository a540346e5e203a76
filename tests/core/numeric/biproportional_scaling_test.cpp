#include "core/numeric/biproportional_scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/values/matrix.h"

namespace corvane {
namespace {

// The rule as written: whole rows scaled, then whole columns.
void PlainIteration(Matrix& a, int m, int k, const std::vector<double>& rows,
                    const std::vector<double>& columns) {
  for (int r = 1; r <= m; ++r) {
    double sum = 0;
    for (int c = 1; c <= k; ++c) sum += a.at(r, c);
    const double f = sum != 0 ? rows[static_cast<size_t>(r)] / sum : 0;
    for (int c = 1; c <= k; ++c) a.at(r, c) *= f;
  }
  for (int c = 1; c <= k; ++c) {
    double sum = 0;
    for (int r = 1; r <= m; ++r) sum += a.at(r, c);
    const double g = sum != 0 ? columns[static_cast<size_t>(c)] / sum : 0;
    for (int r = 1; r <= m; ++r) a.at(r, c) *= g;
  }
}

// Sizes on both sides of the blocks of rows and the vector widths, so that
// every partial block and every tail of a row is taken; row 2 and column 3
// are all zero.
TEST(BiproportionalScaling, MatchesThePlainRuleForEveryShapeOfBlock) {
  const std::vector<std::pair<int, int>> shapes = {{1, 1}, {2, 3},  {3, 9},  {5, 17},
                                                   {8, 8}, {9, 21}, {13, 35}};
  for (const auto& [m, k] : shapes) {
    std::mt19937 random(static_cast<unsigned>(m * 100 + k));
    std::uniform_real_distribution<double> cell(0, 10);
    Matrix prior(m, k);
    for (int r = 1; r <= m; ++r) {
      for (int c = 1; c <= k; ++c) {
        prior.at(r, c) = (r == 2 || c == 3) ? 0 : cell(random);
      }
    }
    std::vector<double> rows(static_cast<size_t>(m) + 1), columns(static_cast<size_t>(k) + 1);
    for (double& total : rows) total = 1 + cell(random);
    for (double& total : columns) total = 1 + cell(random);

    BiproportionalScaling scaling(prior.view(), m, k, rows, columns, 1e-9);
    Matrix plain = prior;
    for (int iteration = 0; iteration < 3; ++iteration) {
      scaling.Step();
      PlainIteration(plain, m, k, rows, columns);
    }
    Matrix scaled(m, k);
    scaling.ScaledInto(scaled.view());
    for (int r = 1; r <= m; ++r) {
      for (int c = 1; c <= k; ++c) {
        const double expected = plain.at(r, c);
        EXPECT_NEAR(scaled.at(r, c), expected, 1e-12 * std::abs(expected) + 1e-300)
            << m << " x " << k << " at " << r << ", " << c;
      }
    }
  }
}

}  // namespace
}  // namespace corvane
