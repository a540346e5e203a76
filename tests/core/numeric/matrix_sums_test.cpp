/*
 * Checks that ColumnSums and RowSums write the sums of a range into a row or column of the same
 * matrix. The target may be index 0, the slot after the last, or a row inside the range.
 */
#include "core/numeric/matrix_sums.h"

#include <gtest/gtest.h>

#include "tests/core/numeric/numeric_fixtures.h"

namespace corvane {
namespace {

using testing::MatrixOf;

TEST(ColumnSums, SumsIntoAScratchRowAndGivesZeroForAnEmptyRange) {
  Matrix m = MatrixOf({{1, 2, 3}, {4, 5, 6}});
  ColumnSums(1, 2, 1, 3, 3, m);  // the row after the last
  EXPECT_EQ(m.at(3, 1), 5);
  EXPECT_EQ(m.at(3, 2), 7);
  EXPECT_EQ(m.at(3, 3), 9);
  m.at(0, 2) = 99;
  // The range 2..1 is empty, yet zeros are written: the 99 must go.
  ColumnSums(2, 1, 2, 3, 0, m);
  EXPECT_EQ(m.at(0, 2), 0);
  EXPECT_EQ(m.at(0, 3), 0);
  EXPECT_EQ(m.at(0, 1), 0);  // outside c1..c2
}

TEST(ColumnSums, ATargetInsideTheRangeGetsTheSumOfTheOldValues) {
  Matrix m = MatrixOf({{1, 2}, {3, 4}, {5, 6}});
  ColumnSums(1, 3, 1, 2, 2, m);
  // 1 + 3 + 5 = 9 needs the old 3; clearing the target row before summing would give 6.
  EXPECT_EQ(m.at(2, 1), 9);
  EXPECT_EQ(m.at(2, 2), 12);
}

TEST(ColumnSums, AddsTopToBottom) {
  // (1e16 + 1) + (-1e16) is 0 in doubles, 1e16 + (1 - 1e16) is not.
  Matrix m = MatrixOf({{1e16}, {1}, {-1e16}});
  ColumnSums(1, 3, 1, 1, 0, m);
  EXPECT_EQ(m.at(0, 1), 0);
}

TEST(RowSums, SumsIntoColumnZeroAndTheColumnAfterTheLast) {
  Matrix m = MatrixOf({{1, 2, 3}, {4, 5, 6}});
  RowSums(1, 2, 1, 3, 0, m);
  RowSums(1, 2, 2, 3, 4, m);
  EXPECT_EQ(m.at(1, 0), 6);
  EXPECT_EQ(m.at(2, 0), 15);
  EXPECT_EQ(m.at(1, 4), 5);
  EXPECT_EQ(m.at(2, 4), 11);
}

TEST(MatrixSums, RefuseRangesBeyondTheMatrix) {
  Matrix m(2, 2);
  EXPECT_THROW(ColumnSums(1, 4, 1, 2, 0, m), std::out_of_range);
  // Column 4 is refused here because the matrix has 2 columns; with 3 it is the slot after the
  // last.
  EXPECT_THROW(RowSums(1, 2, 1, 2, 4, m), std::out_of_range);
  EXPECT_THROW(ColumnSums(-1, 2, 1, 2, 0, m), std::out_of_range);
  EXPECT_THROW(RowSums(1, 2, -3, 2, 0, m), std::out_of_range);
  EXPECT_THROW(ColumnSums(1, 1, 1, 1, 0, Matrix()), std::out_of_range);  // no storage at all
}

}  // namespace
}  // namespace corvane
