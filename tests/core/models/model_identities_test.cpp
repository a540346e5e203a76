// Each model's defining identity, checked on a seeded table of about 50
// accounts with the result read back from the file the run wrote.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/matrix_files/matrix_reader.h"
#include "core/models/io_prices.h"
#include "core/models/sam_model.h"
#include "tests/support/sam_table.h"
#include "tests/support/synthetic_table.h"
#include "tests/support/test_context.h"
#include "tests/support/test_random.h"

namespace corvane {
namespace {

using testing::SyntheticTable;
using testing::SyntheticTableShape;
using testing::TempFolder;
using testing::TestContext;

// 5 regions of 10 sectors: 50 sectors, then wages and operating surplus.
constexpr int kSectors = 50;
SyntheticTableShape ShapeFrom(testing::TestRandom& random) { return {5, 10, random.seed()}; }

// I - A over accounts 1..n, A[i][j] the share of flow i in the total of
// column j over rows 1..k; with `transposed` its transpose.
Matrix LeontiefOf(const LabeledMatrix& t, int k, int n, bool transposed) {
  Matrix b(n, n);
  for (int j = 1; j <= n; ++j) {
    double total = 0;
    for (int i = 1; i <= k; ++i) total += t.at(i, j);
    for (int i = 1; i <= n; ++i) {
      const double entry = (i == j ? 1 : 0) - t.at(i, j) / total;
      (transposed ? b.at(j, i) : b.at(i, j)) = entry;
    }
  }
  return b;
}

// The largest entry of B M - I.
double IdentityGap(const Matrix& b, const LabeledMatrix& m, int n) {
  double gap = 0;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      double sum = 0;
      for (int k = 1; k <= n; ++k) sum += b.at(i, k) * m.at(k, j);
      gap = std::max(gap, std::abs(sum - (i == j ? 1 : 0)));
    }
  }
  return gap;
}

class ModelIdentitiesTest : public ::testing::Test {
 protected:
  ModelIdentitiesTest() {
    t.state.errorTitle = "Model Error";
    t.state.multipliersOnly = true;
    t.state.outputOptions = {false, true, false, false, folder.File("MULT.txt")};
  }

  LabeledMatrix Saved(int n) {
    LabeledMatrix saved(n, n);
    TestContext reader;
    reader.state.inputFileLists[0].names[0] = folder.File("MULT.txt");
    reader.state.inputFileLists[0].last = 0;
    EXPECT_TRUE(ReadMatrix(reader.context, reader.state.inputFileLists[0], saved).ok());
    return saved;
  }

  TempFolder folder;
  TestContext t;
};

TEST_F(ModelIdentitiesTest, SamMultipliersInvertTheLeontiefMatrix) {
  // Households (account 51) are endogenous; capital and the rest of the
  // world (52) exogenous, so its row and column of I - A are a unit's.
  testing::TestRandom random;
  LabeledMatrix sam = SyntheticTable(ShapeFrom(random));
  const int n = kSectors + 2;
  ASSERT_TRUE(RunSamModel(t.context, sam, testing::SamTableRequest(n, {n}, {n + 1})).ok())
      << ::testing::PrintToString(t.messages.Texts());
  Matrix b = LeontiefOf(sam, n, n, false);
  for (int k = 1; k <= n; ++k) b.at(n, k) = b.at(k, n) = k == n ? 1 : 0;
  EXPECT_LT(IdentityGap(b, Saved(n), n), 1e-9);
}

TEST_F(ModelIdentitiesTest, IOPriceMultipliersInvertTheTransposedLeontiefMatrix) {
  testing::TestRandom random;
  LabeledMatrix table = SyntheticTable(ShapeFrom(random));
  // A price column beside the demands: both primary inputs priced at 1.
  LabeledMatrix priced(table.rows(), table.columns() + 1);
  for (int r = 1; r <= table.rows(); ++r) {
    for (int c = 1; c <= table.columns(); ++c) priced.at(r, c) = table.at(r, c);
  }
  const int p = table.columns() + 1;
  priced.at(kSectors + 1, p) = priced.at(kSectors + 2, p) = 1;
  IOPricesRequest q;
  q.s1 = 1, q.s2 = kSectors, q.f1 = kSectors + 1, q.f2 = kSectors + 3;
  q.e1 = kSectors + 1, q.e2 = kSectors + 2, q.p = p;
  ASSERT_TRUE(RunPriceModel(t.context, priced, q).ok())
      << ::testing::PrintToString(t.messages.Texts());
  const Matrix b = LeontiefOf(priced, kSectors + 2, kSectors, true);
  EXPECT_LT(IdentityGap(b, Saved(kSectors), kSectors), 1e-9);
}

}  // namespace
}  // namespace corvane
