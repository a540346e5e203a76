/*
 * Checks Multiply and Transpose on small matrices with exact results and on seeded random ones,
 * compared with the plain triple loop or the original. A target that is too small is replaced by
 * one of the result's size, while one large enough keeps its size and its cells outside the
 * result. The target may also be an operand, so no result may depend on cells already overwritten.
 */
#include "core/numeric/matrix_product.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tests/core/numeric/numeric_fixtures.h"

namespace corvane {
namespace {

using testing::MatrixOf;
using testing::PlainProduct;
using testing::RandomMatrix;

double LargestDifference(int rows, int columns, const Matrix& a, const Matrix& b) {
  double largest = 0;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      largest = std::max(largest, std::fabs(a.at(r, c) - b.at(r, c)));
    }
  }
  return largest;
}

TEST(Multiply, AgreesWithThePlainProductOnUnevenShapes) {
  std::mt19937_64 generator(11);
  for (auto [m, k, n] : {std::tuple{1, 1, 1}, {3, 5, 2}, {37, 129, 65}, {200, 3, 150}}) {
    const Matrix p = RandomMatrix(m, k + 2, generator);  // columns beyond k are not used
    const Matrix q = RandomMatrix(k, n, generator);
    Matrix r;
    Multiply(m, k, n, p, q, r);
    ASSERT_EQ(r.rows(), m);
    ASSERT_EQ(r.columns(), n);
    // Each cell sums k products, so the rounding allowed grows with k: for k = 129 the limit is
    // 1.29e-10.
    EXPECT_LT(LargestDifference(m, n, r, PlainProduct(m, k, n, p, q)), 1e-12 * k)
        << m << " x " << k << " x " << n;
  }
}

TEST(Multiply, ReallocatesATargetTooSmall) {
  const Matrix p = MatrixOf({{1, 2, 3}, {4, 5, 6}});
  const Matrix q = MatrixOf({{1}, {1}, {2}});
  Matrix r = MatrixOf({{42}});
  Multiply(2, 3, 1, p, q, r);
  EXPECT_EQ(r.rows(), 2);
  EXPECT_EQ(r.columns(), 1);
  // 1*1 + 2*1 + 3*2 = 9, and in the second row 4 + 5 + 12 = 21.
  EXPECT_EQ(r.at(1, 1), 9);
  EXPECT_EQ(r.at(2, 1), 21);
}

TEST(Multiply, KeepsATargetLargeEnoughWithItsOtherCells) {
  const Matrix p = MatrixOf({{1, 2}, {3, 4}});
  const Matrix q = MatrixOf({{1, 0}, {0, 1}});
  Matrix r = MatrixOf({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
  r.at(0, 1) = 5;
  Multiply(2, 2, 2, p, q, r);
  EXPECT_EQ(r.rows(), 3);
  EXPECT_EQ(r.at(2, 2), 4);
  EXPECT_EQ(r.at(3, 3), 9);
  EXPECT_EQ(r.at(1, 3), 9);
  EXPECT_EQ(r.at(0, 1), 5);
}

TEST(Multiply, ATargetThatIsAlsoAnOperandGetsTheTrueProduct) {
  Matrix p = MatrixOf({{1, 2}, {3, 4}});
  const Matrix q = MatrixOf({{0, 1}, {1, 1}});
  Multiply(2, 2, 2, p, q, p);
  EXPECT_EQ(LargestDifference(2, 2, p, MatrixOf({{2, 3}, {4, 7}})), 0);
  Matrix small = MatrixOf({{2}});
  Multiply(1, 1, 2, small, MatrixOf({{3, 4}}), small);  // too small: replaced after
  EXPECT_EQ(small.at(1, 1), 6);
  EXPECT_EQ(small.at(1, 2), 8);
}

TEST(Multiply, ZeroInnerSizeGivesZeros) {
  // The sevens show that an empty sum still writes its zeros instead of leaving the target alone.
  Matrix r = MatrixOf({{7, 7}});
  Multiply(1, 0, 2, Matrix(1, 1), Matrix(1, 2), r);
  EXPECT_EQ(r.at(1, 1), 0);
  EXPECT_EQ(r.at(1, 2), 0);
}

TEST(Multiply, RefusesSizesBeyondItsOperands) {
  Matrix r;
  EXPECT_THROW(Multiply(2, 5, 2, Matrix(2, 2), Matrix(5, 2), r), std::out_of_range);
  // A view given as the target is not enlarged: one row cannot take a 2 x 2 product, so the call
  // throws where a Matrix would be reallocated.
  EXPECT_THROW(Multiply(2, 2, 2, Matrix(2, 2), Matrix(2, 2), Matrix(1, 2).view()),
               std::out_of_range);
}

TEST(Transpose, ReallocatesOrKeepsTheTarget) {
  const Matrix p = MatrixOf({{1, 2, 3}, {4, 5, 6}});
  Matrix t = MatrixOf({{0, 0}, {0, 0}});
  Transpose(2, 3, p, t);
  ASSERT_EQ(t.rows(), 3);
  ASSERT_EQ(t.columns(), 2);
  EXPECT_EQ(t.at(3, 1), 3);
  EXPECT_EQ(t.at(1, 2), 4);
  Matrix kept = MatrixOf({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
  Transpose(2, 3, p, kept);
  EXPECT_EQ(kept.at(3, 2), 6);
  // The result takes 3 rows and 2 columns, so column 3 keeps its nines.
  EXPECT_EQ(kept.at(1, 3), 9);
}

TEST(Transpose, WorksInPlaceAndAcrossTiles) {
  std::mt19937_64 generator(12);
  const Matrix original = RandomMatrix(70, 70, generator);
  Matrix m = original;
  Transpose(70, 70, m, m);
  for (int i = 1; i <= 70; ++i) {
    for (int j = 1; j <= 70; ++j) ASSERT_EQ(m.at(j, i), original.at(i, j));
  }
}

}  // namespace
}  // namespace corvane
