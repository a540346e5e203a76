/*
 * Checks Add and Subtract on 2 x 2 matrices whose cells count from 1, first into a separate target
 * and then into P itself, where column 2 must survive.
 */
#include "core/numeric/matrix_arithmetic.h"

#include <gtest/gtest.h>

#include "tests/core/numeric/numeric_fixtures.h"

namespace corvane {
namespace {

using testing::MatrixOf;

TEST(MatrixArithmetic, AddAndSubtractCellByCellAlsoInPlace) {
  Matrix p = MatrixOf({{1, 2}, {3, 4}});
  const Matrix q = MatrixOf({{10, 20}, {30, 40}});
  Matrix r(2, 2);
  Add(2, 2, p, q, r);
  EXPECT_EQ(r.at(1, 2), 22);
  EXPECT_EQ(r.at(2, 1), 33);
  Subtract(2, 1, p, q, p);  // only the first column, into P itself
  EXPECT_EQ(p.at(1, 1), -9);
  EXPECT_EQ(p.at(2, 1), -27);
  EXPECT_EQ(p.at(1, 2), 2);
}

}  // namespace
}  // namespace corvane
