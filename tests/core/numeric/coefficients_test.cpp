#include "core/numeric/coefficients.h"

#include <gtest/gtest.h>

#include "tests/core/numeric/numeric_fixtures.h"

namespace corvane {
namespace {

using testing::MatrixOf;

TEST(Coefficients, SharesOfTheColumnTotalAndZeroColumnsLeftAlone) {
  Matrix m = MatrixOf({{1, 0, 2}, {3, 0, -2}, {9, 9, 9}});
  Coefficients(2, 3, m);  // row 3 is outside the total
  EXPECT_EQ(m.at(1, 1), 0.25);
  EXPECT_EQ(m.at(2, 1), 0.75);
  EXPECT_EQ(m.at(1, 2), 0);
  EXPECT_EQ(m.at(2, 2), 0);
  EXPECT_EQ(m.at(1, 3), 2);  // total 0
  EXPECT_EQ(m.at(2, 3), -2);
  EXPECT_EQ(m.at(3, 1), 9);
}

TEST(Coefficients, MultipliesByTheReciprocalOfTheTotal) {
  // 0.3 x (1 / 0.9) and 0.3 / 0.9 differ in the last bit.
  Matrix m = MatrixOf({{0.3}, {0.6}});
  Coefficients(2, 1, m);
  const double total = 0.3 + 0.6;
  EXPECT_EQ(m.at(1, 1), (1 / total) * 0.3);
  EXPECT_NE((1 / total) * 0.3, 0.3 / total);
}

TEST(LeontiefMatrix, CountsRowsBelowTheSquarePartInTheTotals) {
  const Matrix z = MatrixOf({{1, 2}, {3, 4}, {6, 4}});
  Matrix b(2, 2);
  LeontiefMatrix(3, 2, z, b);
  EXPECT_DOUBLE_EQ(b.at(1, 1), 0.9);
  EXPECT_DOUBLE_EQ(b.at(1, 2), -0.2);
  EXPECT_DOUBLE_EQ(b.at(2, 1), -0.3);
  EXPECT_DOUBLE_EQ(b.at(2, 2), 0.6);
}

TEST(LeontiefMatrix, AColumnWithoutInputsBecomesAUnitColumn) {
  const Matrix z = MatrixOf({{1, 0}, {1, 0}, {2, 0}});
  Matrix b(2, 2);
  LeontiefMatrix(3, 2, z, b);
  EXPECT_EQ(b.at(1, 2), 0);
  EXPECT_EQ(b.at(2, 2), 1);
  EXPECT_EQ(b.at(1, 1), 0.75);
  EXPECT_EQ(b.at(2, 1), -0.25);
}

}  // namespace
}  // namespace corvane
