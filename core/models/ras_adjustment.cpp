/*
 * Fits an old matrix to given row and column totals by biproportional scaling, holding chosen
 * cells at fixed values. CheckRasRequest settles the request beforehand; RunRas then reads both
 * matrices, AdjustAndSave takes matrices already read, and both lead to Adjust. There the fixed
 * cells leave the totals and the old matrix, the rest is scaled until it converges or reaches the
 * limit, and the fixed cells return before the totals are formed and the result saved. The old
 * matrix is the working storage throughout.
 */
#include "core/models/ras_adjustment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "core/matrix_files/fitted_matrix_writer.h"
#include "core/models/finite_results.h"
#include "core/models/model_request.h"
#include "core/models/model_run.h"
#include "core/models/ras_reachable_controls.h"
#include "core/numeric/biproportional_scaling.h"
#include "core/system/problem_size.h"
#include "core/values/general_number.h"

namespace corvane {
namespace {

using Done = RunResult<RasResult, ToolFailure>;

// Shows the refusal and hands the field back, so that a check can do both in one return.
std::optional<RasField> Refuse(RunContext& context, const std::string& text, RasField field) {
  RefuseRequest(context, text);
  return field;
}

void Fail(RunContext& context, const std::string& text) {
  context.Show(text, MessageIcon::Warning);
}

// The row and column control totals, less the fixed cells of the controls,
// whose cells of the old matrix leave the adjustment.
struct Targets {
  std::vector<double> rows;
  std::vector<double> columns;
};

// With a row control of 100 and a fixed cell of 30, the row's target becomes 70 and the old cell
// 0. CompleteResult later adds the 30 back, so the two must be used as a pair.
Targets TakeOutFixedCells(LabeledMatrix& a, const LabeledMatrix& t, int m, int k) {
  Targets targets{std::vector<double>(static_cast<size_t>(m) + 1, 0.0),
                  std::vector<double>(static_cast<size_t>(k) + 1, 0.0)};
  for (int r = 1; r <= m; ++r) targets.rows[static_cast<size_t>(r)] = t.at(r, k + 1);
  for (int c = 1; c <= k; ++c) targets.columns[static_cast<size_t>(c)] = t.at(m + 1, c);
  for (int r = 1; r <= m; ++r) {
    for (int c = 1; c <= k; ++c) {
      const double fixed = t.at(r, c);
      // Zero marks a free cell, so the controls cannot fix a cell at zero.
      if (fixed == 0) continue;
      targets.rows[static_cast<size_t>(r)] -= fixed;
      targets.columns[static_cast<size_t>(c)] -= fixed;
      // Scaling multiplies, so a zero cell stays zero and the later addition restores exactly the
      // fixed value.
      a.at(r, c) = 0;
    }
  }
  return targets;
}

// The margins must agree: the grand sums of the row and of the column
// control totals may differ by a relative e / 10 at most.
bool CheckMargins(RunContext& context, const LabeledMatrix& t, int m, int k, double tolerance) {
  double columnTotal = 0;
  for (int c = 1; c <= k; ++c) columnTotal += t.at(m + 1, c);
  double rowTotal = 0;
  for (int r = 1; r <= m; ++r) rowTotal += t.at(r, k + 1);
  // Tested first because the column total is the divisor below.
  if (columnTotal == 0) {
    Fail(context, "There is no row of control totals.");
    return false;
  }
  // Row sums and column sums both add up to the same matrix total, so unequal margins could not
  // both be met. At a tolerance of 1e-3 the limit is 1e-4: against a column total of 1000, a row
  // total of 1000.05 passes and 1000.2 fails. The negated comparison also refuses NaN.
  if (!(std::abs(rowTotal / columnTotal - 1) <= tolerance / 10)) {
    Fail(context,
         "Bad margins.\r\rThe sum of row control totals is not equal to the sum of column control "
         "totals.");
    return false;
  }
  return true;
}

// Runs after the fixed cells are taken out, so a negative old value that a fixed cell replaces is
// already zero and does not refuse the run.
bool CheckNotNegative(RunContext& context, const LabeledMatrix& a, int m, int k) {
  for (int r = 1; r <= m; ++r) {
    for (int c = 1; c <= k; ++c) {
      if (a.at(r, c) < 0) {
        Fail(context, "A(" + std::to_string(r) + "," + std::to_string(c) +
                          ") is negative.\rNegative values cannot be RASed.");
        return false;
      }
    }
  }
  return true;
}

// Adds the fixed cells back and writes the row sums into the last column
// and the column sums into the last row, the grand total in the corner.
void CompleteResult(LabeledMatrix& a, const LabeledMatrix& t, int m, int k) {
  for (int r = 1; r <= m; ++r) {
    double sum = 0;
    for (int c = 1; c <= k; ++c) {
      // The scaled cell is zero wherever the control is not, so the sum is either the scaled or
      // the fixed value.
      a.at(r, c) += t.at(r, c);
      sum += a.at(r, c);
    }
    a.at(r, k + 1) = sum;
  }
  // Runs to k + 1, so the last pass adds up the row sums for the corner. The totals come from the
  // adjusted cells, not the controls, and may differ from these within the tolerance.
  for (int c = 1; c <= k + 1; ++c) {
    double sum = 0;
    for (int r = 1; r <= m; ++r) sum += a.at(r, c);
    a.at(m + 1, c) = sum;
  }
}

// Ties the iteration display to a scope: the destructor hides it even when a cancel leaves Run by
// an exception. Copying is barred because each copy would hide the display again.
class Iterations {
 public:
  Iterations(RunContext& context, RasMonitor& monitor) : context_(context), monitor_(monitor) {
    monitor_.ShowIterations(true);
  }
  ~Iterations() { monitor_.ShowIterations(false); }
  Iterations(const Iterations&) = delete;
  Iterations& operator=(const Iterations&) = delete;

  // Runs until an iteration converged (true) or the limit; a cancel
  // between iterations ends the run.
  bool Run(BiproportionalScaling& scaling, int limit) {
    while (count_ < limit) {
      const ScalingStep step = scaling.Step();
      // Counted before the convergence test, so a run that converges on its first step reports 1.
      ++count_;
      monitor_.ShowIteration(
          {count_, step.row.index, step.row.deviation, step.column.index, step.column.deviation});
      // Events run before the cancel is looked at, so that a stop asked for during this step takes
      // effect now. It wins even over a step that has just converged.
      context_.progress.LetEventsRun();
      StopIfCancelled(context_.progress);
      if (step.converged) return true;
    }
    return false;
  }

  int count() const { return count_; }

 private:
  RunContext& context_;
  RasMonitor& monitor_;
  int count_ = 0;
};

}  // namespace

std::string MostRasIterationsText() {
  return "The largest number of iterations is " + std::to_string(kMostRasIterations) + ".";
}

std::optional<RasField> CheckRasRequest(RunContext& context, TypedNames& names, RasRequest& request,
                                        const std::string& typedOutput) {
  // The last row and column hold totals, so a size of 1 leaves no cell to adjust.
  if (request.rows <= 1) return Refuse(context, "Not enough rows", RasField::Rows);
  if (request.columns <= 1) return Refuse(context, "Not enough columns", RasField::Columns);
  // A low limit is raised in the caller's request instead of being refused: 3 becomes 10.
  request.maxIterations = std::max(request.maxIterations, kLeastRasIterations);
  if (request.tolerance > kLargestRasTolerance) {
    return Refuse(context, "The Tolerance is too large.", RasField::Tolerance);
  }
  // NaN passes the comparison above and is caught here by the negated one.
  if (!(request.tolerance >= kSmallestRasTolerance)) {
    return Refuse(context,
                  "The Tolerance is too small.\rThe smallest tolerance allowed is " +
                      GeneralNumber(kSmallestRasTolerance) + ".",
                  RasField::Tolerance);
  }
  const std::optional<ToolFileField> refused =
      CheckToolFiles(context, names, {kRasOldList, kRasControlList},
                     "Can not mix input files of *.TXT, *DIF and *WK1 types.", typedOutput);
  if (!refused) return std::nullopt;
  switch (*refused) {
    case ToolFileField::OutputType:
      return RasField::OutputType;
    case ToolFileField::OutputName:
      return RasField::OutputName;
    case ToolFileField::FileBox:
      break;
  }
  return RasField::FileBox;
}

namespace {

Done Adjust(RunContext& context, const RasRequest& request, LabeledMatrix& old,
            const LabeledMatrix& controls, RasMonitor& monitor);

Done ReadAndAdjust(RunContext& context, const RasRequest& request, RasMonitor& monitor) {
  // The old matrix and the controls are in memory together, hence twice the bytes of one.
  if (!FitsMemory(context, 2 * RunBytes(request.rows, request.columns))) {
    return ToolFailure::Ended(RunEnd::TooLarge);
  }
  LabeledMatrix old, controls;
  try {
    old.Allocate(request.rows, request.columns);
    controls.Allocate(request.rows, request.columns);
  } catch (const std::bad_alloc&) {
    ReportNoMemory(context);
    return ToolFailure::Ended(RunEnd::TooLarge);
  }
  for (const int list : {kRasOldList, kRasControlList}) {
    LabeledMatrix& matrix = list == kRasOldList ? old : controls;
    // Both reads share one set of labels: the controls' own replace the old ones.
    if (list == kRasControlList) CopyLabels(old, controls);
    FoundSize found;
    if (!ReadInputList(context, list, matrix, found)) return ToolFailure::ReadFailed(list, found);
  }
  return Adjust(context, request, old, controls, monitor);
}

Done Adjust(RunContext& context, const RasRequest& request, LabeledMatrix& old,
            const LabeledMatrix& controls, RasMonitor& monitor) {
  // From here on m and k count the cells without the totals: a 3 x 3 request has m = k = 2, with
  // the totals in row and column 3.
  const int m = request.rows - 1;
  const int k = request.columns - 1;
  RasResult adjusted;
  {
    // The block ends this scope and the iteration display before the result is completed and
    // written.
    RunScope scope(context);
    if (!CheckMargins(context, controls, m, k, request.tolerance)) {
      return ToolFailure::Ended(RunEnd::Refused);
    }
    // Follows the margin check, which needs the full control totals, and precedes the next two,
    // which judge only the cells left to scale and the reduced targets.
    Targets targets = TakeOutFixedCells(old, controls, m, k);
    if (!CheckNotNegative(context, old, m, k) ||
        !ControlsCanBeMet(context, old, controls, targets.rows, targets.columns,
                          request.tolerance)) {
      return ToolFailure::Ended(RunEnd::Refused);
    }
    // The targets are moved away here and must not be read afterwards.
    BiproportionalScaling scaling(old.view(), m, k, std::move(targets.rows),
                                  std::move(targets.columns), request.tolerance);
    Iterations iterations(context, monitor);
    const bool converged = iterations.Run(scaling, request.maxIterations);
    adjusted.iterations = iterations.count();
    if (!converged) {
      Fail(context, "Did not converge in " + std::to_string(adjusted.iterations) + " iterations.");
      return ToolFailure::Ended(RunEnd::NotConverged);
    }
    scaling.ScaledInto(old.view());
  }
  CompleteResult(old, controls, m, k);
  // The saved result carries the labels of the controls.
  CopyLabels(controls, old);
  // Comes after the totals are filled in, so that the matrix tested is the one to be written.
  if (!ResultsAreFinite(context, old)) return ToolFailure::Ended(RunEnd::Refused);
  const OrFailure<SavedMatrix> saved =
      WriteFittedMatrix(context, old, context.state.outputOptions.name,
                        context.state.inputFileLists[kRasControlList]);
  if (!saved.ok()) return ToolFailure::Ended(RunEnd::NotWritten);
  adjusted.fileList = saved.value().fileList;
  return adjusted;
}

}  // namespace

RunResult<RasResult, ToolFailure> RunRas(RunContext& context, const RasRequest& request,
                                         RasMonitor& monitor) {
  return RecordFailure(context,
                       [&](RunContext& run) { return ReadAndAdjust(run, request, monitor); });
}

// Skips the memory check and the reading of RunRas; both matrices must already have the size named
// in the request, which sets the bounds of every loop.
RunResult<RasResult, ToolFailure> AdjustAndSave(RunContext& context, const RasRequest& request,
                                                LabeledMatrix& old, const LabeledMatrix& controls,
                                                RasMonitor& monitor) {
  return RecordFailure(
      context, [&](RunContext& run) { return Adjust(run, request, old, controls, monitor); });
}

std::string PercentText(double deviation) {
  char text[48];
  // The deviation is a fraction: 0.1234 gives "12.34%". -0.00004 rounds to "-0.00%" and loses its
  // sign below, while -0.00006 gives "-0.01%".
  std::snprintf(text, sizeof text, "%.2f%%", deviation * 100);
  // A deviation too small to show is no deviation: no "-0.00%".
  return std::string(text) == "-0.00%" ? "0.00%" : text;
}

std::optional<RasField> CheckRasRequest(RunContext& context, FileBoxes& boxes, RasRequest& request,
                                        const std::string& typedOutput) {
  return CheckBoxedNames<std::optional<RasField>>(
      boxes, {kRasOldList, kRasControlList},
      [&](TypedNames& names) { return CheckRasRequest(context, names, request, typedOutput); });
}

}  // namespace corvane
