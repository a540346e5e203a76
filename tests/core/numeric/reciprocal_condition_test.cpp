/*
 * Checks the estimated reciprocal condition number and what is done with it. Factorise refuses a
 * matrix whose figure is too small, and accepts a poor one with a warning. Warnings go to the
 * innermost ConditionWarnings scope alive at the time, so a test opens a scope before the call it
 * observes.
 */
#include "core/numeric/reciprocal_condition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numeric/condition_warnings.h"
#include "core/numeric/lu_decomposition.h"
#include "tests/core/numeric/numeric_fixtures.h"

namespace corvane {
namespace {

using testing::MatrixOf;

// [[1, 1], [1, 1 + e]]: its inverse is [[1 + e, -1], [-1, 1]] / e, so its
// reciprocal condition number in the 1-norm is e / (2 + e)^2.
Matrix NearlyDependent(double e) { return MatrixOf({{1, 1}, {1, 1 + e}}); }

double EstimateOf(Matrix a) {
  BlockedLu lu(a.view(), a.rows());
  // The figure needs the norm of the matrix itself, so it is taken before Factor replaces the
  // matrix with its factors.
  const double norm = OneNorm(lu);
  EXPECT_TRUE(lu.Factor());
  return ReciprocalCondition(lu, norm);
}

TEST(ReciprocalCondition, EstimatesTheExactFigureOfSmallMatrices) {
  struct Case {
    Matrix a;
    double exact;
  };
  // For [[0, 2], [3, 0]] the 1-norm is 3 and that of the inverse 1/2, giving 1 / 1.5 = 2/3. The
  // diagonal matrix gives 1 / (2 * 1e6) = 5e-7.
  const Case cases[] = {
      {MatrixOf({{4}}), 1},
      {MatrixOf({{0, 2}, {3, 0}}), 2.0 / 3},  // pivoting must not enter
      {NearlyDependent(1e-3), 1e-3 / (2.001 * 2.001)},
      {NearlyDependent(1e-9), 1e-9 / 4},
      {MatrixOf({{2, 0, 0}, {0, 1, 0}, {0, 0, 1e-6}}), 5e-7},
  };
  for (const Case& c : cases) {
    // dgecon's estimate is exact on these; allow for rounding only.
    EXPECT_NEAR(EstimateOf(c.a), c.exact, 1e-6 * c.exact) << c.a.rows();
  }
}

TEST(Factorise, RefusesANearlySingularMatrixAndWarnsOfAPoorlyConditionedOne) {
  struct Case {
    const char* what;
    Matrix a;
    bool factorised;
    std::vector<std::string> warnings;
  };
  const std::string poor =
      "The matrix is nearly singular (reciprocal condition number 2.5e-10): the results may be "
      "inaccurate.";
  // NearlyDependent(e) has a figure of about e / 4: 2.5e-4 passes silently, 2.5e-10 warns and
  // 2.5e-14 is refused. In the last case .1 + .2 is slightly more than .3 in doubles, so the
  // determinant is tiny instead of 0.
  const Case cases[] = {
      {"well conditioned", NearlyDependent(1e-3), true, {}},
      {"poorly conditioned", NearlyDependent(1e-9), true, {poor}},
      {"below the singular limit", NearlyDependent(1e-13), false, {}},
      // Rounding leaves pivots of about 1e-16 where exact arithmetic gives zero.
      {"singular but for rounding",
       MatrixOf({{.1, .2, .3}, {.4, .5, .6}, {.7, .8, .9}}),
       false,
       {}},
      {"closed two-sector loop", MatrixOf({{.3, -.3}, {-(.1 + .2), .3}}), false, {}},
  };
  for (const Case& c : cases) {
    ConditionWarnings scope;
    Matrix a = c.a;
    EXPECT_EQ(Factorise(a.rows(), a.view()), c.factorised) << c.what;
    EXPECT_EQ(scope.Lines(), c.warnings) << c.what;
  }
}

TEST(ConditionWarnings, TheInnermostScopeCollectsEachWarningOnce) {
  ConditionWarnings outer;
  {
    ConditionWarnings inner;
    WarnOfPoorCondition(3e-9);
    WarnOfPoorCondition(3e-9);
    WarnOfPoorCondition(2e-11);
    const std::vector<std::string> expected = {PoorConditionText(3e-9), PoorConditionText(2e-11)};
    EXPECT_EQ(inner.Lines(), expected);
    EXPECT_EQ(CurrentConditionWarnings(), expected);
  }
  // The inner scope's warnings ended with it and were not passed on to the outer one.
  EXPECT_TRUE(outer.Lines().empty());
  EXPECT_TRUE(CurrentConditionWarnings().empty());
}

}  // namespace
}  // namespace corvane
