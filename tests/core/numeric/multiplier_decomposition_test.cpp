/*
 * Checks that the inverse of L = I - A equals the product M3 M2 M1 and also the sum I + A1 + A2 +
 * A3. Decomposition holds the matrices that the four stages hand on to each other, and its Run
 * calls them in order. Seeded random matrices are compared with a direct inversion and plain
 * products, while small cases cover singular input and the marks that divide accounts into
 * subsystems.
 */
#include "core/numeric/multiplier_decomposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/numeric/lu_decomposition.h"
#include "tests/core/numeric/numeric_fixtures.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::PlainProduct;

// The caller's work matrices, every one n x n.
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

  // Returns false as soon as one of the two inversions fails, and the later stages are then not
  // run. The order is fixed by the data: the open loop stage needs M1 and Ao, the closed loop
  // stage needs the aStar3 it leaves, and the additive parts need all three factors.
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

// L = I - A for a dense non-negative A whose column sums lie in [0.3, 0.9),
// with unit rows and columns for the exogenous accounts.
Matrix SamLeontief(int n, const std::vector<int>& exogenous, std::mt19937_64& generator) {
  std::uniform_real_distribution<double> draw(0.0, 1.0);
  std::uniform_real_distribution<double> columnSum(0.3, 0.9);
  Matrix l(n, n);
  for (int c = 1; c <= n; ++c) {
    double total = 0;
    for (int r = 1; r <= n; ++r) total += (l.at(r, c) = draw(generator));
    // Scales the column to the sum drawn: if the draws total 30 and the sum is 0.6, each is
    // multiplied by 0.02. Column sums below 1 in a non-negative A guarantee that I - A can be
    // inverted.
    const double scale = columnSum(generator) / total;
    for (int r = 1; r <= n; ++r) l.at(r, c) = (r == c ? 1.0 : 0.0) - l.at(r, c) * scale;
  }
  // Done after the scaling: clearing a row of A can only lower the other columns' sums, so they
  // stay below 1.
  for (int e : exogenous) {
    for (int i = 1; i <= n; ++i) l.at(e, i) = l.at(i, e) = i == e ? 1.0 : 0.0;
  }
  return l;
}

// Takes its matrix by value, so the caller's L stays intact whatever the inversion does to its
// argument. A failed inversion marks the test as failed but does not stop it.
Matrix Inverse(int n, Matrix l) {
  testing::TestContext t;
  Matrix x;
  EXPECT_TRUE(Invert(n, l, x, t.context));
  return x;
}

Matrix Identity(int n) {
  Matrix m(n, n);
  for (int i = 1; i <= n; ++i) m.at(i, i) = 1;
  return m;
}

double Largest(int n, const Matrix& a) {
  double largest = 0;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) largest = std::max(largest, std::fabs(a.at(r, c)));
  }
  return largest;
}

// The largest difference of the data cells, relative to the largest cell of
// the expected matrix.
double RelativeDifference(int n, const Matrix& actual, const Matrix& expected) {
  double largest = 0;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      largest = std::max(largest, std::fabs(actual.at(r, c) - expected.at(r, c)));
    }
  }
  // The expected matrix must have a cell other than 0, or this divides by zero.
  return largest / Largest(n, expected);
}

// Counts data cells that differ at all, so that a failure names how many.
int CellsDiffering(int n, const Matrix& actual, const Matrix& expected) {
  int differing = 0;
  for (int r = 1; r <= n; ++r) {
    // The comparison is exact but counts -0.0 as equal to 0.0, so a zero's sign does not matter.
    for (int c = 1; c <= n; ++c) differing += actual.at(r, c) != expected.at(r, c);
  }
  return differing;
}

// Google Test builds a new fixture for each test, so the generator starts from the same seed
// whichever tests ran before. The blocks cover accounts 1 to 60 without gaps. Exogenous accounts
// lie inside block 1, inside block 3 and at the very end, while block 2 has none.
class RandomSam : public ::testing::Test {
 protected:
  static constexpr int kAccounts = 60;
  static constexpr uint64_t kSeed = 20261215;
  std::mt19937_64 generator{kSeed};
  const std::vector<int> exogenous{5, 30, kAccounts};
  const std::vector<SubsystemBounds> blocks{{1, 12}, {13, 28}, {29, 43}, {44, kAccounts}};
};

TEST_F(RandomSam, ProductAndSumBothGiveTheMultipliers) {
  const int n = kAccounts;
  const Matrix l = SamLeontief(n, exogenous, generator);
  testing::TestContext t;
  Decomposition d(n);
  ASSERT_TRUE(d.Run(l, blocks, t.context)) << "seed " << kSeed;
  const Matrix m = Inverse(n, l);
  // The order of the factors matters, since matrix products do not commute: M1 has to be the
  // rightmost.
  const Matrix product = PlainProduct(n, n, n, PlainProduct(n, n, n, d.m3, d.m2), d.m1);
  EXPECT_LE(RelativeDifference(n, product, m), 1e-12) << "M3 M2 M1, seed " << kSeed;
  Matrix sum = Identity(n);
  for (const Matrix* part : {&d.a1, &d.a2, &d.a3}) {
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) sum.at(r, c) += part->at(r, c);
    }
  }
  EXPECT_LE(RelativeDifference(n, sum, m), 1e-12) << "I + A1 + A2 + A3, seed " << kSeed;
  // A matrix this well behaved must cause no message at all.
  EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(RandomSam, ExogenousAccountsStayOutsideEveryMultiplier) {
  const int n = kAccounts;
  testing::TestContext t;
  Decomposition d(n);
  ASSERT_TRUE(d.Run(SamLeontief(n, exogenous, generator), blocks, t.context));
  // For an exogenous account each factor must act as the identity, with 1 on the diagonal, and
  // each additive part must contribute nothing, so its diagonal is 0 as well.
  const struct {
    const char* name;
    const Matrix& matrix;
    double diagonal;
  } results[] = {{"M1", d.m1, 1}, {"M2", d.m2, 1}, {"M3", d.m3, 1},
                 {"A1", d.a1, 0}, {"A2", d.a2, 0}, {"A3", d.a3, 0}};
  for (const auto& result : results) {
    for (int e : exogenous) {
      for (int i = 1; i <= n; ++i) {
        const double expected = i == e ? result.diagonal : 0.0;
        EXPECT_NEAR(result.matrix.at(e, i), expected, 1e-15) << result.name << " row " << e;
        EXPECT_NEAR(result.matrix.at(i, e), expected, 1e-15) << result.name << " column " << e;
      }
    }
  }
}

TEST_F(RandomSam, TwoSubsystemsInvertTheirOwnBlocks) {
  const int n = kAccounts;
  const int split = 25;
  const Matrix l = SamLeontief(n, exogenous, generator);
  testing::TestContext t;
  Decomposition d(n);
  ASSERT_TRUE(d.Run(l, {{1, split - 1}, {split, n}}, t.context));
  const SubsystemBounds halves[] = {{1, split - 1}, {split, n}};
  for (const SubsystemBounds& own : halves) {
    const int order = own.last - own.first + 1;
    Matrix block(order, order);
    for (int r = 1; r <= order; ++r) {
      // Maps the block's cells, counted from 1, to those of L: in the second half, which starts at
      // 25, row 1 is row 25 and row 36 is row 60.
      for (int c = 1; c <= order; ++c) block.at(r, c) = l.at(own.first + r - 1, own.first + c - 1);
    }
    const Matrix inverse = Inverse(order, block);
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) {
        const bool rowInside = r >= own.first && r <= own.last;
        const bool columnInside = c >= own.first && c <= own.last;
        if (rowInside && columnInside) {
          // Compared exactly, not within a tolerance: the block inside M1 must come out as if it
          // had been inverted alone.
          EXPECT_EQ(d.m1.at(r, c), inverse.at(r - own.first + 1, c - own.first + 1))
              << "M1 " << r << "," << c;
          EXPECT_EQ(d.ao.at(r, c), 0.0) << "Ao " << r << "," << c;
          EXPECT_EQ(d.aStar.at(r, c), 0.0) << "A* " << r << "," << c;
        } else if (rowInside) {
          EXPECT_EQ(d.m1.at(r, c), 0.0) << "M1 " << r << "," << c;
          // Off the diagonal L holds -A, so the sign turns back: -0.02 in L is 0.02 in Ao. Rows
          // outside this block are checked when the other half is the own one.
          EXPECT_EQ(d.ao.at(r, c), -l.at(r, c)) << "Ao " << r << "," << c;
        }
      }
    }
  }
}

TEST_F(RandomSam, NoPaymentsBetweenSubsystemsLeaveOnlyDirectMultipliers) {
  const int n = kAccounts;
  Matrix l = SamLeontief(n, exogenous, generator);
  for (const SubsystemBounds& own : blocks) {
    for (int r = own.first; r <= own.last; ++r) {
      for (int c = 1; c <= n; ++c) {
        // Only cells off the diagonal are cleared, so this sets A to 0 between blocks. Ao and the
        // open loop powers then vanish, which leaves M2 and M3 as exact identities.
        if (c < own.first || c > own.last) l.at(r, c) = 0;
      }
    }
  }
  testing::TestContext t;
  Decomposition d(n);
  ASSERT_TRUE(d.Run(l, blocks, t.context));
  EXPECT_EQ(CellsDiffering(n, d.m2, Identity(n)), 0);
  EXPECT_EQ(CellsDiffering(n, d.m3, Identity(n)), 0);
  EXPECT_EQ(CellsDiffering(n, d.a2, Matrix(n, n)), 0);
  EXPECT_EQ(CellsDiffering(n, d.a3, Matrix(n, n)), 0);
  // The full inversion may round differently from one done block by block, hence a small tolerance
  // here and exact checks above.
  EXPECT_LE(RelativeDifference(n, d.m1, Inverse(n, l)), 1e-14);
}

TEST_F(RandomSam, ASingularBlockEndsTheDecompositionWithTheInversionsMessage) {
  const int n = kAccounts;
  Matrix l = SamLeontief(n, exogenous, generator);
  // Equality over columns 13 to 28 is enough, because only those columns belong to the block that
  // is inverted. Neither row is exogenous.
  for (int c = 13; c <= 28; ++c) l.at(20, c) = l.at(19, c);  // two equal rows in block 2
  testing::TestContext t;
  // The message takes its title from the context's state, so the title must be set before the
  // call.
  t.state.errorTitle = "SAM Model Error";
  Decomposition d(n);
  EXPECT_FALSE(DirectMultipliers(n, l, blocks, d.ao, d.m1, t.context));
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text, "Singular matrix");
  EXPECT_EQ(t.messages.shown[0].title, "SAM Model Error");
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
}

TEST(ClosedLoopMultipliers, FailsWithTheInversionsMessageWhenILessAStar3IsSingular) {
  testing::TestContext t;
  t.state.errorTitle = "SAM Prices Error";
  // With A*3 equal to I, the matrix to invert is all zeros and has no usable pivot.
  Matrix aStar3 = Identity(3);
  Matrix m2(3, 3);
  EXPECT_FALSE(ClosedLoopMultipliers(3, aStar3, m2, t.context));
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text, "Singular matrix");
  EXPECT_EQ(t.messages.shown[0].title, "SAM Prices Error");
}

TEST(SubsystemPartition, MarksStartSubsystemsAtAccountsTwoToN) {
  struct Case {
    int n;
    std::vector<int> marked;  // flags set among the n + 3 given
    std::vector<std::pair<int, int>> bounds;
  };
  const Case cases[] = {
      {0, {}, {}},
      {1, {1}, {{1, 1}}},
      {5, {}, {{1, 5}}},
      {5, {1}, {{1, 5}}},  // account 1 always starts the first
      {5, {2, 5}, {{1, 1}, {2, 4}, {5, 5}}},
      {5, {3, 6, 7}, {{1, 2}, {3, 5}}},  // marks beyond the last account start nothing
      {4, {2, 3, 4}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
  };
  for (const Case& c : cases) {
    bool starts[16] = {};
    for (int m : c.marked) starts[m] = true;
    // The flags run from index 0 to n + 2, with the account number as index. For n = 5, marks 6
    // and 7 are therefore inside the span but past the last account.
    const std::span<const bool> flags(starts, static_cast<size_t>(c.n) + 3);
    std::vector<std::pair<int, int>> actual;
    for (const SubsystemBounds& b : SubsystemPartition(c.n, flags)) {
      actual.emplace_back(b.first, b.last);
    }
    EXPECT_EQ(actual, c.bounds) << "n " << c.n;
  }
}

TEST(SubsystemPartition, AShortSpanOfMarksEndsTheMarking) {
  // The last flag, at index 3, starts the second block; accounts 4 to 8 have no flag and count as
  // unmarked, so that block runs on to 8.
  const bool starts[] = {false, false, false, true};
  const std::vector<SubsystemBounds> blocks = SubsystemPartition(8, starts);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].last, 2);
  EXPECT_EQ(blocks[1].first, 3);
  EXPECT_EQ(blocks[1].last, 8);
}

}  // namespace
}  // namespace corvane
