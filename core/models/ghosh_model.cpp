/*
 * Checks a request for the Ghosh supply-side model, solves it and files the results. CheckGhosh
 * tests the user's choices; RunGhosh does not repeat those tests and passes the request to
 * GhoshRun through RunModel. A run searches the value added rows, forms and factorises the
 * transposed system, solves it in place in the result matrix, saves that matrix and, for a
 * projection, writes the reports. Solve leaves the sectors without a row total in idle_, which the
 * reports read later, so the order of the steps matters.
 */
#include "core/models/ghosh_model.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/models/finite_results.h"
#include "core/models/ghosh_matrix.h"
#include "core/models/io_table_checks.h"
#include "core/models/model_run.h"
#include "core/models/value_added_search.h"
#include "core/numeric/lu_decomposition.h"
#include "core/report/closing_lines.h"
#include "core/report/comma_table.h"
#include "core/report/report_table.h"
#include "core/report/text_table.h"
#include "core/values/label_text.h"
#include "core/values/matrix.h"

namespace corvane {
namespace {

const char* const kSolutionTitle = "Ghosh Supply-Side Model - Solution";
const char* const kSingular = "The Ghosh matrix (I - B) is singular.";

// Holds references to the context, the table and the request, so all three must outlive the run.
class GhoshRun {
 public:
  GhoshRun(RunContext& context, const LabeledMatrix& m, const GhoshRequest& q)
      : context_(context), m_(m), q_(q), n_(q.sectors()) {}

  const std::string& filedIn() const { return filedIn_; }

  // An empty optional means that the run ended early, while an empty FiledReports is a success
  // without reports. The matrix is saved before the reports are written, so a failure in the
  // reports comes after the matrix step is done.
  std::optional<FiledReports> Run() {
    if (!SearchValueAdded(context_, m_, q_)) return std::nullopt;
    LabeledMatrix result;
    // The n x n system and the result matrix are allocated inside Solve, so running out of memory
    // there ends in a message instead of an exception leaving Run.
    try {
      if (!Solve(result)) return std::nullopt;
    } catch (const std::bad_alloc&) {
      ReportNoMemory(context_);
      return std::nullopt;
    }
    context_.progress.SetCaption("Saving the results...");
    if (!SaveMatrixRun(context_, q_.files, result, !q_.inverseOnly)) return std::nullopt;
    if (q_.inverseOnly) return FiledReports{};
    return WriteReports(result);
  }

 private:
  std::string SectorLabel(int j) const { return m_.columnLabel(q_.Sector(j)); }

  // G itself, or the rows v' G for the supply rows, labelled.
  bool Solve(LabeledMatrix& result) {
    Matrix b;
    context_.progress.SetCaption("Forming the Ghosh matrix ...");
    SupplyTotals totals = TransposedGhoshMatrix(m_, q_, b);
    // This test has to come before any use of b, because nothing usable was formed when a total is
    // not finite. The sector number is turned into the table's own row number for the message.
    if (totals.notFinite != 0) {
      const int row = q_.Sector(totals.notFinite);
      ReportTotalNotFinite(context_, "row", row, m_.rowLabel(row));
      return false;
    }
    idle_ = std::move(totals.idle);
    const int columns = q_.inverseOnly ? n_ : static_cast<int>(q_.supplyRows.size());
    result = LabeledMatrix(n_, columns);
    for (int j = 1; j <= n_; ++j) result.setRowLabel(j, SectorLabel(j));
    if (q_.inverseOnly) {
      // G' solves (I - B)' Y = I; transposed back below.
      for (int j = 1; j <= n_; ++j) result.setColumnLabel(j, SectorLabel(j));
      // The right-hand side is the identity: only the diagonal is set, which relies on a new
      // matrix being filled with 0.
      for (int j = 1; j <= n_; ++j) result.at(j, j) = 1;
    } else {
      for (int k = 1; k <= columns; ++k) {
        const int row = q_.supplyRows[static_cast<size_t>(k - 1)];
        result.setColumnLabel(k, TrimBlanks(m_.rowLabel(row)));
        // Supply row v' is stored as column k. Transposing x' = v' G gives (I - B)' x = v, so
        // solving for this column yields the projected outputs directly, and one factorisation
        // serves all the supply rows.
        for (int j = 1; j <= n_; ++j) result.at(j, k) = m_.at(row, q_.Sector(j));
      }
    }
    context_.progress.SetCaption("LU decomposition of the Ghosh matrix ...");
    // The factors replace b, which is no longer (I - B)' after this call.
    if (!Factorise(n_, b)) {
      context_.Show(kSingular, MessageIcon::Warning);
      return false;
    }
    context_.progress.SetCaption(q_.inverseOnly ? "Solving for multipliers ..."
                                                : "Solving for gross output ...");
    // The qualified name is needed: plain Solve would find this class's own member and not the
    // numeric routine. The right-hand sides in result are overwritten by the solution.
    if (!corvane::Solve(n_, columns, result.view(), b, context_)) return false;
    // The solution is G'. Row and column labels are the same sectors, so leaving out this swap
    // would give a wrong matrix that still looks properly labelled.
    if (q_.inverseOnly) TransposeSquare(n_, result.view());
    return true;
  }

  // The numbers are positions among the sectors, 1 to n, not table rows. Sectors 2 and 5 idle
  // would read "2 Coal, 5 Water" after the colon; with none idle the text is empty and the reports
  // leave the line out.
  std::string IdleNote() const {
    if (idle_.empty()) return {};
    std::string list;
    for (const int j : idle_) {
      if (!list.empty()) list += ", ";
      list += std::to_string(j) + " " + TrimBlanks(SectorLabel(j));
    }
    return "No row total, so the row of B is 0: " + list;
  }

  ReportTable OutputTable(const LabeledMatrix& result) const {
    std::vector<std::string> lines = ColumnLabels(m_, q_.s1, n_);
    lines.push_back(FixedLabel("TOTAL"));
    std::vector<std::string> columns;
    for (int k = 1; k <= result.columns(); ++k) columns.push_back(result.columnLabel(k));
    const int n = n_;
    return {[&result, n](int i, int k) {
              if (i <= n) return result.at(i, k);
              double total = 0;
              for (int j = 1; j <= n; ++j) total += result.at(j, k);
              return total;
            },
            lines, columns};
  }

  std::optional<FiledReports> WriteReports(const LabeledMatrix& result) {
    const OutputOptions& options = context_.state.outputOptions;
    if (!options.text && !options.print) return FiledReports{};
    const InputFileList& inputs = context_.state.inputFileLists[0];
    const std::vector<std::string> names = ListedNames(inputs);
    const std::vector<ReportTable> tables = {OutputTable(result)};
    const std::string note = IdleNote();
    const std::string title = GhoshTitle();
    const std::optional<std::string> last = FileReports(
        context_, inputs, tables,
        [&](ReportFile& text) {
          text.Line(title);
          text.Line("GROSS OUTPUT PROJECTIONS:");
          WriteTextTable(text, tables[0]);
          if (!note.empty()) text.Line(note);
          WriteClosingLines(text, names);
        },
        [&](ReportFile& print) {
          print.Line(QuotedText(title));
          print.Record({"GROSS OUTPUT PROJECTIONS:"});
          WriteCommaTable(print, tables[0]);
          if (!note.empty()) print.Record({note});
          WriteClosingRecords(print, names);
        },
        filedIn_, kMatrixRunReportExtension);
    if (!last) return std::nullopt;
    return FiledReports{filedIn_, *last};
  }

  RunContext& context_;
  const LabeledMatrix& m_;
  const GhoshRequest& q_;
  const int n_;
  std::vector<int> idle_;
  std::string filedIn_;
};

}  // namespace

std::optional<int> CheckGhosh(const GhoshRequest& request, const LabeledMatrix& workspace,
                              RunContext& context) {
  ListBlocks lists = request.Lists();
  // Supply rows may be marked in any order and with gaps, so the block checks get their span: rows
  // 14, 11 and 12 become {11, 14}. The guard is needed because minmax_element on an empty list
  // returns the end, which must not be dereferenced.
  if (!request.supplyRows.empty()) {
    const auto [low, high] =
        std::minmax_element(request.supplyRows.begin(), request.supplyRows.end());
    lists[kSupplyList] = {*low, *high};
  }
  if (const std::optional<int> focus = CheckIOTableBlocks(lists, context)) return focus;
  // The inverse uses no supply rows, so the remaining tests apply to projections alone.
  if (request.inverseOnly) return std::nullopt;
  if (request.supplyRows.empty()) {
    context.Show("Select supply rows.", MessageIcon::Warning);
    return kSupplyList;
  }
  for (const int row : request.supplyRows) {
    // Both ends belong to the block: with value added rows 11 to 14, rows 11 and 14 pass and row
    // 15 is refused. The first bad row ends the check.
    if (row < request.e1 || row > request.e2) {
      context.Show("Supply row " + std::to_string(row) + " (" +
                       TrimBlanks(workspace.rowLabel(row)) + ") is not a value added row.",
                   MessageIcon::Warning);
      return kSupplyList;
    }
  }
  return std::nullopt;
}

RunResult<FiledReports> RunGhosh(RunContext& context, const LabeledMatrix& workspace,
                                 const GhoshRequest& request) {
  return RunModel<GhoshRun>(context, kSolutionTitle, workspace, request);
}

std::string GhoshTitle() { return "Ghosh supply-driven model"; }

}  // namespace corvane
