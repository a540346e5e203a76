/*
 * Tests the factorisation of a square matrix into triangular factors, the solving of equations
 * with them, and the inversion of a matrix. Factorise overwrites its matrix and keeps the pivot
 * rows and the sign in column 0, and Solve reads the factors in that form. Expected results come
 * from small systems worked by hand, from products of random matrices, and from a plain
 * elimination that serves as reference. Running out of memory is tried in a child process.
 */
#include "core/numeric/lu_decomposition.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/values/labeled_matrix.h"
#include "tests/core/numeric/numeric_fixtures.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::MatrixOf;
using testing::PlainProduct;
using testing::RandomMatrix;

// Compares only the data cells 1..n, so the pivot rows and the sign in column 0 need checks of
// their own.
double LargestDifference(int n, const Matrix& a, const Matrix& b) {
  double largest = 0;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) largest = std::max(largest, std::fabs(a.at(r, c) - b.at(r, c)));
  }
  return largest;
}

Matrix Identity(int n) {
  Matrix m(n, n);
  for (int i = 1; i <= n; ++i) m.at(i, i) = 1;
  return m;
}

// Gaussian elimination exactly as documented for Factorise, one column at a
// time: the oracle for the stored form of the factors at sizes where the
// fast factorisation works in blocks.
bool DocumentedFactorise(int n, Matrix& a) {
  double sign = 1;
  for (int i = 1; i <= n - 1; ++i) {
    int p = i;
    for (int j = i + 1; j <= n; ++j) {
      // The strict comparison keeps the upper row when magnitudes are equal.
      if (std::fabs(a.at(j, i)) > std::fabs(a.at(p, i))) p = j;
    }
    a.at(i, 0) = p;
    const double pivot = a.at(p, i);
    // Only column i is exchanged here, and the later columns in the loop below; multipliers left
    // of column i stay where their own step put them.
    if (p != i) {
      std::swap(a.at(i, i), a.at(p, i));
      sign = -sign;
    }
    if (pivot == 0) return false;
    // Multipliers are stored negated, so the update below adds: a 2 under the pivot 4 becomes
    // -0.5.
    for (int j = i + 1; j <= n; ++j) a.at(j, i) = (-a.at(j, i)) * (1 / pivot);
    for (int j = i + 1; j <= n; ++j) {
      // Read before the exchange, because this is the value that moves up into pivot row i.
      const double d = a.at(p, j);
      if (p != i) std::swap(a.at(i, j), a.at(p, j));
      if (d != 0) {
        for (int k = i + 1; k <= n; ++k) a.at(k, j) += d * a.at(k, i);
      }
    }
  }
  // The last row has no pivot choice to record, so its place in column 0 holds the sign, which
  // flipped with each row exchange.
  a.at(n, 0) = sign;
  return a.at(n, n) != 0;
}

TEST(Factorise, OneByOneSolvesByItsOnlyPivot) {
  testing::TestContext t;
  Matrix a = MatrixOf({{4}});
  ASSERT_TRUE(Factorise(1, a));
  EXPECT_EQ(a.at(1, 0), 1);  // the sign
  Matrix b = MatrixOf({{2}});
  ASSERT_TRUE(Solve(1, 1, b, a, t.context));
  EXPECT_EQ(b.at(1, 1), 0.5);
}

// The zero pivots come out exactly: in {{1, 2}, {2, 4}} row 2 moves up and 2 - 0.5 x 4 = 0 is
// left. A zero column or row stays zero under the elimination, at any size.
TEST(Factorise, FailsOnAnyZeroPivotIncludingTheLast) {
  std::mt19937_64 generator(7);
  Matrix middleColumnZero = RandomMatrix(40, 40, generator);
  for (int r = 1; r <= 40; ++r) middleColumnZero.at(r, 25) = 0;
  Matrix lastRowZero = RandomMatrix(40, 40, generator);
  for (int c = 1; c <= 40; ++c) lastRowZero.at(40, c) = 0;
  const std::vector<std::pair<std::string, Matrix>> cases = {
      {"one by one zero", MatrixOf({{0}})},
      {"last pivot exactly zero", MatrixOf({{1, 2}, {2, 4}})},
      {"zero first column", MatrixOf({{0, 1}, {0, 2}})},
      {"zero column inside a large matrix", middleColumnZero},
      {"zero row inside a large matrix", lastRowZero},
  };
  for (auto [name, a] : cases) {
    EXPECT_FALSE(Factorise(a.rows(), a)) << name;
  }
  Matrix unallocated;
  EXPECT_THROW(Factorise(1, unallocated), std::out_of_range);
}

TEST(Factorise, TakesTheStrictlyLargerPivotAndKeepsTheUpperRowOnATie) {
  struct Case {
    Matrix a;
    double pivotRow;
    double sign;
  };
  std::vector<Case> cases = {
      {MatrixOf({{1, 2}, {2, 5}}), 2, -1},  // 2 > 1: the lower row
      {MatrixOf({{2, 1}, {-2, 3}}), 1, 1},  // equal magnitudes: the upper row
      {MatrixOf({{-3, 1}, {3, 3}}), 1, 1},  // equal magnitudes of opposite signs
      {MatrixOf({{0, 1}, {1, 0}}), 2, -1},
  };
  for (Case& c : cases) {
    ASSERT_TRUE(Factorise(2, c.a));
    EXPECT_EQ(c.a.at(1, 0), c.pivotRow);
    EXPECT_EQ(c.a.at(2, 0), c.sign);
  }
}

TEST(Factorise, StoresUAndReversedMultipliersInTheOrderOfTheirStep) {
  // Step 1 takes row 3, step 2 takes row 3 again: the multipliers of column
  // 1 stay in the row order of step 1.
  Matrix a = MatrixOf({{1, 2, 3}, {2, 1, 1}, {4, 2, 6}});
  // Step 1 leaves (0, -2) and (1.5, 1.5) below the pivot 4, so step 2 exchanges rows 2 and 3.
  // Moving the multipliers along would put -0.25 above -0.5 in column 1. Two exchanges bring the
  // sign back to 1.
  ASSERT_TRUE(Factorise(3, a));
  const Matrix expected = MatrixOf({{4, 2, 6}, {-0.5, 1.5, 1.5}, {-0.25, 0, -2}});
  EXPECT_EQ(LargestDifference(3, a, expected), 0);
  EXPECT_EQ(a.at(1, 0), 3);
  EXPECT_EQ(a.at(2, 0), 3);
  EXPECT_EQ(a.at(3, 0), 1);
  EXPECT_EQ(a.at(0, 0), 0);  // row 0 untouched
  EXPECT_EQ(a.at(0, 2), 0);
}

TEST(Factorise, LargeFactorsHaveTheDocumentedForm) {
  for (int n : {17, 40, 131}) {
    std::mt19937_64 generator(static_cast<uint64_t>(n));
    Matrix fast = RandomMatrix(n, n, generator);
    Matrix documented = fast;
    ASSERT_TRUE(Factorise(n, fast));
    ASSERT_TRUE(DocumentedFactorise(n, documented));
    for (int r = 1; r <= n; ++r) {
      // Pivot rows must agree exactly, since another choice would give quite different factors; in
      // row n this compares the sign.
      ASSERT_EQ(fast.at(r, 0), documented.at(r, 0)) << "n " << n << " row " << r;
    }
    EXPECT_LT(LargestDifference(n, fast, documented), 1e-11) << "n " << n;
  }
}

// The factors come from the reference elimination, so this tests Solve apart from Factorise. The
// right-hand sides are built from a known x, which the solution has to give back.
TEST(Solve, SolvesManyRightHandSidesWithDocumentedFactors) {
  testing::TestContext t;
  for (int n : {1, 2, 5, 40, 150}) {
    std::mt19937_64 generator(static_cast<uint64_t>(100 + n));
    const Matrix a = RandomMatrix(n, n, generator);
    const Matrix x = RandomMatrix(n, 7, generator);
    Matrix b = PlainProduct(n, n, 7, a, x);
    Matrix factors = a;
    ASSERT_TRUE(DocumentedFactorise(n, factors));
    ASSERT_TRUE(Solve(n, 7, b, factors, t.context));
    double largest = 0;
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= 7; ++c) largest = std::max(largest, std::fabs(b.at(r, c) - x.at(r, c)));
    }
    EXPECT_LT(largest, 1e-10) << "n " << n;
  }
}

TEST(Solve, SolvesRightHandSidesBesideTheCoefficientsInTheWorkspace) {
  testing::TestContext t;
  LabeledMatrix workspace(2, 3);  // 2x + y = 5, x + 3y = 10
  const double cells[2][3] = {{2, 1, 5}, {1, 3, 10}};
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 3; ++c) workspace.at(r, c) = cells[r - 1][c - 1];
  }
  const MatrixView all = ViewOf(workspace);
  ASSERT_TRUE(Factorise(2, all));
  // Starting at cell (0, 2) makes workspace column 3 the view's column 1, and the shared stride
  // keeps the rows aligned. The view's column 0 lies on column 2 of the factors, so Solve must not
  // write there.
  const MatrixView rightHandSides(&all.at(0, 2), 2, 1, all.stride());
  ASSERT_TRUE(Solve(2, 1, rightHandSides, all, t.context));
  EXPECT_EQ(workspace.at(1, 3), 1);
  EXPECT_EQ(workspace.at(2, 3), 3);
}

TEST(Solve, ZeroRightHandSideGivesZeroSolutionAndOtherColumnsStay) {
  testing::TestContext t;
  Matrix a = MatrixOf({{2, 1, 0}, {1, 3, 1}, {0, 1, 4}});
  ASSERT_TRUE(Factorise(3, a));
  Matrix b(3, 3);
  b.at(2, 3) = 9;  // a column beyond the m in use
  b.at(0, 1) = 5;  // row 0 is no equation
  ASSERT_TRUE(Solve(3, 2, b, a, t.context));
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(b.at(r, 1), 0);
    EXPECT_EQ(b.at(r, 2), 0);
  }
  EXPECT_EQ(b.at(2, 3), 9);
  EXPECT_EQ(b.at(0, 1), 5);
}

// This message carries a fixed title and no icon, not the title set in the state, and b must come
// back unchanged.
TEST(Solve, RefusesRightHandSidesWithFewerRowsThanEquations) {
  testing::TestContext t;
  t.state.errorTitle = "SAM Model Error";
  Matrix a = MatrixOf({{2, 1, 0}, {1, 3, 1}, {0, 1, 4}});
  ASSERT_TRUE(Factorise(3, a));
  Matrix b = MatrixOf({{1}, {2}});
  EXPECT_FALSE(Solve(3, 1, b, a, t.context));
  ASSERT_EQ(t.messages.shown.size(), 1u);
  const Message& shown = t.messages.shown[0];
  EXPECT_EQ(shown.text, "Error in the Solve function.\rFewer coefficient rows than equations.");
  EXPECT_EQ(shown.title, "Corvane");
  EXPECT_EQ(shown.icon, MessageIcon::None);
  EXPECT_EQ(shown.buttons, MessageButtons::Ok);
  EXPECT_EQ(b.at(1, 1), 1);
  EXPECT_EQ(b.at(2, 1), 2);
}

// Unusable factors throw instead of showing a message, and b must still hold its first value
// afterwards.
TEST(Solve, RefusesAMatrixThatHoldsNoFactors) {
  testing::TestContext t;
  Matrix b = MatrixOf({{1}, {2}});
  Matrix pivotOutside = MatrixOf({{2, 1}, {1, 3}});
  pivotOutside.at(1, 0) = 7;  // no row of a 2 x 2 system
  EXPECT_THROW(Solve(2, 1, b, pivotOutside, t.context), std::invalid_argument);
  Matrix failed = MatrixOf({{1, 2}, {2, 4}});
  ASSERT_FALSE(Factorise(2, failed));
  failed.at(1, 0) = 2;  // even with a pivot row in place, U has a zero pivot
  EXPECT_THROW(Solve(2, 1, b, failed, t.context), std::invalid_argument);
  EXPECT_EQ(b.at(1, 1), 1);
}

// x starts without cells and gets its size from Invert, while a ends up holding its factors: pivot
// row 2 for the one exchange, and the sign -1.
TEST(Invert, SwapMatrixIsItsOwnInverse) {
  testing::TestContext t;
  Matrix a = MatrixOf({{0, 1}, {1, 0}});
  Matrix x;
  ASSERT_TRUE(Invert(2, a, x, t.context));
  EXPECT_EQ(LargestDifference(2, x, MatrixOf({{0, 1}, {1, 0}})), 0);
  EXPECT_EQ(a.at(1, 0), 2);
  EXPECT_EQ(a.at(2, 0), -1);
  EXPECT_TRUE(t.messages.shown.empty());
}

TEST(Invert, IdentityGivesIdentityAndPositiveSign) {
  testing::TestContext t;
  for (int n : {1, 3, 100}) {
    Matrix a = Identity(n);
    Matrix x = MatrixOf({{5}});  // whatever X held is replaced
    ASSERT_TRUE(Invert(n, a, x, t.context));
    ASSERT_EQ(x.rows(), n);
    EXPECT_EQ(LargestDifference(n, x, Identity(n)), 0);
    EXPECT_EQ(a.at(n, 0), 1);
  }
}

TEST(Invert, ReportsASingularMatrixWithTheDialogTitle) {
  testing::TestContext t;
  t.state.errorTitle = "Price Model Error";
  Matrix a = MatrixOf({{1, 2}, {2, 4}});
  Matrix x;
  EXPECT_FALSE(Invert(2, a, x, t.context));
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text, "Singular matrix");
  EXPECT_EQ(t.messages.shown[0].title, "Price Model Error");
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
}

#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature, where GCC defines a macro. The question needs an #if of its
// own, because a compiler without __has_feature could not parse it in the line above.
#define CORVANE_ADDRESS_SANITIZER 1
#endif
#endif

// The address space in use now, in bytes.
rlim_t AddressSpaceInUse() {
  // The first number in statm is the total size of the process in pages.
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Runs in a child process whose address space is capped a little above what
// it holds, so that the inverse cannot be allocated.
int InvertWithoutMemory() {
  // The result becomes the exit code of the child: 0 when Invert behaved as wanted, 1 when it did
  // not, 2 when the cap could not be set.
  testing::TestContext t;
  t.state.errorTitle = "SAM Model Error";
  const int n = 2000;
  Matrix a(n, n);
  // A diagonal of 2 makes the matrix invertible, so it cannot be refused as singular.
  for (int i = 1; i <= n; ++i) a.at(i, i) = 2;
  // A mark where the factorisation would store its first pivot row; finding it unchanged shows
  // that the failure came before a was overwritten.
  a.at(1, 0) = 0.5;
  // Invert has to clear this even when it fails.
  t.progress.busy = true;
  // Measured once a is in place. The inverse needs 2000 x 2000 x 8 bytes, 32 million, against
  // about 8 million left.
  const rlimit cap{AddressSpaceInUse() + (8 << 20), RLIM_INFINITY};
  if (setrlimit(RLIMIT_AS, &cap) != 0) return 2;
  Matrix x;
  const bool inverted = Invert(n, a, x, t.context);
  const bool reported =
      t.messages.shown.size() == 1 &&
      t.messages.shown[0].text == "The problem is too large for the available memory." &&
      t.messages.shown[0].title == "SAM Model Error" &&
      t.messages.shown[0].icon == MessageIcon::Error;
  const bool untouched = a.at(1, 1) == 2 && a.at(1, 0) == 0.5 && a.at(n, n) == 2;
  return !inverted && reported && untouched && !t.progress.busy ? 0 : 1;
}

TEST(InvertDeathTest, ReportsWantOfMemoryAndLeavesTheMatrixAlone) {
#ifdef CORVANE_ADDRESS_SANITIZER
  GTEST_SKIP() << "the address sanitizer needs more address space than the cap allows";
#else
  // The cap holds only in the child process, so the other tests keep their memory.
  EXPECT_EXIT(std::exit(InvertWithoutMemory()), ::testing::ExitedWithCode(0), "");
#endif
}

TEST(Invert, InverseTimesMatrixIsIdentityAtBlockedSizes) {
  testing::TestContext t;
  for (int n : {2, 16, 17, 65, 200}) {
    std::mt19937_64 generator(static_cast<uint64_t>(300 + n));
    const Matrix original = RandomMatrix(n, n, generator);
    // Invert overwrites a with its factors, so the product below needs the untouched original.
    Matrix a = original;
    Matrix x;
    ASSERT_TRUE(Invert(n, a, x, t.context));
    EXPECT_LT(LargestDifference(n, PlainProduct(n, n, n, original, x), Identity(n)), 1e-10)
        << "n " << n;
  }
}

// A target view may hold anything, and only its data cells are its to
// write: the inverse there is the one a fresh matrix gets, bit for bit, and
// the cells around the data stay as they were.
TEST(Invert, IntoAViewReplacesWhatItHeldAndKeepsItsBorder) {
  testing::TestContext t;
  for (int n : {1, 3, 64, 65, 130}) {
    std::mt19937_64 generator(static_cast<uint64_t>(700 + n));
    const Matrix original = RandomMatrix(n, n, generator);
    Matrix a = original;
    Matrix fresh;
    ASSERT_TRUE(Invert(n, a, fresh, t.context));
    Matrix target(n, n);
    // Rows and columns 0 and n + 1 are the border. NaN spreads through arithmetic, so an old cell
    // used in the inversion would spoil the result.
    for (int r = 0; r <= n + 1; ++r) {
      for (int c = 0; c <= n + 1; ++c) target.at(r, c) = std::nan("");
    }
    Matrix b = original;
    ASSERT_TRUE(Invert(n, b, target.view(), t.context));
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) ASSERT_EQ(target.at(r, c), fresh.at(r, c)) << "n " << n;
    }
    for (int i = 0; i <= n + 1; ++i) {
      for (const double border :
           {target.at(0, i), target.at(n + 1, i), target.at(i, 0), target.at(i, n + 1)}) {
        EXPECT_TRUE(std::isnan(border)) << "n " << n;
      }
    }
  }
}

// A realistic input-output table: non-negative coefficients whose column
// sums lie near 0.5, so I - A is well conditioned as real tables are.
TEST(Invert, LeontiefInverseOfAnOrder500TableIsAccurate) {
  testing::TestContext t;
  const uint64_t seed = 20240611;
  // Names the seed in the output of a failure, so that the same table can be built again.
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937_64 generator(seed);
  const int n = 500;
  Matrix coefficients = RandomMatrix(n, n, generator, 0.0, 1.0);
  std::uniform_real_distribution<double> columnSum(0.45, 0.55);
  for (int c = 1; c <= n; ++c) {
    double total = 0;
    for (int r = 1; r <= n; ++r) total += coefficients.at(r, c);
    // Brings the column to a sum between 0.45 and 0.55; a sum below 1 makes I - A strictly
    // dominant by columns and therefore invertible.
    const double scale = columnSum(generator) / total;
    for (int r = 1; r <= n; ++r) coefficients.at(r, c) *= scale;
  }
  Matrix leontief(n, n);
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) leontief.at(r, c) = (r == c ? 1.0 : 0.0) - coefficients.at(r, c);
  }
  Matrix factors = leontief;
  Matrix inverse;
  ASSERT_TRUE(Invert(n, factors, inverse, t.context));
  EXPECT_LT(LargestDifference(n, PlainProduct(n, n, n, leontief, inverse), Identity(n)), 1e-12);
}

}  // namespace
}  // namespace corvane
