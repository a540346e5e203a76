/*
 * Combines the two parts of a split make table into one mixed matrix and saves it.
 * RunMixedTechnology hands the work to MixAndSave, which allocates the result, settles whether the
 * files end in totals, solves on the block without them, and then adds new totals, labels and the
 * file. Both solvers scale V1 by row totals into a transposed coefficient matrix, invert a system
 * built from it and scale the outcome back by column totals. They read the leading block of their
 * inputs and leave the inputs unchanged.
 */
#include "core/models/mixed_technology.h"

#include <new>
#include <vector>

#include "core/models/finite_results.h"
#include "core/models/model_run.h"
#include "core/models/result_matrix.h"
#include "core/models/two_matrix_request.h"
#include "core/numeric/coefficients.h"
#include "core/numeric/lu_decomposition.h"
#include "core/numeric/matrix_product.h"
#include "core/numeric/matrix_scaling.h"
#include "core/numeric/matrix_sums.h"
#include "core/values/task_code.h"

namespace corvane {
namespace {

constexpr const char* kTotalsQuestion =
    "Are the row and column totals for industry and commodity outputs on file?";
constexpr const char* kTotalsTitle = "Mixed Technology - File Description";

// Vectors are indexed from 1, like the matrices.
using Vector = std::vector<double>;

Vector RowTotals(int r, int c, ConstMatrixView m) {
  // The extra element at index 0 stays 0, so that totals[i] belongs to row i of the matrix.
  Vector totals(static_cast<size_t>(r) + 1, 0.0);
  for (int i = 1; i <= r; ++i) {
    for (int j = 1; j <= c; ++j) totals[static_cast<size_t>(i)] += m.at(i, j);
  }
  return totals;
}

Vector ColumnTotals(int r, int c, ConstMatrixView m) {
  Vector totals(static_cast<size_t>(c) + 1, 0.0);
  for (int i = 1; i <= r; ++i) {
    for (int j = 1; j <= c; ++j) totals[static_cast<size_t>(j)] += m.at(i, j);
  }
  return totals;
}

// The length comes from x, so y must be at least as long.
Vector Sum(const Vector& x, const Vector& y) {
  Vector sum(x.size());
  for (size_t i = 0; i < x.size(); ++i) sum[i] = x[i] + y[i];
  return sum;
}

// The factor that divides by a total; a total of 0 leaves its row or column as it is.
double Divisor(double total) { return total == 0 ? 1.0 : 1.0 / total; }

// Asks whether the last row and column of both files hold totals (with the
// normal pointer); nothing after Cancel.
std::optional<bool> AskTotalsOnFile(RunContext& context) {
  context.progress.SetBusy(false);
  const MessageAnswer answer =
      context.messages.Show({kTotalsQuestion, kTotalsTitle, MessageIcon::Question,
                             MessageButtons::YesNoCancel, Question::TotalsOnFile});
  if (answer == MessageAnswer::Cancel) return std::nullopt;
  return answer == MessageAnswer::Yes;
}

// The new totals in the row and column after the r x c result: the
// traditional table keeps 0 in the corner, the alternative one the grand total.
void WriteTotals(bool traditional, int r, int c, MatrixView result) {
  // The order decides the corner. In the alternative table the column sums come first, so the row
  // sums, which run on through row r + 1, also add up the new totals row. For a result with rows 1
  // 2 and 3 4 the column sums are 4 and 6, the row sums 3 and 7, and the corner 10.
  if (traditional) {
    RowSums(1, r, 1, c, c + 1, result);
    ColumnSums(1, r + 1, 1, c, r + 1, result);
  } else {
    ColumnSums(1, r, 1, c, r + 1, result);
    RowSums(1, r + 1, 1, c, c + 1, result);
  }
}

}  // namespace

bool TraditionalMixedTechnology(RunContext& context, int n, ConstMatrixView v1, ConstMatrixView v2,
                                MatrixView r) {
  const Vector g1 = RowTotals(n, n, v1);
  const Vector h1 = ColumnTotals(n, n, v1);
  // In this variant q scales nothing; it only tells which columns of the result are set to 0.
  const Vector q = Sum(h1, ColumnTotals(n, n, v2));
  Matrix c1t, inverse;
  try {
    c1t.Allocate(n, n);
  } catch (const std::bad_alloc&) {
    ReportNoMemory(context);
    return false;
  }
  for (int i = 1; i <= n; ++i) {
    const double divisor = Divisor(g1[static_cast<size_t>(i)]);
    // Scaling and transposing are done in one step: a row 1, 3 of V1 with total 4 becomes the
    // column 0.25, 0.75.
    for (int j = 1; j <= n; ++j) c1t.at(j, i) = v1.at(i, j) * divisor;
  }
  if (!Invert(n, c1t, inverse, context)) return false;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      const size_t k = static_cast<size_t>(j);
      // Multiplying by diag(h1) from the right scales column j by h1[j], so no full matrix product
      // is needed. An inverse element of 1.25 with h1 of 40 and 5 in V2 gives 55.
      r.at(i, j) = q[k] == 0 ? 0.0 : inverse.at(i, j) * h1[k] + v2.at(i, j);
    }
  }
  return true;
}

bool AlternativeMixedTechnology(RunContext& context, int r, int c, ConstMatrixView v1,
                                ConstMatrixView v2, MatrixView result) {
  const Vector g = Sum(RowTotals(r, c, v1), RowTotals(r, c, v2));
  const Vector q = Sum(ColumnTotals(r, c, v1), ColumnTotals(r, c, v2));
  Matrix d2, e1t, m, inverse;
  try {
    d2.Allocate(r, c);
    e1t.Allocate(c, r);
    m.Allocate(r, r);
  } catch (const std::bad_alloc&) {
    ReportNoMemory(context);
    return false;
  }
  // Starts at 1 for each row and loses the row's V1 shares below, ending as 1 - s1. A row with 30
  // in V1 and 10 in V2 has g = 40, shares that add up to 0.75, and 0.25 left here.
  Vector oneLessS1(static_cast<size_t>(r) + 1, 1.0);
  for (int i = 1; i <= r; ++i) {
    const double divisor = Divisor(g[static_cast<size_t>(i)]);
    for (int j = 1; j <= c; ++j) {
      e1t.at(j, i) = v1.at(i, j) * divisor;
      oneLessS1[static_cast<size_t>(i)] -= e1t.at(j, i);
      // D2 starts as a copy because its columns are scaled in place next, while V2 is read-only
      // here.
      d2.at(i, j) = v2.at(i, j);
    }
  }
  // Columns count from 1, so 0 is free to mean that no column failed.
  if (const int column = Coefficients(r, c, d2); column != 0) {
    ReportTotalNotFinite(context, "column", column, "");
    return false;
  }
  // D2 is r x c and E1' is c x r, so M is r x r whatever c is. This is why the table need not be
  // square: the system to invert depends on the number of rows alone.
  Multiply(r, c, r, d2, e1t, m.view());
  for (int i = 1; i <= r; ++i) m.at(i, i) += oneLessS1[static_cast<size_t>(i)];
  if (!Invert(r, m, inverse, context)) return false;
  Multiply(r, r, c, inverse, d2, result);
  // When no column total of V2 is 0, the columns of D2 and of M add up to 1, and so do those of
  // M^-1 D2. Scaling by q then brings each column of the result to the column total of V1 + V2.
  ScaleColumns(c, r, c, q, result);
  return true;
}

namespace {

RunResult<SavedMatrix, ToolFailure> MixAndSave(RunContext& context, int16_t taskCode,
                                               const LabeledMatrix& v1, const LabeledMatrix& v2,
                                               std::optional<bool> totalsOnFile) {
  const bool traditional = taskCode == task::kMixedTechnology;
  context.progress.SetCaption(traditional ? "Traditional Mixed Technology Assumption"
                                          : "Alternative Mixed Technology Assumption");
  LabeledMatrix result;
  try {
    // The result has the full size of the files, totals included, and is allocated before the
    // question, so want of memory ends the run without asking the user anything.
    result.Allocate(v1.rows(), v1.columns());
  } catch (const std::bad_alloc&) {
    ReportNoMemory(context);
    return ToolFailure::Ended(RunEnd::TooLarge);
  }
  // An answer given by the caller is kept. If the value is still empty after the question, the
  // user chose Cancel.
  if (!totalsOnFile) totalsOnFile = AskTotalsOnFile(context);
  if (!totalsOnFile) return ToolFailure::Ended(RunEnd::Cancelled);
  // Files of 11 x 9 with totals leave a block of 10 x 8 to compute on; a file with a single row or
  // column and totals leaves nothing and is refused.
  const int less = *totalsOnFile ? 1 : 0;
  const int r = v1.rows() - less;
  const int c = v1.columns() - less;
  if (r < 1 || c < 1) {
    context.Show("The files hold nothing but their totals.", MessageIcon::Warning);
    return ToolFailure::Ended(RunEnd::Refused);
  }
  {
    // The scope opens after the question, which needs the normal pointer, and closes before the
    // result is saved, so warnings about the solution come before the file is written.
    RunScope scope(context);
    const bool solved =
        traditional
            ? TraditionalMixedTechnology(context, r, v1.view(), v2.view(), result.view())
            : AlternativeMixedTechnology(context, r, c, v1.view(), v2.view(), result.view());
    if (!solved) return ToolFailure::Ended(RunEnd::Refused);
    if (*totalsOnFile) WriteTotals(traditional, r, c, result.view());
  }
  CopyLabels(v1, result);
  const ResultTarget target{context.state.outputOptions.name,
                            context.state.inputFileLists[kMatrixBList]};
  std::optional<SavedMatrix> saved = SaveResultMatrix(context, result, target);
  if (!saved) return ToolFailure::Ended(RunEnd::NotWritten);
  return std::move(*saved);
}

}  // namespace

RunResult<SavedMatrix, ToolFailure> RunMixedTechnology(RunContext& context, int16_t taskCode,
                                                       const LabeledMatrix& v1,
                                                       const LabeledMatrix& v2,
                                                       std::optional<bool> totalsOnFile) {
  return RecordFailure(
      context, [&](RunContext& run) { return MixAndSave(run, taskCode, v1, v2, totalsOnFile); });
}

}  // namespace corvane
