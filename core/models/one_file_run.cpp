/*
 * Carries out a checked one-matrix request: it reads input list 0 into the workspace, runs the
 * task that the code selects, tests the outcome for finite numbers and writes it. RunTask answers
 * with a pointer to the matrix to save, which is either a separate result or the workspace itself,
 * so both must live until the write is over. Two tasks stop after the read and leave the matrix in
 * the workspace. RunOneFile passes the whole sequence through RecordFailure.
 */
#include "core/models/one_file_run.h"

#include "core/matrix_files/matrix_writer.h"
#include "core/models/finite_results.h"
#include "core/models/model_request.h"
#include "core/models/model_run.h"
#include "core/models/one_matrix_operations.h"
#include "core/numeric/coefficients.h"
#include "core/numeric/matrix_scaling.h"
#include "core/values/task_code.h"

namespace corvane {
namespace {

// Runs the task on A. The matrix to save is `result`, or A itself when the
// task works in place; nothing when the task failed (reported).
const LabeledMatrix* RunTask(RunContext& context, const OneFileRequest& request, LabeledMatrix& a,
                             LabeledMatrix& result) {
  bool done = true;
  switch (request.taskCode) {
    case task::kInvert:
      done = InvertedMatrix(context, a, result);
      break;
    case task::kTranspose:
      done = TransposedMatrix(context, a, result);
      break;
    case task::kDiagonalise:
      done = DiagonalMatrix(context, a, result);
      break;
    case task::kSolve:
      done = SolvedEquations(context, a, request.rows, request.rescaleEquations, result);
      break;
    case task::kRowSum:
      done = RowSumVector(context, a, result);
      break;
    case task::kColumnSum:
      done = ColumnSumVector(context, a, result);
      break;
    case task::kLeontiefMatrix:
      done = LeontiefMatrixOf(context, a, result);
      break;
    case task::kRescale:
      if (request.scale == OneFileRequest::Scale::LargestInRow) {
        // Rescaling overwrites A, so the workspace no longer holds the values that were read and
        // `result` stays unused.
        ScaleRowsByLargest(a.rows(), a.columns(), a.view());
      } else {
        ScaleAll(a.rows(), a.columns(), request.constant, a.view());
      }
      return &a;
    case task::kCoefficients:
      // The answer is 0 on success, otherwise the number of the column whose total is not finite;
      // that number also finds the label for the message.
      if (const int column = Coefficients(a.rows(), a.columns(), a.view()); column != 0) {
        ReportTotalNotFinite(context, "column", column, a.columnLabel(column));
        return nullptr;
      }
      return &a;
    default:  // translation and small files save A as it was read
      return &a;
  }
  return done ? &result : nullptr;
}

RunResult<ToolResult, ToolFailure> ReadAndRun(RunContext& context, const OneFileRequest& request,
                                              LabeledMatrix& workspace) {
  ProgramState& state = context.state;
  state.taskCode = request.taskCode;
  FoundSize found;
  if (!ReadWorkspace(context, workspace, request.ReadRows(), request.ReadColumns(), found, 0,
                     state.errorTitle)) {
    // A failed read has two causes, told apart by the workspace: if it was never allocated the
    // matrix was too large, otherwise the files did not supply it and `found` tells the size met.
    if (!workspace.IsAllocated()) return ToolFailure::Ended(RunEnd::TooLarge);
    return ToolFailure::ReadFailed(0, found);
  }
  // For these tasks the first member is true and no files are listed, since nothing has been
  // written yet.
  if (request.taskCode == task::kBalanceOneMatrix ||
      request.taskCode == task::kFinalDemandLeakage) {
    return ToolResult{true, {}};
  }
  LabeledMatrix result;
  const LabeledMatrix* saved = nullptr;
  {
    // The inner block ends the scope as soon as the calculation is over, before the result is
    // tested and written.
    RunScope scope(context);
    saved = RunTask(context, request, workspace, result);
  }
  // The null test must come first, because the second test dereferences the pointer. A task that
  // failed and a result that is not finite both end as Refused.
  if (saved == nullptr || !ResultsAreFinite(context, *saved)) {
    return ToolFailure::Ended(RunEnd::Refused);
  }
  const OrFailure<SavedMatrix> written =
      WriteMatrix(context, *saved, state.outputOptions.name, state.inputFileLists[0]);
  if (!written.ok()) return ToolFailure::Ended(RunEnd::NotWritten);
  return ToolResult{false, written.value().fileList};
}

}  // namespace

RunResult<ToolResult, ToolFailure> RunOneFile(RunContext& context, const OneFileRequest& request,
                                              LabeledMatrix& workspace) {
  return RecordFailure(context,
                       [&](RunContext& run) { return ReadAndRun(run, request, workspace); });
}

}  // namespace corvane
