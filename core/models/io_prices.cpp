/*
 * Solves product prices from the prices of primary inputs or, in multipliers-only mode, saves the
 * inverse of the price matrix. CheckIOPrices vets the request, and RunPriceModel then has
 * PriceModel carry it out. The run copies the table into one array of cost lines, which is folded,
 * totalled and divided into coefficients in place, so the order of these steps matters. The
 * coefficients then supply the price matrix, the right-hand side and the optional deflators. A
 * step that fails ends the run without a result.
 */
#include "core/models/io_prices.h"

#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/models/finite_results.h"
#include "core/models/io_table_checks.h"
#include "core/models/leakage_search.h"
#include "core/models/model_run.h"
#include "core/models/multiplier_matrix.h"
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

constexpr const char* kDeflatorQuestion =
    "No final demand deflator row was selected.\r"
    "Absence of deflators means that leakages will be treated as value added at the price of "
    "competing gross output and not as value added at an exogenous price.\r"
    "Do you wish to proceed on the assumption that leakages do not have exogenous prices?";

// The weighted mean of values 1..n; with weights that add up to 0 every
// sector counts alike, so the line still shows a price level.
double Average(const std::vector<double>& weights, ConstMatrixView values, int n) {
  // The vectors are read from slot 1, slot 0 being unused. The plain sum is gathered in the same
  // pass in case the weights cancel, and n must be at least 1 for it to be divided.
  double weighted = 0, total = 0, plain = 0;
  for (int j = 1; j <= n; ++j) {
    const double weight = weights[static_cast<size_t>(j)];
    weighted += weight * values.at(j, 1);
    total += weight;
    plain += values.at(j, 1);
  }
  // Weights 2 and -2 on prices 1 and 3 add up to 0, so the result is the plain mean 2 rather than
  // a division by zero.
  return total != 0 ? weighted / total : plain / n;
}

// The buffers of one run, most of them overwritten as it advances: what a member holds depends on
// the step reached.
struct WorkingArrays {
  // The cost lines of the sectors, one column per sector j: rows 1..n its
  // inputs of each product, then the primary inputs and the leakages;
  // turned into coefficients.
  Matrix z;
  // Slot 0 is unused. A value of 0 in a primary input's slot means "no price" and sends that row
  // to FoldUnpricedInputs.
  std::vector<double> w;       // the prices of the rows of z
  // Taken while z still holds flows; after the division into coefficients they could no longer be
  // had from z.
  std::vector<double> totals;  // each sector's cost total, the weights of the average
  Matrix b;                    // I - A', then its factors
  Matrix q;                    // prices, one column; the average in row n + 1
  Matrix deflators;            // one column; the average in row n + 1
  LabeledMatrix multipliers;   // a multipliers-only run's identity, then its result
};

// Carries one run from the table to the reports. It keeps references to the context, workspace and
// request, which must outlive it, and it appends to its result labels, so an object serves a
// single Run.
class PriceModel {
 public:
  PriceModel(RunContext& context, const LabeledMatrix& m, const IOPricesRequest& q)
      : context_(context),
        m_(m),
        q_(q),
        n_(q.sectors()),
        v_(q.valueAddedRows()),
        multipliersOnly_(context.state.multipliersOnly) {}

  // The reports written by a solved run, for its closing message.
  const std::string& filedIn() const { return filedIn_; }

  // Nothing is returned after a failure or refusal, while a successful multipliers-only run
  // returns an empty FiledReports because it saves a matrix and writes no reports.
  std::optional<FiledReports> Run() {
    Progress& progress = context_.progress;
    if (!SearchValueAdded(context_, m_, q_)) return std::nullopt;
    if (!multipliersOnly_ && !CheckPrices()) return std::nullopt;
    // The leakages have to be counted before Allocate, since each adds a row to z and a price to
    // w.
    leakages_ = SearchLeakages(m_, q_, context_.state);
    primaries_ = v_ + leakages_.count();
    if (!Allocate()) return std::nullopt;
    Fill();
    FoldUnpricedInputs();
    progress.SetCaption("Computing coefficients ...");
    // The result is 0 or the number of a sector within the block, which Sector() turns into a
    // workspace column for the message. From here on z holds coefficients, as the three steps that
    // build on it expect.
    if (const int column = Coefficients(n_ + primaries_, n_, a_.z); column != 0) {
      ReportTotalNotFinite(context_, "column", q_.Sector(column),
                           m_.columnLabel(q_.Sector(column)));
      return std::nullopt;
    }
    progress.SetCaption("Forming the price model matrix ...");
    FormPriceMatrix();
    // Deflators need a price run, the user's wish for all prices and at least one positive
    // commodity price on file; CheckPrices has settled the last of these.
    deflated_ = !multipliersOnly_ && q_.allPrices && commodityPrices_;
    if (deflated_) {
      progress.SetCaption("Performing double deflation ...");
      Deflate();
    }
    progress.SetCaption("LU decomposition of the price model matrix ...");
    // The factors replace I - A' in b, so nothing after this point can read the matrix itself.
    if (!Factorise(n_, a_.b)) {
      context_.Show("Singular matrix", MessageIcon::Warning);
      return std::nullopt;
    }
    if (multipliersOnly_) {
      a_.z.Release();  // the cost lines are read again only by the reports
      progress.SetCaption("Solving for multipliers ...");
      // The right-hand side is the identity set up by Fill, so solving in place turns it into the
      // inverse.
      if (!Solve(n_, n_, a_.multipliers.view(), a_.b, context_)) return std::nullopt;
      const ResultTarget target{context_.state.outputOptions.name,
                                context_.state.inputFileLists[0]};
      if (!SaveMultipliers(context_, a_.multipliers, resultLabels_, target)) return std::nullopt;
      return FiledReports{};
    }
    progress.SetCaption("Solving for product prices ...");
    // Solve reads the unit costs from q and leaves the prices there, so they must be filled in
    // first.
    UnitPrimaryCosts();
    if (!Solve(n_, 1, a_.q, a_.b, context_)) return std::nullopt;
    // The average goes in after the solve, in the extra row that the system of n equations does
    // not use. It weighs the prices by the cost totals on file.
    a_.q.at(n_ + 1, 1) = Average(a_.totals, a_.q, n_);
    return WriteReports();
  }

 private:
  bool InsidePriceColumn() const { return q_.p >= 1 && q_.p <= m_.columns(); }
  // A price column outside the workspace reads as 0, which the later steps take as "no price".
  double PriceOf(int row) const { return InsidePriceColumn() ? m_.at(row, q_.p) : 0; }
  bool AnyPricePositive(int r1, int r2) const {
    for (int r = r1; r <= r2; ++r) {
      if (PriceOf(r) > 0) return true;
    }
    return false;
  }

  // At least one value added row needs a price above 0; a negative price does not count, nor does
  // a deflator for leakages. Missing commodity prices are no obstacle, as they only rule out the
  // deflators.
  bool CheckPrices() {
    if (!AnyPricePositive(q_.e1, q_.e2)) {
      context_.Show("There are no primary factor prices on file. There is no price model solution.",
                    MessageIcon::Error);
      return false;
    }
    commodityPrices_ = AnyPricePositive(q_.s1, q_.s2);
    return true;
  }

  // Sizes the arrays for the primary inputs counted so far. Fill writes only the diagonal of the
  // identity and the negative leakage entries, so it counts on the matrices starting at zero.
  bool Allocate() {
    const int lines = n_ + primaries_;
    try {
      a_.z.Allocate(lines, n_);
      a_.w.assign(static_cast<size_t>(lines) + 1, 0.0);
      a_.totals.assign(static_cast<size_t>(n_) + 1, 0.0);
      a_.b.Allocate(n_, n_);
      if (multipliersOnly_) {
        a_.multipliers.Allocate(n_, n_);
      } else {
        a_.q.Allocate(n_ + 1, 1);
      }
      a_.deflators.Allocate(n_ + 1, 1);
    } catch (const std::bad_alloc&) {
      ReportNoMemory(context_);
      return false;
    }
    return true;
  }

  void Fill() {
    for (int j = 1; j <= n_; ++j) {
      for (int i = 1; i <= n_; ++i) a_.z.at(i, j) = m_.at(q_.Sector(i), q_.Sector(j));
      for (int k = 1; k <= v_; ++k) a_.z.at(n_ + k, j) = m_.at(q_.e1 + k - 1, q_.Sector(j));
    }
    for (int i = 1; i <= n_; ++i) a_.w[static_cast<size_t>(i)] = PriceOf(q_.Sector(i));
    for (int k = 1; k <= v_; ++k) a_.w[static_cast<size_t>(n_ + k)] = PriceOf(q_.e1 + k - 1);
    // With no deflator row inside the workspace the leakage prices stay 0, and the leakages are
    // then folded like other unpriced inputs.
    const bool deflatorRow = q_.d >= 1 && q_.d <= m_.rows();
    for (int k = 1; k <= leakages_.count(); ++k) {
      const int column = leakages_.Column(k);
      for (int j = 1; j <= n_; ++j) {
        const double entry = m_.at(q_.Sector(j), column);
        // A leakage is a negative final demand for product j, booked here as a positive cost of
        // sector j: an entry of -5 in the sector's row becomes 5 in its column. Entries of 0 or
        // more are not leakages and add no cost.
        if (entry < 0) a_.z.at(n_ + v_ + k, j) = -entry;
      }
      if (deflatorRow) a_.w[static_cast<size_t>(n_ + v_ + k)] = m_.at(q_.d, column);
    }
    if (multipliersOnly_) {
      for (int i = 1; i <= n_; ++i) {
        a_.multipliers.at(i, i) = 1;
        resultLabels_.push_back(m_.columnLabel(q_.Sector(i)));
      }
    } else {
      // A price run has a single result column, headed by the label of the price column.
      resultLabels_.push_back(m_.columnLabel(q_.p));
    }
  }

  // A primary input without a price is bought as the sector's own product,
  // at the sector's own price.
  void FoldUnpricedInputs() {
    for (int k = 1; k <= primaries_; ++k) {
      // With own input 30, an unpriced input of 20 and a total of 100, the diagonal becomes 50 and
      // its coefficient 0.5. The total stays 100, because the amount only moves within the column.
      if (a_.w[static_cast<size_t>(n_ + k)] != 0) continue;
      for (int j = 1; j <= n_; ++j) {
        a_.z.at(j, j) += a_.z.at(n_ + k, j);
        a_.z.at(n_ + k, j) = 0;
      }
    }
    // The sum runs over products and primary inputs alike, so it is the sector's whole cost and
    // not just its intermediate inputs.
    for (int j = 1; j <= n_; ++j) {
      double total = 0;
      for (int i = 1; i <= n_ + primaries_; ++i) total += a_.z.at(i, j);
      a_.totals[static_cast<size_t>(j)] = total;
    }
  }

  // B = I - A': line j of B is sector j's price equation.
  void FormPriceMatrix() {
    for (int j = 1; j <= n_; ++j) {
      // The indices are swapped on purpose: a coefficient of 0.2 for product i in sector j lands
      // as -0.2 in line j, column i. Without the swap the system would determine outputs instead
      // of prices.
      for (int i = 1; i <= n_; ++i) a_.b.at(j, i) = (i == j ? 1 : 0) - a_.z.at(i, j);
    }
  }

  // The right-hand side: each sector's unit cost of its primary inputs at
  // their prices (the commodity prices on file take no part).
  void UnitPrimaryCosts() {
    // Coefficients 0.3 and 0.1 at prices 1.1 and 2 give 0.33 + 0.2 = 0.53. Folded inputs add
    // nothing, as their rows of z are zero.
    for (int j = 1; j <= n_; ++j) {
      double cost = 0;
      for (int k = 1; k <= primaries_; ++k) {
        cost += a_.z.at(n_ + k, j) * a_.w[static_cast<size_t>(n_ + k)];
      }
      a_.q.at(j, 1) = cost;
    }
  }

  // Each sector's unit value added at the commodity prices on file, per
  // unit of its primary inputs; the average is weighted by the value added
  // on file.
  void Deflate() {
    double weighted = 0, weights = 0;
    for (int j = 1; j <= n_; ++j) {
      double unitValueAdded = a_.w[static_cast<size_t>(j)];
      // At an own price of 1.2, inputs of 0.4 at 1.1 and 0.2 at 1 leave 0.56; over a primary share
      // of 0.4 the deflator is 1.4.
      for (int i = 1; i <= n_; ++i) unitValueAdded -= a_.z.at(i, j) * a_.w[static_cast<size_t>(i)];
      double primary = 0;
      for (int k = 1; k <= primaries_; ++k) primary += a_.z.at(n_ + k, j);
      // A sector whose primary inputs add up to 0, for instance because they were all folded, gets
      // the deflator 0 instead of a division by zero.
      const double deflator = primary != 0 ? unitValueAdded / primary : 0;
      a_.deflators.at(j, 1) = deflator;
      double valueAdded = 0;
      // The weights come from the workspace, not from z, so they still include value added rows
      // that were folded and leave the leakages out.
      for (int r = q_.e1; r <= q_.e2; ++r) valueAdded += m_.at(r, q_.Sector(j));
      weighted += valueAdded * deflator;
      weights += valueAdded;
    }
    a_.deflators.at(n_ + 1, 1) = weights > 0 ? weighted / weights : weighted;
  }

  // The table reads the matrix through a reference when it is written, so the matrix must outlive
  // it. The extra label matches row n + 1.
  ReportTable Table(const Matrix& values) const {
    std::vector<std::string> lines = ColumnLabels(m_, q_.s1, n_);
    lines.push_back(FixedLabel("AVERAGE"));
    return {[&values](int i, int j) { return values.at(i, j); }, lines, resultLabels_};
  }

  std::optional<FiledReports> WriteReports() {
    const std::string title = IOPricesTitle(context_.state.leakagesOn);
    const std::vector<std::string> inputs = ListedNames(context_.state.inputFileLists[0]);
    const ReportTable prices = Table(a_.q);
    const ReportTable deflators = Table(a_.deflators);
    std::vector<ReportTable> tables = {prices};
    if (deflated_) tables.push_back(deflators);
    const std::optional<std::string> last = FileReports(
        context_, context_.state.inputFileLists[0], tables,
        [&](ReportFile& text) {
          text.Line(title);
          text.Line("GROSS OUTPUT PRICES:");
          WriteTextTable(text, prices);
          if (deflated_) {
            text.Line("");
            text.Line("VALUE ADDED DEFLATORS:");
            WriteTextTable(text, deflators);
          }
          WriteClosingLines(text, inputs);
        },
        [&](ReportFile& print) {
          print.Line(QuotedText(title));
          print.Record({"GROSS OUTPUT PRICES:"});
          WriteCommaTable(print, prices);
          if (deflated_) {
            print.Record({});
            print.Record({"VALUE ADDED DEFLATORS:"});
            WriteCommaTable(print, deflators);
            // This note goes to the print report only; the text report shows the deflators without
            // it.
            print.Record(
                {"NOTE: The value added deflators were derived from assumed commodity prices "
                 "that may"});
            print.Record(
                {"be inconsistent with the above commodity prices derived from assumed factor "
                 "prices."});
          }
          WriteClosingRecords(print, inputs);
        },
        filedIn_);
    // No value here means that the filing did not succeed, and the run then counts as failed.
    if (!last) return std::nullopt;
    return FiledReports{filedIn_, *last};
  }

  RunContext& context_;
  const LabeledMatrix& m_;
  const IOPricesRequest& q_;
  const int n_;
  const int v_;
  const bool multipliersOnly_;
  Leakages leakages_;
  int primaries_ = 0;  // value added rows and leakages
  bool commodityPrices_ = false;
  bool deflated_ = false;
  std::vector<std::string> resultLabels_;
  WorkingArrays a_;
  std::string filedIn_;
};

}  // namespace

IOPricesRequest IOPricesRequest::Of(const IOTableBlocks& blocks, int p, int d, bool allPrices) {
  IOPricesRequest q;
  // Only the base part is assigned, which copies the blocks and leaves the price fields to be set
  // below.
  static_cast<IOTableBlocks&>(q) = blocks;
  q.p = p;
  q.d = d;
  q.allPrices = allPrices;
  return q;
}

IOPricesRequest IOPricesRequest::From(const AccountSelection& s, int p, int d, bool allPrices) {
  return Of(IOTableBlocks::From(s), p, d, allPrices);
}

std::optional<IOPricesStop> CheckIOPrices(const IOPricesRequest& request, RunContext& context) {
  const std::optional<int> focus = CheckIOTableBlocks(request.Lists(), context);
  if (focus) return IOPricesStop{*focus};
  // The remaining checks concern prices and deflators, which a multipliers-only request need not
  // name.
  if (context.state.multipliersOnly) return std::nullopt;
  const auto refuse = [&context](int list, const char* text) {
    context.Show(text, MessageIcon::Warning);
    return IOPricesStop{list};
  };
  if (request.p < 1) return refuse(kInputPriceList, "Select the column that holds input prices.");
  // The blocks have passed by now, so f2 can serve as the bound: with f2 = 12, column 12 is
  // refused and column 13 accepted.
  if (request.p <= request.f2) {
    return refuse(kInputPriceList,
                  "The column that holds input prices must be to the right of the FD columns.");
  }
  if (!context.state.leakagesOn) return std::nullopt;
  if (request.d == 0) {
    switch (context.messages.Show({kDeflatorQuestion, "Price Model with Leakages - File Confirm",
                                   MessageIcon::Question, MessageButtons::YesNoCancel,
                                   Question::ProceedWithoutDeflator})) {
      case MessageAnswer::Yes:
        return std::nullopt;
      case MessageAnswer::No:
        return IOPricesStop{kDeflatorList};
      // Any answer but Yes or No counts as a cancel, which closes the dialog and leaves the focus
      // alone.
      default:
        return IOPricesStop{-1, true};
    }
  }
  if (request.d <= request.e2) {
    return refuse(kDeflatorList,
                  "The row that holds final demand deflators must be below the value added rows.");
  }
  return std::nullopt;
}

RunResult<FiledReports> RunPriceModel(RunContext& context, const LabeledMatrix& workspace,
                                      const IOPricesRequest& request) {
  return RunModel<PriceModel>(context, "IO Price Model - Solution", workspace, request);
}

std::string IOPricesTitle(bool leakagesOn) {
  return std::string("Input-output price model with") + (leakagesOn ? "" : "out") +
         " final demand leakages";
}

}  // namespace corvane
