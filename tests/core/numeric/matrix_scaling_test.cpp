/*
 * Checks the in-place scalings by comparing cells with a matrix worked out by hand, including
 * cells that must stay as they were. The factor vectors count from 1 like the matrices, so their
 * element 0 is only a filler. A count smaller than the matrix limits the work to its leading rows
 * or columns.
 */
#include "core/numeric/matrix_scaling.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/core/numeric/numeric_fixtures.h"

namespace corvane {
namespace {

using testing::MatrixOf;

TEST(ScaleRows, AShortVectorScalesOnlyItsOwnRows) {
  Matrix m = MatrixOf({{1, 2}, {3, 4}, {5, 6}});
  const std::vector<double> y = {0, 10, 100};
  ScaleRows(3, 2, 2, y, m);
  const Matrix expected = MatrixOf({{10, 20}, {300, 400}, {5, 6}});
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(m.at(r, c), expected.at(r, c));
  }
}

TEST(ScaleColumns, AShortVectorScalesOnlyItsOwnColumns) {
  Matrix m = MatrixOf({{1, 2, 3}, {4, 5, 6}});
  const std::vector<double> x = {0, 10, 100};
  ScaleColumns(3, 2, 2, x, m);
  const Matrix expected = MatrixOf({{10, 200, 3}, {40, 500, 6}});
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(m.at(r, c), expected.at(r, c));
  }
}

TEST(ScaleRowsByLargest, DividesEachRowByItsLargestMagnitudeAndLeavesARowOfZeros) {
  // Only columns 1..2 take part: the third holds a larger number that must not count.
  Matrix m = MatrixOf({{2, -8, 40}, {0, 0, 9}, {-3, 1, 50}});
  ScaleRowsByLargest(3, 2, m);
  // Row 1 is divided by 8, the magnitude of -8, so 2 becomes .25 and -8 keeps its sign as -1. Row
  // 2 has no divisor but 0 and must not turn into NaN.
  const Matrix expected = MatrixOf({{.25, -1, 40}, {0, 0, 9}, {-1, 1. / 3, 50}});
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(m.at(r, c), expected.at(r, c)) << r << ", " << c;
  }
}

TEST(ScaleAll, MultipliesTheBlockOnly) {
  Matrix m = MatrixOf({{1, -2}, {3, 4}});
  ScaleAll(1, 2, -0.5, m);
  const Matrix expected = MatrixOf({{-.5, 1}, {3, 4}});
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(m.at(r, c), expected.at(r, c)) << r << ", " << c;
  }
}

}  // namespace
}  // namespace corvane
