/*
 * Takes either SAM model from the workspace to its filed reports or saved multipliers. The
 * workspace gives the right-hand sides and then L, L is factorised, and the solutions replace the
 * right-hand sides in the same storage: x_, or multipliers_ in multipliers-only mode. A derived
 * model steps in through FinishLeontief, between forming L and factorising it, and may claim
 * arrays of its own in AllocateOwn. A step that fails ends the run with nothing returned.
 */
#include "core/models/sam_run.h"

#include <new>
#include <optional>
#include <utility>

#include "core/models/decompose_multipliers.h"
#include "core/models/finite_results.h"
#include "core/models/model_run.h"
#include "core/report/closing_lines.h"
#include "core/report/comma_table.h"
#include "core/report/report_table.h"
#include "core/report/text_table.h"
#include "core/values/label_text.h"

namespace corvane {

SamRun::SamRun(RunContext& context, LabeledMatrix& workspace, const SamRequest& request,
               const SamRunTexts& texts)
    : context_(context),
      t_(workspace),
      q_(request),
      size_(request.size()),
      multipliersOnly_(context.state.multipliersOnly),
      texts_(texts) {}

std::optional<FiledReports> SamRun::Run() {
  Progress& progress = context_.progress;
  if (!SamFitsWorkspace(q_, t_, context_)) return std::nullopt;
  // The count sizes the arrays, so it is set before Allocate; for multipliers there is one unit
  // vector per account.
  m_ = multipliersOnly_ ? size_ : q_.MarkedColumnCount(t_.columns());
  // Memory is claimed before the workspace is first changed, so a shortage leaves the workspace as
  // it was.
  if (!Allocate()) return std::nullopt;
  if (multipliersOnly_) {
    for (int j = 1; j <= size_; ++j) multipliers_.at(j, j) = 1;
  } else {
    // Taken before cells are turned, so the right-hand sides hold the table's own values.
    resultLabels_ = TakeMarkedColumns(t_, q_, texts_.exogenousRows, x_);
  }
  if (context_.state.leakagesOn) {
    progress.SetCaption("Transposing negative cells ...");
    // Turning cells changes the account totals, so it comes before the steps that sum rows and
    // columns.
    transposed_ = TransposeNegativeCells(t_, q_.n);
  }
  if (const int account = q_.residuals ? BuildResidualAccount(t_, q_.n) : 0; account != 0) {
    ReportTotalNotFinite(context_, "account", account, t_.columnLabel(account));
    return std::nullopt;
  }
  progress.SetCaption("Forming the Leontief matrix ...");
  if (const int column = FormSamLeontief(t_, size_, l_); column != 0) {
    ReportTotalNotFinite(context_, "column", column, t_.columnLabel(column));
    return std::nullopt;
  }
  FinishLeontief();
  if (KeepsLeontief()) {
    factors_ = l_;
  } else {
    // Without a decomposition L is not needed again, so its storage passes to the factors instead
    // of being copied.
    factors_ = std::move(l_);
    l_.Release();
  }
  const std::string solved = multipliersOnly_ ? "multipliers ..." : texts_.solved;
  const MatrixView solutions = multipliersOnly_ ? multipliers_.view() : x_.view();
  if (!SolveSam(context_, size_, m_, factors_, solutions, texts_.factorCaption, solved))
    return std::nullopt;
  const std::vector<std::string> labels = AccountLabels(t_, q_);
  if (multipliersOnly_) {
    if (!SaveSamMultipliers(context_, multipliers_, l_, labels, q_)) return std::nullopt;
    return FiledReports{};
  }
  return WriteReports(labels);
}

bool SamRun::Allocate() {
  try {
    if (multipliersOnly_) {
      multipliers_.Allocate(size_, size_);
    } else {
      x_.Allocate(size_ + 1, m_);
    }
    l_.Allocate(size_, size_);
    if (KeepsLeontief()) factors_.Allocate(size_, size_);
    // Called inside the try, so a shortage in the model's own arrays is reported like the others.
    AllocateOwn();
  } catch (const std::bad_alloc&) {
    ReportNoMemory(context_);
    return false;
  }
  return true;
}

bool SamRun::KeepsLeontief() const { return multipliersOnly_ && q_.SubsystemCount() > 1; }

std::optional<FiledReports> SamRun::WriteReports(const std::vector<std::string>& accounts) {
  std::vector<std::string> lines = accounts;
  if (texts_.totalLine) {
    for (int j = 1; j <= m_; ++j) {
      double total = 0;
      // Exogenous rows need no test here: in the model with a total line TakeMarkedColumns gives
      // them no values, and their unit rows in L return the right-hand side unchanged.
      for (int i = 1; i <= size_; ++i) total += x_.at(i, j);
      x_.at(size_ + 1, j) = total;
    }
    lines.push_back(FixedLabel("ENDOGENOUS TOTAL"));
  }
  const ReportTable table{[this](int i, int j) { return x_.at(i, j); }, lines, resultLabels_};
  const std::vector<std::string> inputs = ListedNames(context_.state.inputFileLists[0]);
  const std::optional<std::string> last = FileReports(
      context_, context_.state.inputFileLists[0], {table},
      [&](ReportFile& text) {
        text.Line(texts_.title);
        text.Line(texts_.heading);
        WriteTextTable(text, table);
        WriteClosingLines(text, inputs);
        if (transposed_) text.Line(kTransposedLine);
      },
      [&](ReportFile& print) {
        print.Line(QuotedText(texts_.title));
        print.Record({std::string(texts_.heading)});
        WriteCommaTable(print, table);
        WriteClosingRecords(print, inputs);
        if (transposed_) print.Record({std::string(kTransposedLine)});
      },
      filedIn_);
  if (!last) return std::nullopt;
  return FiledReports{filedIn_, *last};
}

}  // namespace corvane
