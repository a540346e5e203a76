/*
 * Runs a two-matrix task from stated sizes to a saved file. ReadAndCompute allocates both
 * matrices, reads A then B, and either hands them on or passes them to Compute, which picks the
 * function for the task. The arithmetic tasks finish in Save, while mixed technology takes its
 * file list from its own run. Sum, difference and scaling write the result over an input matrix,
 * so that input is gone afterwards. Both public functions wrap their work in RecordFailure, and
 * ComputeTwoMatrixTask starts at Compute for matrices already in memory.
 */
#include "core/models/two_matrix_run.h"

#include <new>
#include <stdexcept>
#include <vector>

#include "core/models/mixed_technology.h"
#include "core/models/model_run.h"
#include "core/models/result_matrix.h"
#include "core/numeric/matrix_arithmetic.h"
#include "core/numeric/matrix_product.h"
#include "core/numeric/matrix_scaling.h"
#include "core/system/problem_size.h"
#include "core/values/task_code.h"

namespace corvane {
namespace {

using Done = RunResult<ToolResult, TwoMatrixFailure>;

Done Ended(RunEnd end, std::optional<TwoMatrixField> focus = std::nullopt) {
  return TwoMatrixFailure{ToolFailure::Ended(end), focus};
}

constexpr const char* kNotConforming = "Non-conforming matrices.";

Done Refuse(RunContext& context, const std::string& text,
            std::optional<TwoMatrixField> focus = std::nullopt,
            MessageIcon icon = MessageIcon::Warning) {
  context.Show(text, icon);
  return Ended(RunEnd::Refused, focus);
}

Done Save(RunContext& context, const LabeledMatrix& result) {
  const ResultTarget target{context.state.outputOptions.name,
                            context.state.inputFileLists[kMatrixBList]};
  const std::optional<SavedMatrix> saved = SaveResultMatrix(context, result, target);
  if (!saved) return Ended(RunEnd::NotWritten);
  // False says the result was saved here; ReadAndCompute returns true when it handed the matrices
  // on instead.
  return ToolResult{false, saved->fileList};
}

bool WithinLimit(int limit, MatrixSize size) { return size.rows <= limit && size.columns <= limit; }

MatrixSize SizeOf(const LabeledMatrix& m) { return {m.rows(), m.columns()}; }

// A vector of one row or one column; a single element counts as a column.
bool IsVector(MatrixSize size) { return size.rows == 1 || size.columns == 1; }
bool IsRowVector(MatrixSize size) { return size.rows == 1 && size.columns > 1; }
// Meaningful only once IsVector holds: 1 by 5 and 5 by 1 both give 5, but 2 by 5 would give 2.
int Length(MatrixSize size) { return IsRowVector(size) ? size.columns : size.rows; }

// The first `count` elements of the vector e, indexed from 1; nothing when
// memory ran out (reported).
std::optional<std::vector<double>> Elements(RunContext& context, const LabeledMatrix& e,
                                            int count) {
  try {
    // One extra slot keeps index 0 unused, so that element k sits at k as in the matrix. The
    // caller must have checked that the vector has `count` elements.
    std::vector<double> elements(static_cast<size_t>(count) + 1, 0.0);
    const bool row = IsRowVector(SizeOf(e));
    for (int k = 1; k <= count; ++k) {
      elements[static_cast<size_t>(k)] = row ? e.at(1, k) : e.at(k, 1);
    }
    return elements;
  } catch (const std::bad_alloc&) {
    ReportNoMemory(context);
    return std::nullopt;
  }
}

Done Combine(RunContext& context, bool add, LabeledMatrix& a, const LabeledMatrix& b) {
  // A may be larger than B but not smaller: with A 4 by 4 and B 3 by 3 only the top left 3 by 3
  // cells take part, and A's labels serve the result.
  if (a.rows() < b.rows() || a.columns() < b.columns()) {
    return Refuse(context, "Incompatible matrix dimensions.");
  }
  {
    // The braces end the scope before Save, so it spans the arithmetic only.
    RunScope scope(context);
    if (add) {
      Add(b.rows(), b.columns(), a.view(), b.view(), a.view());
    } else {
      Subtract(b.rows(), b.columns(), a.view(), b.view(), a.view());
    }
  }
  return Save(context, a);
}

Done MultiplyPair(RunContext& context, const LabeledMatrix& a, const LabeledMatrix& b) {
  // Extra rows of B are tolerated, as A's column count is the inner size: A 2 by 3 times B 4 by 5
  // gives 2 by 5, and row 4 of B is left out.
  if (b.rows() < a.columns()) return Refuse(context, kNotConforming);
  LabeledMatrix c;
  try {
    c.Allocate(a.rows(), b.columns());
  } catch (const std::bad_alloc&) {
    return Refuse(context, "The problem is too large for the available memory.");
  }
  {
    RunScope scope(context);
    Multiply(a.rows(), a.columns(), b.columns(), a.view(), b.view(), c.view());
  }
  for (int i = 1; i <= a.rows(); ++i) c.setRowLabel(i, a.rowLabel(i));
  for (int j = 1; j <= b.columns(); ++j) c.setColumnLabel(j, b.columnLabel(j));
  return Save(context, c);
}

// C = A diag(e): column j of A times e(j).
Done ScaleColumnsPair(RunContext& context, LabeledMatrix& a, const LabeledMatrix& e) {
  if (!IsVector(SizeOf(e))) return Refuse(context, "Enter a row vector.", TwoMatrixField::RowsB);
  // A longer vector passes and its surplus is ignored: 5 elements against 3 columns use the first
  // 3. The test also keeps Elements within the vector.
  if (Length(SizeOf(e)) < a.columns()) return Refuse(context, kNotConforming);
  const auto x = Elements(context, e, a.columns());
  // Elements has already reported the shortage, so no second message is shown.
  if (!x) return Ended(RunEnd::TooLarge);
  {
    RunScope scope(context);
    ScaleColumns(a.columns(), a.rows(), a.columns(), *x, a.view());
  }
  return Save(context, a);
}

// C = diag(e) B: row i of B times e(i).
Done ScaleRowsPair(RunContext& context, const LabeledMatrix& e, LabeledMatrix& b) {
  // Either orientation passes here, 1 by n or n by 1, because Elements reads both.
  if (!IsVector(SizeOf(e))) {
    return Refuse(context, "Enter a column vector.", TwoMatrixField::RowsA);
  }
  if (Length(SizeOf(e)) < b.rows()) return Refuse(context, kNotConforming);
  const auto y = Elements(context, e, b.rows());
  if (!y) return Ended(RunEnd::TooLarge);
  {
    RunScope scope(context);
    ScaleRows(b.rows(), b.rows(), b.columns(), *y, b.view());
  }
  return Save(context, b);
}

// A mixed matrix that was not had ends the task as not written, whatever
// kept it back: the size boxes keep the focus the dialog left them.
Done MixPair(RunContext& context, const TwoMatrixRequest& request, const LabeledMatrix& v1,
             const LabeledMatrix& v2) {
  // The variant is taken from the size of V1 as held now, not from the code in the state.
  const RunResult<SavedMatrix, ToolFailure> mixed =
      RunMixedTechnology(context, MixedTechnologyTask(SizeOf(v1)), v1, v2, request.totalsOnFile);
  if (mixed.ok()) return ToolResult{false, mixed.value().fileList};
  return Ended(mixed.failure().end == RunEnd::Cancelled ? RunEnd::Cancelled : RunEnd::NotWritten);
}

Done Compute(RunContext& context, const TwoMatrixRequest& request, LabeledMatrix& a,
             LabeledMatrix& b) {
  switch (request.taskCode) {
    case task::kAdd:
    case task::kSubtract:
      return Combine(context, request.taskCode == task::kAdd, a, b);
    case task::kMultiply:
      return MultiplyPair(context, a, b);
    case task::kScaleColumns:
      return ScaleColumnsPair(context, a, b);
    case task::kScaleRows:
      return ScaleRowsPair(context, a, b);
    case task::kMixedTechnology:
      return MixPair(context, request, a, b);
    default:
      // The tasks that only collect matrices land here if they come through ComputeTwoMatrixTask,
      // since ReadAndCompute hands them on before it would call Compute.
      throw std::invalid_argument("not a task of two matrices");
  }
}

Done ReadAndCompute(RunContext& context, const TwoMatrixRequest& request,
                    const MatrixPairHandOff& handOff) {
  const int limit = context.state.accountLimit;
  const bool withinLimit = WithinLimit(limit, request.a) && WithinLimit(limit, request.b);
  const uint64_t bytes =
      RunBytes(request.a.rows, request.a.columns) + RunBytes(request.b.rows, request.b.columns);
  // A size over the limit skips this estimate and the allocation; both matrices then stay
  // unallocated and the run ends at the no-memory report below.
  if (withinLimit && !FitsMemory(context, bytes)) return Ended(RunEnd::TooLarge);
  LabeledMatrix a, b;
  try {
    if (withinLimit) {
      a.Allocate(request.a.rows, request.a.columns);
      b.Allocate(request.b.rows, request.b.columns);
    }
  } catch (const std::bad_alloc&) {
    // If B failed after A succeeded, this gives A's memory back before the report.
    a.Release();
  }
  if (!a.IsAllocated() || !b.IsAllocated()) {
    ReportNoMemory(context);
    return Ended(RunEnd::TooLarge);
  }
  ProgramState& state = context.state;
  for (const int list : {kMatrixAList, kMatrixBList}) {
    const MatrixRead read =
        ReadMatrix(context, state.inputFileLists[list], list == kMatrixAList ? a : b);
    if (!read.ok()) return TwoMatrixFailure{ToolFailure::ReadFailed(list, read.found), {}};
    if (list == kMatrixAList) context.progress.SetCaption("Linear Algebra");
  }
  if (request.taskCode == task::kBalanceMakeAndUse ||
      request.taskCode == task::kProductivityChange) {
    if (!handOff) throw std::logic_error("the two matrices have nowhere to go");
    // Both matrices are locals of this function, so the receiver must copy them or move them out
    // before it returns.
    handOff(a, b);
    return ToolResult{true, {}};
  }
  return Compute(context, request, a, b);
}

}  // namespace

RunResult<ToolResult, TwoMatrixFailure> RunTwoMatrixTask(RunContext& context,
                                                         const TwoMatrixRequest& request,
                                                         const MatrixPairHandOff& handOff) {
  return RecordFailure(context,
                       [&](RunContext& run) { return ReadAndCompute(run, request, handOff); });
}

RunResult<ToolResult, TwoMatrixFailure> ComputeTwoMatrixTask(RunContext& context,
                                                             const TwoMatrixRequest& request,
                                                             LabeledMatrix& a, LabeledMatrix& b) {
  return RecordFailure(context, [&](RunContext& run) { return Compute(run, request, a, b); });
}

}  // namespace corvane
