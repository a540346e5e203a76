#include "core/numeric/lu_decomposition.h"

#include <algorithm>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/numeric/blocked_lu.h"
#include "core/numeric/condition_warnings.h"
#include "core/numeric/numeric_threads.h"
#include "core/numeric/parallel_blas.h"
#include "core/numeric/reciprocal_condition.h"

namespace corvane {
namespace {

const std::string kProgramTitle = "Corvane";
const std::string kMemoryMessage = "The problem is too large for the available memory.";

// Width of the column blocks in which the inverse of L is built: wide
// enough for the triangular solves to run at full speed, narrow enough that
// the zeros above each block's diagonal are skipped.
constexpr int kInverseBlock = 64;

void ReportFailure(RunContext& context, const std::string& text, MessageIcon icon) {
  context.Show(text, icon);
}

// Applies the row interchanges of the factorisation, in step order, to
// columns 1..m of B.
void InterchangeRightHandSides(MatrixView b, int m, const std::vector<int>& pivots) {
  for (size_t step = 0; step < pivots.size(); ++step) {
    const int row = static_cast<int>(step) + 1;
    const int other = pivots[step] + 1;
    if (other != row) std::swap_ranges(&b.at(row, 1), &b.at(row, 1) + m, &b.at(other, 1));
  }
}

void SolveUpper(int n, int m, const double* upper, std::ptrdiff_t lead, MatrixView b) {
  ParallelTriangularSolve(CblasUpper, CblasNonUnit, n, m, upper, lead, &b.at(1, 1), b.stride());
}

void ReportWantOfMemory(RunContext& context) {
  context.progress.SetBusy(false);
  ReportFailure(context, kMemoryMessage, MessageIcon::Error);
}

// Factorises and judges the factors: a matrix whose reciprocal condition
// number is below kSingularCondition is refused as singular, since its
// solution would be noise reported as an answer (a pivot rounded to 1e-16
// instead of zero gave multipliers of 1e15); one below kPoorCondition
// passes with a warning to the run.
bool FactorSoundly(BlockedLu& lu) {
  const double norm = OneNorm(lu);
  if (!lu.Factor()) return false;
  const double reciprocal = ReciprocalCondition(lu, norm);
  if (reciprocal < kSingularCondition) return false;
  if (reciprocal < kPoorCondition) WarnOfPoorCondition(reciprocal);
  return true;
}

// What the target of an inverse holds on entry: zeros (freshly allocated),
// or anything.
enum class Target { Zeroed, Any };

// Sets one column block of X to that block of the identity. The thread that
// solves the block writes it just before, so the writing is shared among
// the threads and the block is still in cache when solved; a zeroed target
// needs only its diagonal.
void SetIdentityBlock(int n, int first, int width, MatrixView x, Target target) {
  if (target == Target::Any) {
    for (int r = 1; r <= n; ++r) std::fill_n(&x.at(r, first + 1), width, 0.0);
  }
  for (int i = first + 1; i <= first + width; ++i) x.at(i, i) = 1.0;
}

// X = U^-1 L^-1 P from the working factors. L^-1 is lower triangular, so
// each column block of it needs only the rows from its own diagonal down.
// The blocks are independent, so they are the pieces shared among threads.
void InvertFromFactors(const BlockedLu& lu, MatrixView x, Target target) {
  const int n = lu.n;
  const double flops = static_cast<double>(n) * n * n / 3;
  ForEachBlock((n + kInverseBlock - 1) / kInverseBlock, flops, [&](int block) {
    const int first = block * kInverseBlock;
    const int width = std::min(kInverseBlock, n - first);
    SetIdentityBlock(n, first, width, x, target);
    cblas_dtrsm(CblasRowMajor, CblasLeft, CblasLower, CblasNoTrans, CblasUnit, n - first, width,
                1.0, &lu.at(first, first), lu.lead, &x.at(first + 1, first + 1), x.stride());
  });
  SolveUpper(n, n, lu.data, lu.lead, x);
  // Right-multiplying by P interchanges columns, latest step first; row by
  // row so that every interchange stays within one cached row.
  for (int r = 1; r <= n; ++r) {
    double* row = x.row(r);
    for (int step = n - 1; step >= 1; --step) {
      const int other = lu.pivots[static_cast<size_t>(step - 1)] + 1;
      if (other != step) std::swap(row[step], row[other]);
    }
  }
}

bool InvertInto(int n, MatrixView a, MatrixView x, Target target, RunContext& context) {
  std::optional<BlockedLu> lu;
  try {
    lu.emplace(a, n);
  } catch (const std::bad_alloc&) {
    ReportWantOfMemory(context);
    return false;
  }
  if (!FactorSoundly(*lu)) {
    ReportFailure(context, "Singular matrix", MessageIcon::Warning);
    return false;
  }
  if (n > 0) InvertFromFactors(*lu, x, target);
  lu->Publish(a);
  return true;
}

}  // namespace

bool Factorise(int n, MatrixView a) {
  BlockedLu lu(a, n);
  if (!FactorSoundly(lu)) return false;
  lu.Publish(a);
  return true;
}

bool Solve(int n, int m, MatrixView b, ConstMatrixView a, RunContext& context) {
  if (b.rows() < n) {
    context.messages.Show({"Error in the Solve function." + std::string(1, kLineBreak) +
                               "Fewer coefficient rows than equations.",
                           kProgramTitle, MessageIcon::None, MessageButtons::Ok});
    return false;
  }
  if (n < 1 || m < 1) return true;
  RequireReach(b, n, m);
  const std::vector<int> pivots = PublishedPivots(a, n);
  std::vector<double> lower;
  try {
    UnpackLowerFactor(a, n, pivots, lower);
  } catch (const std::bad_alloc&) {
    ReportFailure(context, kMemoryMessage, MessageIcon::Error);
    return false;
  }
  InterchangeRightHandSides(b, m, pivots);
  ParallelTriangularSolve(CblasLower, CblasUnit, n, m, lower.data(), n, &b.at(1, 1), b.stride());
  SolveUpper(n, m, &a.at(1, 1), a.stride(), b);
  return true;
}

bool Invert(int n, MatrixView a, Matrix& x, RunContext& context) {
  n = std::max(n, 0);
  RequireReach(a, n, n);
  try {
    x.Allocate(n, n);
  } catch (const std::bad_alloc&) {
    ReportWantOfMemory(context);
    return false;
  }
  return InvertInto(n, a, x.view(), Target::Zeroed, context);
}

bool Invert(int n, MatrixView a, MatrixView x, RunContext& context) {
  n = std::max(n, 0);
  RequireReach(a, n, n);
  RequireFit(x, n, n);
  if (SharesStorage(a, x)) throw std::invalid_argument("the inverse would overwrite its matrix");
  return InvertInto(n, a, x, Target::Any, context);
}

}  // namespace corvane
