/*
 * Tests two scalings of a table by its column totals: Coefficients turns cells into shares in
 * place, and LeontiefMatrix writes the unit matrix minus such shares into a separate square
 * matrix. Both return 0 on success and otherwise the 1-based number of a column whose total is not
 * finite, having changed nothing.
 */
#include "core/numeric/coefficients.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/core/numeric/numeric_fixtures.h"

namespace corvane {
namespace {

using testing::MatrixOf;

TEST(Coefficients, SharesOfTheColumnTotalAndZeroColumnsLeftAlone) {
  Matrix m = MatrixOf({{1, 0, 2}, {3, 0, -2}, {9, 9, 9}});
  ASSERT_EQ(Coefficients(2, 3, m), 0);  // row 3 is outside the total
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
  ASSERT_EQ(Coefficients(2, 1, m), 0);
  const double total = 0.3 + 0.6;
  EXPECT_EQ(m.at(1, 1), (1 / total) * 0.3);
  // Guards the test itself: if both forms gave the same bits, the check above could not tell them
  // apart.
  EXPECT_NE((1 / total) * 0.3, 0.3 / total);
}

// Both totals are 10 with row 3 included, so cell (1, 1) is 1 - 1 / 10 = 0.9; without row 3 the
// first total would be 4 and the cell 0.75.
TEST(LeontiefMatrix, CountsRowsBelowTheSquarePartInTheTotals) {
  const Matrix z = MatrixOf({{1, 2}, {3, 4}, {6, 4}});
  Matrix b(2, 2);
  ASSERT_EQ(LeontiefMatrix(3, 2, z, b), 0);
  EXPECT_DOUBLE_EQ(b.at(1, 1), 0.9);
  EXPECT_DOUBLE_EQ(b.at(1, 2), -0.2);
  EXPECT_DOUBLE_EQ(b.at(2, 1), -0.3);
  EXPECT_DOUBLE_EQ(b.at(2, 2), 0.6);
}

TEST(LeontiefMatrix, AColumnWithoutInputsBecomesAUnitColumn) {
  const Matrix z = MatrixOf({{1, 0}, {1, 0}, {2, 0}});
  Matrix b(2, 2);
  ASSERT_EQ(LeontiefMatrix(3, 2, z, b), 0);
  EXPECT_EQ(b.at(1, 2), 0);
  EXPECT_EQ(b.at(2, 2), 1);
  EXPECT_EQ(b.at(1, 1), 0.75);
  EXPECT_EQ(b.at(2, 1), -0.25);
}

TEST(ColumnTotals, ATotalThatIsNotFiniteIsNamedAndChangesNothing) {
  const double huge = 1.7e308;
  const double none = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    Matrix z;
    int column;
  };
  const Case cases[] = {
      {"a sum that overflows", MatrixOf({{1, huge}, {2, huge}, {3, 1}}), 2},
      {"a value that is none", MatrixOf({{1, 2}, {none, 1}, {3, 1}}), 1},
      {"an infinite value",
       MatrixOf({{1, 2}, {3, 1}, {5, -std::numeric_limits<double>::infinity()}}), 2},
  };
  for (const Case& c : cases) {
    // In the overflow case column 1 is finite with total 6 and would give 1 - 1 / 6 at (1, 1), so
    // a 0 there shows that column 2 was checked before the first write.
    Matrix b(2, 2);
    EXPECT_EQ(LeontiefMatrix(3, 2, c.z, b), c.column) << c.what;
    EXPECT_EQ(b.at(1, 1), 0) << c.what;  // B untouched
    Matrix m = c.z;
    EXPECT_EQ(Coefficients(3, 2, m), c.column) << c.what;
    EXPECT_EQ(m.at(1, 1), c.z.at(1, 1)) << c.what;  // M untouched
  }
}

}  // namespace
}  // namespace corvane
