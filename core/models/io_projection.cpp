/*
 * Projects gross outputs from exogenous demand columns by solving (I - A) x = f and, if asked, the
 * primary inputs those outputs need; in multipliers-only mode it saves the inverse instead.
 * CheckIOProjection vets the request and RunIOProjection has Projection carry it out. The run
 * fills the flows and demands, factorises the matrix formed from the flows and solves in place, so
 * the demands become outputs. Only then are the flows divided into coefficients, which the report
 * tables multiply by the outputs as they are read.
 */
#include "core/models/io_projection.h"

#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/models/finite_results.h"
#include "core/models/leakage_search.h"
#include "core/models/model_run.h"
#include "core/models/multiplier_matrix.h"
#include "core/models/selection_checks.h"
#include "core/models/value_added_search.h"
#include "core/numeric/coefficients.h"
#include "core/numeric/lu_decomposition.h"
#include "core/report/closing_lines.h"
#include "core/report/comma_table.h"
#include "core/report/report_table.h"
#include "core/report/text_table.h"
#include "core/values/label_text.h"
#include "core/values/matrix.h"

namespace corvane {
namespace {

struct WorkingArrays {
  // Holds flows until the outputs are solved and coefficients from then on; a multipliers-only run
  // releases it early.
  Matrix z;                   // sector flows, value added rows, leakage rows
  Matrix b;                   // I - A, then its factors
  Matrix f;                   // exogenous demands, then gross outputs; totals in row n + 1
  LabeledMatrix multipliers;  // a multipliers-only run's identity, then its result
};

// Carries one run from the table to the reports. It keeps references to its three arguments, which
// must outlive it, and appends to its label lists, so an object serves a single Run.
class Projection {
 public:
  // The bounds are inclusive, hence the + 1: sectors 3 to 7 make n = 5.
  Projection(RunContext& context, const LabeledMatrix& m, const IOProjectionRequest& q)
      : context_(context), m_(m), q_(q), n_(q.s2 - q.s1 + 1), v_(q.e2 - q.e1 + 1) {}

  // The reports written by a solved run, for its closing message.
  const std::string& filedIn() const { return filedIn_; }

  // Returns nothing after a failure; a multipliers-only run that succeeds returns an empty
  // FiledReports, as it has no reports to name.
  std::optional<FiledReports> Run() {
    Progress& progress = context_.progress;
    if (!SearchValueAdded(context_, m_, q_)) return std::nullopt;
    // The leakage count sets the height of z, so the search comes before the allocation.
    leakageColumns_ = SearchLeakages(m_, q_, context_.state);
    leakages_ = leakageColumns_.count();
    multipliersOnly_ = context_.state.multipliersOnly;
    // One result column per sector for the inverse, otherwise one per exogenous column: x1 = 8 and
    // x2 = 10 give 3.
    m_columns_ = multipliersOnly_ ? n_ : q_.x2 - q_.x1 + 1;
    try {
      a_.z.Allocate(n_ + v_ + leakages_, n_);
      a_.b.Allocate(n_, n_);
      if (multipliersOnly_) {
        a_.multipliers.Allocate(n_, n_);
      } else {
        a_.f.Allocate(n_ + 1, m_columns_);
      }
    } catch (const std::bad_alloc&) {
      ReportNoMemory(context_);
      return std::nullopt;
    }
    Fill();
    progress.SetCaption("Forming the Leontief matrix ...");
    // The leakage rows belong to the column totals that the flows are divided by. The flows
    // themselves stay in z, and the coefficients go into b.
    if (!TotalsFinite(LeontiefMatrix(n_ + v_ + leakages_, n_, a_.z, a_.b))) return std::nullopt;
    if (multipliersOnly_) a_.z.Release();  // the flows are read again only by the reports
    progress.SetCaption("LU decomposition of the Leontief matrix ...");
    if (!Factorise(n_, a_.b)) {
      context_.Show("Singular matrix", MessageIcon::Warning);
      return std::nullopt;
    }
    progress.SetCaption(multipliersOnly_ ? "Solving for multipliers ..."
                                         : "Solving for gross output ...");
    if (multipliersOnly_) {
      // The identity laid down by Fill is solved in place and so becomes the inverse.
      if (!Solve(n_, n_, a_.multipliers.view(), a_.b, context_)) return std::nullopt;
      const ResultTarget target{context_.state.outputOptions.name,
                                context_.state.inputFileLists[0]};
      if (!SaveMultipliers(context_, a_.multipliers, resultLabels_, target)) return std::nullopt;
      return FiledReports{};
    }
    if (!Solve(n_, m_columns_, a_.f, a_.b, context_)) return std::nullopt;
    progress.SetCaption("Computing coefficients ...");
    // The reports need primary inputs per unit of output, so the flows are divided here, once the
    // matrix no longer depends on them.
    if (!TotalsFinite(Coefficients(n_ + v_ + leakages_, n_, a_.z))) return std::nullopt;
    // The totals are added after the solve, since the system covers rows 1 to n only and would
    // leave row n + 1 untouched.
    for (int j = 1; j <= m_columns_; ++j) {
      double total = 0;
      for (int i = 1; i <= n_; ++i) total += a_.f.at(i, j);
      a_.f.at(n_ + 1, j) = total;
    }
    return WriteReports();
  }

 private:
  int Sector(int i) const { return q_.s1 + i - 1; }

  // `notFinite`: 0, or the sector whose column total is not finite (reported).
  bool TotalsFinite(int notFinite) {
    if (notFinite == 0) return true;
    ReportTotalNotFinite(context_, "column", Sector(notFinite), m_.columnLabel(Sector(notFinite)));
    return false;
  }
  bool IsLeakageColumn(int c) const {
    // Exogenous columns may lie outside the final demand block, so the range is tested before the
    // column is looked up among the leakages.
    return c >= q_.f1 && c <= q_.f2 && leakageColumns_.NumberOf(c) > 0;
  }

  // Loads the flows, the right-hand side and the labels. Only the identity's diagonal and the
  // negative leakage entries are written, so the remaining cells rely on matrices that start at
  // zero.
  void Fill() {
    for (int i = 1; i <= n_; ++i) {
      for (int j = 1; j <= n_; ++j) a_.z.at(i, j) = m_.at(Sector(i), Sector(j));
    }
    for (int k = 1; k <= v_; ++k) {
      for (int j = 1; j <= n_; ++j) a_.z.at(n_ + k, j) = m_.at(q_.e1 + k - 1, Sector(j));
    }
    for (int j = 1; j <= m_columns_; ++j) {
      const int column = multipliersOnly_ ? Sector(j) : q_.x1 + j - 1;
      resultLabels_.push_back(m_.columnLabel(column));
      if (multipliersOnly_) {
        a_.multipliers.at(j, j) = 1;
        continue;
      }
      for (int i = 1; i <= n_; ++i) {
        const double demand = m_.at(Sector(i), column);
        // A negative demand in a leakage column is charged to the sector as a primary input below,
        // so keeping it here too would count it twice. An entry of -30 gives demand 0 and a
        // leakage cost of 30; in other columns negative demands stand.
        a_.f.at(i, j) = IsLeakageColumn(column) && demand < 0 ? 0 : demand;
      }
    }
    for (int c = q_.f1; c <= q_.f2 && leakages_ > 0; ++c) {
      const int leakage = leakageColumns_.NumberOf(c);
      if (leakage == 0) continue;
      // The names are added from left to right and PrimaryName looks them up by leakage number, so
      // both must follow the same order.
      primaryNames_.push_back(m_.columnLabel(c));
      for (int j = 1; j <= n_; ++j) {
        // The entry moves from the sector's row to its column and changes sign, turning a negative
        // demand into a cost.
        if (m_.at(Sector(j), c) < 0) a_.z.at(n_ + v_ + leakage, j) = -m_.at(Sector(j), c);
      }
    }
  }

  // The name of primary input i: a value added row, then the leakage columns.
  std::string PrimaryName(int i) const {
    if (i <= v_) return m_.rowLabel(q_.e1 + i - 1);
    // With 2 value added rows, input 3 is the first leakage and reads slot 0.
    return primaryNames_[static_cast<size_t>(i - v_ - 1)];
  }

  // The table reads f through this object when it is written, so the object must still exist then.
  // The TOTAL label belongs to row n + 1.
  ReportTable OutputTable() const {
    std::vector<std::string> lines = ColumnLabels(m_, q_.s1, n_);
    lines.push_back(FixedLabel("TOTAL"));
    return {[this](int i, int j) { return a_.f.at(i, j); }, lines, resultLabels_};
  }

  // The amount of primary input i that each sector needs for each result column.
  ReportTable InputTable(int i, const ReportTable& outputs) const {
    const int row = n_ + i;
    // A coefficient of 0.25 and an output of 400 give 100. The total line adds these products by
    // sector, because the coefficients differ and the total output cannot simply be multiplied by
    // one of them.
    return {[this, row](int k, int j) {
              if (k <= n_) return a_.z.at(row, k) * a_.f.at(k, j);
              double total = 0;
              for (int s = 1; s <= n_; ++s) total += a_.z.at(row, s) * a_.f.at(s, j);
              return total;
            },
            outputs.lineLabels, outputs.columnLabels};
  }

  std::optional<FiledReports> WriteReports() {
    const std::string title = IOProjectionTitle(context_.state.leakagesOn);
    const std::vector<std::string> inputs = ListedNames(context_.state.inputFileLists[0]);
    const ReportTable outputs = OutputTable();
    // Without the wish for all results the count is 0, which drops the input tables from both
    // reports at once.
    const int primaries = q_.all ? v_ + leakages_ : 0;
    std::vector<ReportTable> tables = {outputs};
    // Outputs hold slot 0, so primary input i is found at tables[i] in the writers below.
    for (int i = 1; i <= primaries; ++i) tables.push_back(InputTable(i, outputs));
    const std::optional<std::string> last = FileReports(
        context_, context_.state.inputFileLists[0], tables,
        [&](ReportFile& text) {
          text.Line(title);
          text.Line("GROSS OUTPUT PROJECTIONS:");
          WriteTextTable(text, outputs);
          for (int i = 1; i <= primaries; ++i) {
            text.Line("");
            text.Line(UpperCase(PrimaryName(i)) + " PROJECTIONS:");
            WriteTextTable(text, tables[static_cast<size_t>(i)]);
          }
          WriteClosingLines(text, inputs);
        },
        [&](ReportFile& print) {
          print.Line(QuotedText(title));
          print.Record({"GROSS OUTPUT PROJECTIONS:"});
          WriteCommaTable(print, outputs);
          for (int i = 1; i <= primaries; ++i) {
            print.Record({});
            print.Record({UpperCase(PrimaryName(i)) + " PROJECTIONS:"});
            WriteCommaTable(print, tables[static_cast<size_t>(i)]);
          }
          WriteClosingRecords(print, inputs);
        },
        filedIn_);
    if (!last) return std::nullopt;
    return FiledReports{filedIn_, *last};
  }

  RunContext& context_;
  const LabeledMatrix& m_;
  const IOProjectionRequest& q_;
  const int n_;
  const int v_;
  int m_columns_ = 0;
  int leakages_ = 0;
  bool multipliersOnly_ = false;
  Leakages leakageColumns_;
  std::vector<std::string> resultLabels_;
  std::vector<std::string> primaryNames_;
  WorkingArrays a_;
  std::string filedIn_;
};

}  // namespace

IOProjectionRequest IOProjectionRequest::Of(const IOTableBlocks& blocks, int x1, int x2, bool all) {
  IOProjectionRequest q;
  // Assigns the base part only: the blocks are copied and the exogenous range is set separately.
  static_cast<IOTableBlocks&>(q) = blocks;
  q.x1 = x1;
  q.x2 = x2;
  q.all = all;
  return q;
}

IOProjectionRequest IOProjectionRequest::From(const AccountSelection& s, bool all) {
  return Of(IOTableBlocks::From(s), s.first(kExogenousList), s.last(kExogenousList), all);
}

ListBlocks IOProjectionRequest::Lists() const {
  ListBlocks lists = IOTableBlocks::Lists();
  // Adds the exogenous range to the lists of the base, so that the selection checks can refer to
  // it by its list number.
  lists[kExogenousList] = {x1, x2};
  return lists;
}

// The request is not const because a multipliers-only check may fill in x2, and the caller's
// request keeps that value.
std::optional<int> CheckIOProjection(IOProjectionRequest& request, int columns,
                                     RunContext& context) {
  if (RefuseOneSector(request.Lists(), context)) return -1;
  const bool multipliersOnly = context.state.multipliersOnly;
  if (multipliersOnly && request.x2 == 0) request.x2 = columns;
  std::vector<ValidityRule> validity = {{kSectorList, "Select sectors."},
                                        {kFinalDemandList, "Select final demand columns."},
                                        {kValueAddedList, "Select value added rows."}};
  std::vector<OrderRule> order = {
      {kSectorList, kFinalDemandList, kSectorList,
       "Overlapping, inconsistent selection of sectors and final demands."},
      {kSectorList, kValueAddedList, kSectorList,
       "Overlapping, inconsistent selection of sectors and value added rows."}};
  // The inverse does not use exogenous demands, so their rules apply to projections only. No rule
  // compares them with the final demands, so the two ranges may overlap.
  if (!multipliersOnly) {
    validity.push_back({kExogenousList, "Select exogenous demand columns."});
    order.push_back(
        {kSectorList, kExogenousList, kSectorList,
         "Overlapping, inconsistent selection of sectors and exogenous expenditure columns."});
  }
  return CheckSelection(request.Lists(), validity, order, context.messages,
                        context.state.errorTitle);
}

RunResult<FiledReports> RunIOProjection(RunContext& context, const LabeledMatrix& workspace,
                                        const IOProjectionRequest& request) {
  return RunModel<Projection>(context, "IO Projection Model - Solution", workspace, request);
}

std::string IOProjectionTitle(bool leakagesOn) {
  // The ending is attached to "with", so a run without leakages reads "without final demand
  // leakages".
  return std::string("Input-output gross-output determination model with") +
         (leakagesOn ? "" : "out") + " final demand leakages";
}

}  // namespace corvane
