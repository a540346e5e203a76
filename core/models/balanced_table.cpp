/*
 * Builds a square table of accounts from a use table, and a make table when there is one, balances
 * it and saves it. Rows receive and columns pay. Build checks the sizes, one of four layouts
 * places the entries and first totals in z_, and Balanced raises each account's two totals to the
 * larger one and books the gaps in the residual. Entries must be in place before totals are summed
 * from them. RunBalanceIO writes the table only when its numbers are finite.
 */
#include "core/models/balanced_table.h"

#include <algorithm>
#include <new>
#include <string>

#include "core/matrix_files/fitted_matrix_writer.h"
#include "core/models/finite_results.h"
#include "core/models/model_run.h"

namespace corvane {
namespace {

// The square table while it is built: accounts 1..N-2, the residual at
// N-1 and the totals at N.
class Balancing {
 public:
  // The tables and the request are held by reference and must stay alive until Build returns. A
  // null `make` selects the layouts without separate industry accounts.
  Balancing(RunContext& context, const LabeledMatrix& use, const LabeledMatrix* make,
            const BalanceRequest& q)
      : context_(context),
        x_(use),
        v_(make),
        q_(q),
        ni_(q.industries()),
        nfd_(q.finalDemands()),
        nc_(static_cast<int>(q.commodities.size())),
        nf_(static_cast<int>(q.factors.size())) {}

  // The balanced table, or nothing after a reported refusal.
  std::optional<LabeledMatrix> Build() {
    // Without a make table industry j and commodity j share account j, so each industry needs a
    // commodity row; extra commodities follow the industries.
    if (v_ == nullptr && nc_ < ni_) {
      return Fail("The number of commodities is less than the number of producing industries.");
    }
    n_ = Size();
    if (n_ > context_.state.accountLimit) return Fail("The problem is too large");
    try {
      z_.Allocate(n_, n_);
    } catch (const std::bad_alloc&) {
      ReportNoMemory(context_);
      return std::nullopt;
    }
    // One row for each industry and a last row of totals: 10 industries need 11 rows. This holds
    // even when totals are summed, since the last row and column are never read as entries.
    if (v_ != nullptr && v_->rows() != ni_ + 1) {
      return Fail("The row and column totals of the Make matrix do not seem to be on file.");
    }
    // Its further columns would land in the industries' accounts.
    if (v_ != nullptr && v_->columns() - 1 > nc_) {
      return Fail("The Make matrix has more commodity columns than there are commodities.");
    }
    Fill();
    return Balanced();
  }

 private:
  // The 3 counts the residual, the totals and one account for value added and final demand, or the
  // institutions with details. With 5 commodities, 4 industries, 2 factors, 3 final demands and a
  // make table the size is 5 + 4 + 5 + 3 = 17 with details and 12 without.
  int Size() const {
    const int industryAccounts = v_ != nullptr ? ni_ : 0;
    const int details = q_.preserveDetails ? nf_ + nfd_ : 0;
    return nc_ + industryAccounts + details + 3;
  }

  std::optional<LabeledMatrix> Fail(const std::string& text) {
    context_.Show(text, MessageIcon::Error);
    return std::nullopt;
  }

  void Fill() {
    t_ = n_;
    if (q_.preserveDetails) {
      if (v_ != nullptr) {
        FillDetailedMakeAndUse();
      } else {
        FillDetailedOneMatrix();
      }
      // Netting changes entries and totals together, so it must follow the layout that sets both.
      NetNegativeEntries();
    } else if (v_ != nullptr) {
      FillMakeAndUse();
    } else {
      FillOneMatrix();
    }
  }

  // Workspace columns and rows of the marked roles (from 1).
  int Industry(int j) const { return q_.s1 + j - 1; }
  int FinalDemand(int k) const { return q_.f1 + k - 1; }
  int Commodity(int r) const { return q_.commodities[static_cast<size_t>(r - 1)]; }
  int Factor(int a) const { return q_.factors[static_cast<size_t>(a - 1)]; }

  double FinalDemandSum(int row) const {
    double sum = 0;
    for (int c = q_.f1; c <= q_.f2; ++c) sum += x_.at(row, c);
    return sum;
  }
  double FactorSum(int column) const {
    double sum = 0;
    for (const int p : q_.factors) sum += x_.at(p, column);
    return sum;
  }
  double FactorTotals() const { return FactorSum(q_.totalDemandColumn); }
  double FactorFinalDemands() const {
    double sum = 0;
    for (const int p : q_.factors) sum += FinalDemandSum(p);
    return sum;
  }

  void Label(int k, const std::string& text) {
    z_.setRowLabel(k, text);
    z_.setColumnLabel(k, text);
  }

  // Row and column totals as the sums over the accounts 1..m.
  void ComputeTotals(int m) {
    for (int k = 1; k <= m; ++k) {
      double row = 0, column = 0;
      for (int l = 1; l <= m; ++l) {
        row += z_.at(k, l);
        column += z_.at(l, k);
      }
      z_.at(k, t_) = row;
      z_.at(t_, k) = column;
    }
  }

  // Commodity rows 1..nc against the industry columns from `first`.
  void PlaceUseBlock(int first) {
    for (int r = 1; r <= nc_; ++r) {
      z_.setRowLabel(r, x_.rowLabel(Commodity(r)));
      for (int j = 1; j <= ni_; ++j) z_.at(r, first + j - 1) = x_.at(Commodity(r), Industry(j));
    }
    for (int j = 1; j <= ni_; ++j) z_.setColumnLabel(first + j - 1, x_.columnLabel(Industry(j)));
  }

  // Value added row and final demand column, aggregated, at index v.
  void PlaceAggregates(int v, int firstIndustry) {
    // Account v has two roles: its row collects the primary factors and its column the final
    // demands. The cell (v, v) holds what the final demands pay to the factors directly.
    for (int j = 1; j <= ni_; ++j) z_.at(v, firstIndustry + j - 1) = FactorSum(Industry(j));
    for (int r = 1; r <= nc_; ++r) z_.at(r, v) = FinalDemandSum(Commodity(r));
    z_.at(v, v) = FactorFinalDemands();
    z_.setRowLabel(v, "Value added");
    z_.setColumnLabel(v, "Final demand");
  }

  // These totals come from the file and may differ from the sums of the entries; Balanced turns
  // such gaps into residuals.
  void PlaceUseTotals(int v, int firstIndustry) {
    const int g = q_.grossOutputRow;
    for (int j = 1; j <= ni_; ++j) z_.at(t_, firstIndustry + j - 1) = x_.at(g, Industry(j));
    z_.at(t_, v) = FinalDemandSum(g);
    for (int r = 1; r <= nc_; ++r) z_.at(r, t_) = x_.at(Commodity(r), q_.totalDemandColumn);
    z_.at(v, t_) = FactorTotals();
  }

  // A commodity column with no entries of its own takes its total demand
  // as value added: the account then balances.
  void ValueAddedOnly(int c, int v) {
    // Needs the row total of c, so it runs after the totals are set. A row total of 40 gives a
    // column total of 40 and one entry of 40 in row v.
    z_.at(t_, c) = z_.at(c, t_);
    z_.at(v, c) = z_.at(c, t_);
    z_.setColumnLabel(c, z_.rowLabel(c));
  }

  void FillOneMatrix() {
    const int v = nc_ + 1;
    PlaceUseBlock(1);
    PlaceAggregates(v, 1);
    if (q_.totalsOnFile) {
      PlaceUseTotals(v, 1);
    } else {
      ComputeTotals(v);
    }
    for (int k = ni_ + 1; k <= nc_; ++k) ValueAddedOnly(k, v);
  }

  // The make table's rows are the industries, its columns the commodities.
  int MakeColumns() const { return v_->columns() - 1; }
  // Commodities are matched by position, not by label: column c of the make table goes to the
  // account of the c-th chosen commodity row, so both must be in the same order.
  void PlaceMakeBlock() {
    for (int i = 1; i <= ni_; ++i) {
      for (int c = 1; c <= MakeColumns(); ++c) z_.at(nc_ + i, c) = v_->at(i, c);
    }
  }
  void PlaceMakeTotals() {
    for (int i = 1; i <= ni_; ++i) z_.at(nc_ + i, t_) = v_->at(i, v_->columns());
    for (int c = 1; c <= MakeColumns(); ++c) z_.at(t_, c) = v_->at(v_->rows(), c);
  }

  void FillMakeAndUse() {
    const int v = nc_ + ni_ + 1;
    PlaceUseBlock(nc_ + 1);
    for (int r = 1; r <= nc_; ++r) z_.setColumnLabel(r, z_.rowLabel(r));
    for (int j = 1; j <= ni_; ++j) z_.setRowLabel(nc_ + j, z_.columnLabel(nc_ + j));
    PlaceAggregates(v, nc_ + 1);
    PlaceMakeBlock();
    if (q_.totalsOnFile) {
      PlaceMakeTotals();
      PlaceUseTotals(v, nc_ + 1);
    } else {
      ComputeTotals(v);
    }
    for (int c = MakeColumns() + 1; c <= nc_; ++c) ValueAddedOnly(c, v);
  }

  // Rows of the use table as accounts: the industry columns from
  // `firstIndustry` and the final demand columns after the institutions b.
  // Returns the sum of the entries placed.
  double PlaceDetailedRow(int account, int row, int firstIndustry, int b) {
    double sum = 0;
    for (int j = 1; j <= ni_; ++j) {
      z_.at(account, firstIndustry + j - 1) = x_.at(row, Industry(j));
      sum += x_.at(row, Industry(j));
    }
    for (int k = 1; k <= nfd_; ++k) {
      z_.at(account, b + k) = x_.at(row, FinalDemand(k));
      sum += x_.at(row, FinalDemand(k));
    }
    return sum;
  }

  void LabelFinalDemands(int b) {
    Label(b, "Institutions");
    for (int k = 1; k <= nfd_; ++k) Label(b + k, x_.columnLabel(FinalDemand(k)));
  }

  // The institutions receive the factor incomes, supply the commodities
  // that no industry makes, and pay for the final demands.
  // The factor rows from account `firstFactor`: their incomes go to the
  // institutions b. Returns the sum of the incomes.
  double PlaceFactorRows(int firstFactor, int firstIndustry, int b) {
    double incomes = 0;
    for (int i = 1; i <= nf_; ++i) {
      const int a = firstFactor + i - 1;
      // A factor passes on what it receives: incomes of 30 and 20 in its row become one payment of
      // 50 to the institutions in its column.
      z_.at(b, a) = PlaceDetailedRow(a, Factor(i), firstIndustry, b);
      incomes += z_.at(b, a);
      Label(a, x_.rowLabel(Factor(i)));
    }
    return incomes;
  }

  // The institutions pay each final demand what the commodity and factor
  // accounts receive from it.
  void PayFinalDemands(int firstFactor, int b) {
    for (int k = 1; k <= nfd_; ++k) {
      double paid = 0;
      for (int a = 1; a <= nc_; ++a) paid += z_.at(a, b + k);
      // The factor accounts end just before the institutions. Commodity and factor rows must be
      // placed first, or their receipts would be missing from the payment.
      for (int a = firstFactor; a < b; ++a) paid += z_.at(a, b + k);
      z_.at(b + k, b) = paid;
    }
  }

  void FillDetailedOneMatrix() {
    const int b = nc_ + nf_ + 1;
    for (int a = 1; a <= nc_; ++a) {
      z_.setRowLabel(a, x_.rowLabel(Commodity(a)));
      const double placed = PlaceDetailedRow(a, Commodity(a), 1, b);
      // A commodity past the industries has no column of its own, so the institutions supply its
      // whole row: with 4 industries and 6 commodities, this concerns accounts 5 and 6.
      if (a > ni_) {
        z_.at(b, a) = placed;
        z_.setColumnLabel(a, z_.rowLabel(a));
      }
    }
    PlaceFactorRows(nc_ + 1, 1, b);
    for (int j = 1; j <= ni_; ++j) z_.setColumnLabel(j, x_.columnLabel(Industry(j)));
    LabelFinalDemands(b);
    PayFinalDemands(nc_ + 1, b);
    if (q_.totalsOnFile) {
      PlaceDetailedOneMatrixTotals(b);
    } else {
      ComputeTotals(n_ - 2);
    }
  }

  void PlaceDetailedOneMatrixTotals(int b) {
    const int g = q_.grossOutputRow;
    for (int j = 1; j <= ni_; ++j) z_.at(t_, j) = x_.at(g, Industry(j));
    for (int a = 1; a <= nc_; ++a) z_.at(a, t_) = x_.at(Commodity(a), q_.totalDemandColumn);
    for (int i = 1; i <= nf_; ++i) z_.at(nc_ + i, t_) = x_.at(Factor(i), q_.totalDemandColumn);
    for (int k = 1; k <= nfd_; ++k) z_.at(t_, b + k) = z_.at(b + k, t_) = x_.at(g, FinalDemand(k));
    double received = 0;
    for (int a = ni_ + 1; a <= nc_ + nf_; ++a) received += z_.at(b, a);
    z_.at(t_, b) = z_.at(b, t_) = received;
  }

  void FillDetailedMakeAndUse() {
    const int firstFactor = nc_ + ni_ + 1;
    const int b = nc_ + ni_ + nf_ + 1;
    for (int j = 1; j <= ni_; ++j) z_.setColumnLabel(nc_ + j, x_.columnLabel(Industry(j)));
    for (int r = 1; r <= nc_; ++r) {
      z_.setRowLabel(r, x_.rowLabel(Commodity(r)));
      PlaceDetailedRow(r, Commodity(r), nc_ + 1, b);
    }
    // The factor incomes are only a first total for the institutions; ComputeTotals may replace
    // it, and InstitutionsSupplyUnmade adds to it.
    z_.at(t_, b) = z_.at(b, t_) = PlaceFactorRows(firstFactor, nc_ + 1, b);
    LabelFinalDemands(b);
    PayFinalDemands(firstFactor, b);
    for (int k = 1; k <= nfd_; ++k) z_.at(b + k, t_) = z_.at(t_, b + k) = z_.at(b + k, b);
    PlaceMakeBlock();
    for (int i = 1; i <= ni_; ++i) z_.setRowLabel(nc_ + i, v_->rowLabel(i));
    for (int c = 1; c <= MakeColumns(); ++c) z_.setColumnLabel(c, v_->columnLabel(c));
    if (q_.totalsOnFile) {
      PlaceDetailedMakeAndUseTotals(firstFactor, b);
    } else {
      ComputeTotals(n_ - 2);
    }
    InstitutionsSupplyUnmade(b);
  }

  // The commodities that no industry makes are supplied by the institutions.
  void InstitutionsSupplyUnmade(int b) {
    for (int c = MakeColumns() + 1; c <= nc_; ++c) {
      z_.at(t_, c) = z_.at(c, t_);
      z_.at(b, c) = z_.at(c, t_);
      // Factor incomes of 50 and an unmade commodity with a row total of 40 bring the institutions
      // to 90; the column total is copied once the loop has finished.
      z_.at(b, t_) += z_.at(b, c);
      z_.setColumnLabel(c, z_.rowLabel(c));
    }
    z_.at(t_, b) = z_.at(b, t_);
  }

  void PlaceDetailedMakeAndUseTotals(int firstFactor, int b) {
    const int g = q_.grossOutputRow;
    const int t = q_.totalDemandColumn;
    PlaceMakeTotals();
    for (int j = 1; j <= ni_; ++j) z_.at(t_, nc_ + j) = x_.at(g, Industry(j));
    for (int k = 1; k <= nfd_; ++k) z_.at(t_, b + k) = z_.at(b + k, t_) = x_.at(g, FinalDemand(k));
    for (int r = 1; r <= nc_; ++r) z_.at(r, t_) = x_.at(Commodity(r), t);
    for (int i = 1; i <= nf_; ++i) {
      const int a = firstFactor + i - 1;
      z_.at(a, t_) = z_.at(t_, a) = x_.at(Factor(i), t);
    }
  }

  // A negative payment becomes a receipt of the opposite account, and both
  // accounts' totals grow by its amount.
  void NetNegativeEntries() {
    const int m = n_ - 2;
    for (int l = 1; l <= m; ++l) {
      for (int k = 1; k <= m; ++k) {
        // A negative diagonal entry has no opposite cell and stays. One pass is enough: the
        // amounts added are positive, so no cell already visited turns negative.
        if (k == l || !(z_.at(l, k) < 0)) continue;
        // For -5 at (l, k), row l and column k gain 5 by losing the negative entry, and row k and
        // column l gain 5 in the opposite cell, so four totals rise.
        const double amount = -z_.at(l, k);
        z_.at(l, k) = 0;
        z_.at(k, l) += amount;
        for (const int account : {l, k}) {
          z_.at(account, t_) += amount;
          z_.at(t_, account) += amount;
        }
      }
    }
  }

  // Each account's totals become the larger of its row and column total;
  // the residual row and column make up the difference to the sums.
  std::optional<LabeledMatrix> Balanced() {
    const int m = n_ - 2;
    const int residual = n_ - 1;
    bool noResidual = true;
    for (int k = 1; k <= m; ++k) {
      // With a row total of 100 and a column total of 90 both become 100; if the entries add up to
      // the same 100 and 90, the residual row receives 10 and the residual column 0.
      const double total = std::max(z_.at(k, t_), z_.at(t_, k));
      z_.at(k, t_) = z_.at(t_, k) = total;
      double row = 0, column = 0;
      for (int l = 1; l <= m; ++l) {
        row += z_.at(k, l);
        column += z_.at(l, k);
      }
      z_.at(residual, k) = total - column;
      z_.at(k, residual) = total - row;
      // The test is exact, so even a tiny rounding difference keeps the residual account.
      noResidual = noResidual && z_.at(residual, k) == 0 && z_.at(k, residual) == 0;
    }
    double residualRow = 0, residualColumn = 0, grand = 0;
    for (int k = 1; k <= m; ++k) {
      residualRow += z_.at(residual, k);
      residualColumn += z_.at(k, residual);
      grand += z_.at(t_, k);
    }
    // Both residual sums equal the grand total less the sum of the entries, apart from rounding,
    // so one corner value serves rows and columns.
    z_.at(t_, residual) = residualColumn;
    z_.at(residual, t_) = residualRow;
    z_.at(t_, t_) = grand + residualColumn;
    Label(residual, "Residual");
    Label(t_, "TOTAL");
    if (noResidual) return WithoutResidual();
    return std::move(z_);
  }

  // The totals take the residual's place.
  std::optional<LabeledMatrix> WithoutResidual() {
    const int size = n_ - 1;
    // With n_ = 12 the new size is 11: indexes 1 to 10 stay, and 11 reads the old totals at 12,
    // skipping the residual.
    const auto from = [this, size](int k) { return k == size ? t_ : k; };
    LabeledMatrix dropped;
    try {
      // z_ still exists here, so memory for both tables is needed at once.
      dropped.Allocate(size, size);
    } catch (const std::bad_alloc&) {
      ReportNoMemory(context_);
      return std::nullopt;
    }
    for (int r = 1; r <= size; ++r) {
      dropped.setRowLabel(r, z_.rowLabel(from(r)));
      dropped.setColumnLabel(r, z_.columnLabel(from(r)));
      for (int c = 1; c <= size; ++c) dropped.at(r, c) = z_.at(from(r), from(c));
    }
    return dropped;
  }

  RunContext& context_;
  const LabeledMatrix& x_;
  const LabeledMatrix* v_;
  const BalanceRequest& q_;
  const int ni_;
  const int nfd_;
  const int nc_;
  const int nf_;
  int n_ = 0;
  int t_ = 0;
  LabeledMatrix z_;
};

}  // namespace

RunResult<SavedMatrix> RunBalanceIO(RunContext& context, const LabeledMatrix& use,
                                    const LabeledMatrix* make, const BalanceRequest& request,
                                    const InputFileList& inputs) {
  return RecordFailure(context, [&](RunContext& run) -> std::optional<SavedMatrix> {
    std::optional<LabeledMatrix> table;
    {
      RunScope scope(run);
      table = Balancing(run, use, make, request).Build();
    }
    // Build has already reported why a table is missing; the test comes first because only an
    // existing table can be checked.
    if (!table || !ResultsAreFinite(run, *table)) return std::nullopt;
    OrFailure<SavedMatrix> saved =
        WriteFittedMatrix(run, *table, run.state.outputOptions.name, inputs);
    if (!saved.ok()) return std::nullopt;
    return saved.value();
  });
}

}  // namespace corvane
