#include "core/models/linkage_measures.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/numeric/lu_decomposition.h"
#include "tests/support/labeled_table.h"
#include "tests/support/linkage_table.h"
#include "tests/support/test_context.h"
#include "tests/support/test_random.h"

namespace corvane {
namespace {

using testing::LabeledTable;
using testing::LinkageBlocks;
using testing::LinkageHandTable;
using testing::TestContext;

LinkageMeasures Compute(TestContext& t, const LabeledMatrix& table, const IOTableBlocks& q) {
  OrFailure<LinkageMeasures> measures = ComputeLinkageMeasures(t.context, table, q);
  EXPECT_TRUE(measures.ok()) << (measures.ok() ? "" : measures.failure().message);
  return measures.ok() ? measures.value() : LinkageMeasures{};
}

TEST(LinkageMeasuresTest, SolvesTheHandTable) {
  TestContext t;
  const LinkageMeasures m = Compute(t, LinkageHandTable(), LinkageBlocks(2));
  ASSERT_TRUE(m.values.IsAllocated());
  // x = L f = [80, 340/3]; removing Farms leaves Mills at 70 / .9, removing
  // Mills leaves Farms at 30 / .8.
  const double total = 80 + 340.0 / 3;
  const double lost1 = total - 70 / 0.9;
  const double lost2 = total - 30 / 0.8;
  const double expected[2][9] = {
      {13.0 / 6, 62.0 / 27, 13.0 / 12, 124.0 / 114, 0.6, 0.625, 1, lost1, 100 * lost1 / total},
      {11.0 / 6, 52.0 / 27, 11.0 / 12, 104.0 / 114, 0.4, 5.0 / 12, 4, lost2, 100 * lost2 / total}};
  for (int j = 1; j <= 2; ++j) {
    for (int k = 1; k <= 9; ++k) {
      EXPECT_NEAR(m.values.at(j, k), expected[j - 1][k - 1], 1e-12)
          << "sector " << j << ", " << kLinkageColumns[static_cast<size_t>(k - 1)];
    }
  }
  EXPECT_TRUE(m.noInputs.empty());
  EXPECT_TRUE(m.noSales.empty());
}

TEST(LinkageMeasuresTest, ALinkageOfExactlyOneIsNotAboveTheAverage) {
  struct Case {
    double backward, forward;
    int key;
  } const cases[] = {{1.5, 1.5, 1},
                     {1.5, 1.0, 2},
                     {1.0, 1.5, 3},
                     {1.0, 1.0, 4},
                     {std::nextafter(1.0, 2.0), std::nextafter(1.0, 2.0), 1},
                     {0.5, 0.5, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(KeySectorClass(c.backward, c.forward), c.key)
        << "backward " << c.backward << ", forward " << c.forward;
  }
  // Two sectors alike in every way have norms of exactly 1: neither is key.
  TestContext t;
  const LinkageMeasures m =
      Compute(t, LabeledTable({}, {}, {{50, 0, 50}, {0, 50, 50}, {50, 50, 0}}), LinkageBlocks(2));
  for (int j = 1; j <= 2; ++j) {
    EXPECT_EQ(m.values.at(j, kBackwardNorm), 1.0);
    EXPECT_EQ(m.values.at(j, kForwardNorm), 1.0);
    EXPECT_EQ(m.values.at(j, kKeySector), 4);
  }
}

// Sector 3 sells nothing and buys nothing: its B row and A column are 0, so
// it passes nothing on either way and its linkages are those of a sector
// outside the economy.
TEST(LinkageMeasuresTest, ASectorWithoutTotalsPassesNothingOn) {
  TestContext t;
  const LabeledMatrix table =
      LabeledTable({}, {}, {{10, 20, 0, 70}, {30, 10, 0, 60}, {0, 0, 0, 0}, {60, 70, 0, 0}});
  const LinkageMeasures m = Compute(t, table, LinkageBlocks(3));
  EXPECT_EQ(m.noInputs, std::vector<int>{3});
  EXPECT_EQ(m.noSales, std::vector<int>{3});
  EXPECT_DOUBLE_EQ(m.values.at(3, kBackward), 1);
  EXPECT_DOUBLE_EQ(m.values.at(3, kForward), 1);
  EXPECT_EQ(m.values.at(3, kDirectBackward), 0);
  EXPECT_EQ(m.values.at(3, kDirectForward), 0);
  EXPECT_EQ(m.values.at(3, kExtraction), 0);
}

TEST(LinkageMeasuresTest, RefusesASingularSystem) {
  TestContext t;
  // Sector 1 uses its whole output as its own input: I - A is singular.
  const LabeledMatrix table = LabeledTable({}, {}, {{10, 0, 5}, {0, 10, 5}, {0, 5, 0}});
  const OrFailure<LinkageMeasures> m = ComputeLinkageMeasures(t.context, table, LinkageBlocks(2));
  ASSERT_FALSE(m.ok());
  EXPECT_EQ(m.failure().message, "The Leontief matrix (I - A) is singular.");
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text, m.failure().message);
}

// The closed form of extraction against its definition: each sector's row
// and column removed from A and its entry from f, and the rest solved anew.
TEST(LinkageMeasuresTest, ExtractionAgreesWithSolvingTheReducedTable) {
  testing::TestRandom random;
  std::uniform_real_distribution<double> flow(0, 10);
  const int n = 6;
  std::vector<std::vector<double>> values(n + 2, std::vector<double>(n + 2, 0));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) values[i][j] = flow(random);
    values[i][n] = 5 * flow(random);
    values[i][n + 1] = 5 * flow(random);
    values[n][i] = 40 + 5 * flow(random);
  }
  const LabeledMatrix table = LabeledTable({}, {}, values);
  TestContext t;
  const LinkageMeasures m = Compute(t, table, LinkageBlocks(n, 2));
  std::vector<double> columnTotal(n, 0), f(n);
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i <= n; ++i) columnTotal[j] += values[i][j];
  }
  for (int i = 0; i < n; ++i) f[i] = values[i][n] + values[i][n + 1];
  // The total output of the sectors other than `k` (none when k is 0).
  const auto outputsWithout = [&](int k) {
    const int size = k == 0 ? n : n - 1;
    Matrix b(size, size);
    Matrix rhs(size, 1);
    for (int i = 1, r = 1; i <= n; ++i) {
      if (i == k) continue;
      for (int j = 1, c = 1; j <= n; ++j) {
        if (j == k) continue;
        b.at(r, c++) = (i == j ? 1 : 0) - values[i - 1][j - 1] / columnTotal[j - 1];
      }
      rhs.at(r++, 1) = f[i - 1];
    }
    EXPECT_TRUE(Factorise(size, b));
    EXPECT_TRUE(Solve(size, 1, rhs, b, t.context));
    double total = 0;
    for (int r = 1; r <= size; ++r) total += rhs.at(r, 1);
    return total;
  };
  const double all = outputsWithout(0);
  for (int k = 1; k <= n; ++k) {
    const double lost = all - outputsWithout(k);
    EXPECT_NEAR(m.values.at(k, kExtraction), lost, 1e-9 * all) << "sector " << k;
    EXPECT_NEAR(m.values.at(k, kExtractionShare), 100 * lost / all, 1e-9) << "sector " << k;
  }
}

}  // namespace
}  // namespace corvane
