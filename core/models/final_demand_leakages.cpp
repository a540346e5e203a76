/*
 * Moves the negative entries of the final demand columns out of the commodity rows and into new
 * rows above the value added rows, one for each column that has such entries. The run works on x_,
 * a copy of the table: recorded taxes are taken out, the leakage columns found and their negatives
 * cut out and kept as positive amounts. The result y_ then starts as x_ with the new rows, and
 * from there on x_ stays fixed as the base for all shares while y_ changes. Taxes go back after
 * the spreading and before the totals, which must include them. The run doesn't repeat the checks
 * of CheckLeakageRequest, so that function has to accept the request first.
 */
#include "core/models/final_demand_leakages.h"

#include <cmath>
#include <iterator>
#include <new>
#include <tuple>
#include <utility>
#include <vector>

#include "core/matrix_files/matrix_writer.h"
#include "core/models/finite_results.h"
#include "core/models/io_table_blocks.h"
#include "core/models/model_run.h"
#include "core/models/selection_checks.h"
#include "core/models/value_added_search.h"
#include "core/values/matrix.h"

namespace corvane {
namespace {

constexpr const char* kInputErrorTitle = "Competitive Leakages - Input Error";

// Returns the focus it was given, so that a check can show its message and end in one statement. A
// filled result means refused, an empty one accepted.
std::optional<LeakageFocus> Refuse(RunContext& context, const std::string& text,
                                   LeakageFocus focus) {
  context.messages.Show({text, kInputErrorTitle, MessageIcon::Warning, MessageButtons::Ok});
  return focus;
}

// Both ends belong to the range. Index 0, which stands for nothing chosen, is therefore outside a
// block that starts at 1 or later.
bool Inside(int index, int first, int last) { return index >= first && index <= last; }

class LeakageRun {
 public:
  LeakageRun(RunContext& context, const LabeledMatrix& workspace, const LeakageRequest& request)
      : context_(context), table_(workspace), q_(request), at_(request.located) {}

  std::optional<SavedMatrix> Run() {
    {
      // The scope covers the computing only: it ends with this block, before the results are
      // checked and written.
      RunScope scope(context_);
      if (!Compute()) return std::nullopt;
    }
    if (!ResultsAreFinite(context_, y_)) return std::nullopt;
    OrFailure<SavedMatrix> saved = WriteMatrix(context_, y_, context_.state.outputOptions.name,
                                               context_.state.inputFileLists[0]);
    if (!saved.ok()) return std::nullopt;
    return saved.value();
  }

 private:
  int commodities() const { return q_.c2 - q_.c1 + 1; }
  // Commodities are counted from 1 within their block, so with c1 = 3 commodity 1 is table row 3.
  int Row(int m) const { return q_.c1 + m - 1; }
  bool TaxRowIsACommodity() const { return Inside(at_.taxRow, q_.c1, q_.c2); }
  // Leakages in these columns are spread over domestic uses only, see Allocate. The optional
  // columns are compared only when they are not 0.
  bool IsImportType(int column) const {
    return column == at_.imports || (at_.duties != 0 && column == at_.duties) ||
           (at_.importTax != 0 && column == at_.importTax);
  }
  bool IsExport(int column) const {
    return column == at_.exports || (at_.reExports != 0 && column == at_.reExports);
  }

  // The order of the steps matters. y_ can be sized only once the leakage columns are known, and
  // TotalUses must see x_ without negatives, or the shares would be taken from too small a base.
  bool Compute() {
    IOTableBlocks industries;
    industries.s1 = q_.i1;
    industries.s2 = q_.i2;
    industries.e1 = q_.e1;
    industries.e2 = q_.e2;
    if (!SearchValueAdded(context_, table_, industries)) return false;
    try {
      x_ = table_;
      if (!TakeOutTaxes() || !SearchLeakages()) return false;
      y_.Allocate(x_.rows() + leakages(), x_.columns());
      negatives_.Allocate(commodities(), q_.f2 - q_.f1 + 1);
    } catch (const std::bad_alloc&) {
      ReportNoMemory(context_);
      return false;
    }
    RemoveNegatives();
    BuildResult();
    TotalUses();
    for (int l = 1; l <= leakages(); ++l) Allocate(l);
    PutTaxesBack();
    Totals();
    return true;
  }

  // Duties and import taxes recorded in a commodity row leave the imports
  // column before the leakages are spread.
  bool TakeOutTaxes() {
    if (!TaxRowIsACommodity()) return true;
    const int r = at_.taxRow;
    const double tax = q_.importTaxRevenue;
    const double duty = q_.dutyRevenue;
    if (at_.importTax != 0 && x_.at(r, at_.importTax) > 0) x_.at(r, at_.importTax) -= tax;
    if (at_.duties != 0 && x_.at(r, at_.duties) > 0) x_.at(r, at_.duties) -= duty;
    // What is left in the imports column after the revenue is out may not be positive. With
    // revenues of 8 and neither a duty nor an import tax column, an entry of -92 becomes -100 and
    // passes, while an entry of 10 would leave 2 and is refused.
    if (x_.at(r, at_.imports) - (tax + duty) > 0) {
      context_.Show(
          "Import tax and duty revenue seems inconsistent with final demand data in the " +
              x_.rowLabel(r) + "row.",
          MessageIcon::Warning);
      return false;
    }
    x_.at(r, at_.imports) -= tax + duty;
    return true;
  }

  int leakages() const { return static_cast<int>(columns_.size()); }

  // Runs after TakeOutTaxes because that step can turn an entry negative and so make its column a
  // leakage. One negative entry is enough, and the columns are kept from left to right, which also
  // fixes the order of the new rows.
  bool SearchLeakages() {
    context_.progress.SetCaption("Searching leakages ...");
    for (int c = q_.f1; c <= q_.f2; ++c) {
      for (int m = 1; m <= commodities(); ++m) {
        if (x_.at(Row(m), c) < 0) {
          columns_.push_back(c);
          break;
        }
      }
    }
    if (!columns_.empty()) return true;
    context_.Show("There are no final demand leakages.", MessageIcon::Warning);
    return false;
  }

  // Only negative entries are recorded; for the others the spreading counts on negatives_ being
  // zero from its allocation. The amount must be stored before the entry is cleared.
  void RemoveNegatives() {
    for (int m = 1; m <= commodities(); ++m) {
      for (int c = q_.f1; c <= q_.f2; ++c) {
        double& entry = x_.at(Row(m), c);
        if (entry >= 0) continue;
        negatives_.at(m, c - q_.f1 + 1) = -entry;
        entry = 0;
      }
    }
  }

  // The table with one empty row per leakage just above the value added
  // rows; the rows between the commodities and the value added start empty.
  void BuildResult() {
    const int j = leakages();
    for (int c = 1; c <= x_.columns(); ++c) y_.setColumnLabel(c, x_.columnLabel(c));
    for (int r = 1; r <= x_.rows(); ++r) {
      // With e1 = 8 and two leakages, rows 1 to 7 keep their place, the leakages get rows 8 and 9,
      // and old row 8 moves to 10. Later steps must therefore add leakages() to a value added row
      // when they address y_.
      const int to = r < q_.e1 ? r : r + j;
      y_.setRowLabel(to, x_.rowLabel(r));
      // Only the label is copied here, as the old sums no longer hold. Totals fills the first of
      // these rows again.
      if (r > q_.c2 && r < q_.e1) continue;
      for (int c = 1; c <= x_.columns(); ++c) y_.at(to, c) = x_.at(r, c);
    }
    for (int l = 1; l <= j; ++l) y_.setRowLabel(q_.e1 + l - 1, x_.columnLabel(Column(l)));
  }

  int Column(int l) const { return columns_[static_cast<size_t>(l - 1)]; }

  // The sum of row r over the industry and the final demand columns.
  template <typename Table>
  double UseTotal(const Table& table, int r) const {
    // Columns between the two blocks are left out, so a total column there isn't counted twice.
    double total = 0;
    for (int c = q_.i1; c <= q_.i2; ++c) total += table.at(r, c);
    for (int c = q_.f1; c <= q_.f2; ++c) total += table.at(r, c);
    return total;
  }

  void TotalUses() {
    context_.progress.SetCaption("Computing total expenditure ...");
    // Element 0 stays unused, so that commodity numbers can index both vectors directly.
    total_.assign(static_cast<size_t>(commodities()) + 1, 0.0);
    absorbed_.assign(total_.size(), 0.0);
    for (int m = 1; m <= commodities(); ++m) {
      const double total = UseTotal(x_, Row(m));
      const double reExports = at_.reExports != 0 ? x_.at(Row(m), at_.reExports) : 0;
      total_[static_cast<size_t>(m)] = total;
      // With 60 used by industries, 30 by households and 10 exported, the total is 100 and the
      // absorption 90.
      absorbed_[static_cast<size_t>(m)] = total - x_.at(Row(m), at_.exports) - reExports;
    }
  }

  // Spreads leakage l over the uses of each commodity in proportion to
  // them, from the table without negatives (never from earlier leakages).
  void Allocate(int l) {
    const int leaked = Column(l);
    context_.progress.SetCaption("Computing the uses of " + x_.columnLabel(leaked));
    const bool importType = IsImportType(leaked);
    const int row = q_.e1 + l - 1;
    for (int m = 1; m <= commodities(); ++m) {
      // Continuing those figures, imports of 18 are measured against the absorption of 90, which
      // gives a share of 0.2. Industries lose 12 and households 6, exports keep their 10, and the
      // commodity's uses come to 82, the same as 100 less the imports. The leakage row gains the
      // 12 and the 6. A leakage of another type is measured against total use and reaches the
      // export columns too.
      const double base = (importType ? absorbed_ : total_)[static_cast<size_t>(m)];
      const double amount = negatives_.at(m, leaked - q_.f1 + 1);
      // A commodity with no uses in the base gets share 0, which avoids a division by zero and
      // leaves its row as it is.
      const double share = base != 0 ? amount / base : 0;
      // This range also crosses a column between the industries and the final demands, which the
      // base left out. Totals computes column i2 + 1 anew afterwards.
      for (int c = q_.i1; c <= q_.f2; ++c) {
        if (importType && IsExport(c)) continue;
        const double used = x_.at(Row(m), c) * share;
        y_.at(Row(m), c) -= used;
        y_.at(row, c) += used;
      }
    }
    // Set after the loop over commodities, as the row gathers the amounts of all of them first. In
    // the example with 18 of imports the imports column gets -18 here.
    y_.at(row, leaked) = -UseTotal(y_, row);
  }

  void PutTaxesBack() {
    if (!TaxRowIsACommodity()) return;
    const int r = at_.taxRow;
    // The entries are assigned, not added. The imports entry is zero by now, because TakeOutTaxes
    // leaves nothing positive there, RemoveNegatives clears the rest, and a use of zero takes no
    // share. With a duty of 3, a tax of 5 and only a duty column, the duty column gets 3 and the
    // imports column 5.
    double rest = q_.dutyRevenue + q_.importTaxRevenue;
    if (Inside(at_.importTax, q_.f1, q_.f2)) {
      y_.at(r, at_.importTax) = q_.importTaxRevenue;
      rest -= q_.importTaxRevenue;
    }
    if (Inside(at_.duties, q_.f1, q_.f2)) {
      y_.at(r, at_.duties) = q_.dutyRevenue;
      rest -= q_.dutyRevenue;
    }
    y_.at(r, at_.imports) = rest;
  }

  // Redoes the totals that the layout shows: a row between the commodities
  // and the value added, a column between the industries and the final
  // demands, and the total final demand column when the column after it
  // still agrees with the commodities' total uses.
  void Totals() {
    const int rows = y_.rows();
    const int columns = y_.columns();
    // True only when at least one row separates the two blocks. Row c2 + 1 lies above the inserted
    // rows, so its number is the same in x_ and y_.
    if (q_.c2 + 1 < q_.e1) {
      for (int c = 1; c <= columns; ++c) {
        if (!Inside(c, q_.i1, q_.i2) && !Inside(c, q_.f1, q_.f2)) continue;
        double sum = 0;
        for (int r = q_.c1; r <= q_.c2; ++r) sum += y_.at(r, c);
        y_.at(q_.c2 + 1, c) = sum;
      }
    }
    // The last row is shifted by the number of leakages because the value added rows moved down by
    // that many.
    if (q_.i2 + 1 < q_.f1) SumInto(q_.i2 + 1, q_.i1, q_.i2, q_.e2 + leakages());
    // Three layouts are told apart. If f2 is the last column there is no total to redo; if exactly
    // one column follows, it is taken as the final demand total; if more follow, f2 + 1 is redone
    // only when TotalsAgree confirms the column after it.
    const bool totalColumn = q_.f2 + 2 <= columns ? TotalsAgree() : q_.f2 + 1 <= columns;
    if (totalColumn) SumInto(q_.f2 + 1, q_.f1, q_.f2, rows);
  }

  // Column `to`, for the rows c1 through `lastRow`, becomes the sum of columns first..last.
  void SumInto(int to, int first, int last, int lastRow) {
    for (int r = q_.c1; r <= lastRow; ++r) {
      double sum = 0;
      for (int c = first; c <= last; ++c) sum += y_.at(r, c);
      y_.at(r, to) = sum;
    }
  }

  // Column f2 + 2 still holds the figures of the input table, so this compares the new uses with
  // the old totals. Whole numbers are compared: 82.4 and 82.9 agree, 82.9 and 83.1 do not. One
  // differing commodity is enough to leave column f2 + 1 as it was.
  bool TotalsAgree() const {
    for (int m = 1; m <= commodities(); ++m) {
      if (WholePart(UseTotal(y_, Row(m))) != WholePart(y_.at(Row(m), q_.f2 + 2))) return false;
    }
    return true;
  }

  // Rounded down to a whole number; the rounding noise of the spreading
  // (a total of 60 that comes out as 59.99999999999999) must not take a
  // sum below the whole number it is.
  static double WholePart(double value) {
    // The allowance grows with the size of the value, and the added 1 keeps it above zero for
    // values near 0. For the total of 60 it is about 6e-11, enough to lift the sum over 60 but far
    // too little to lift 59.999.
    return std::floor(value + (std::abs(value) + 1) * 1e-12);
  }

  RunContext& context_;
  const LabeledMatrix& table_;
  const LeakageRequest& q_;
  const LeakageLocations& at_;
  LabeledMatrix x_;               // the table of this run
  LabeledMatrix y_;               // the result
  // Its columns count from f1, so table column c is column c - f1 + 1 here.
  Matrix negatives_;              // the leaked amounts by commodity and final demand column
  std::vector<int> columns_;      // the leakage columns in order
  std::vector<double> total_;     // total use by commodity, from 1
  std::vector<double> absorbed_;  // domestic absorption by commodity, from 1
};

}  // namespace

LeakageRequest LeakageRequest::From(const AccountSelection& s, const LeakageLocations& located,
                                    double dutyRevenue, double importTaxRevenue) {
  LeakageRequest q;
  q.c1 = s.first(kLeakageCommodityList);
  q.c2 = s.last(kLeakageCommodityList);
  q.i1 = s.first(kLeakageIndustryList);
  q.i2 = s.last(kLeakageIndustryList);
  q.e1 = s.first(kLeakageValueAddedList);
  q.e2 = s.last(kLeakageValueAddedList);
  q.f1 = s.first(kLeakageFinalDemandList);
  q.f2 = s.last(kLeakageFinalDemandList);
  q.located = located;
  q.dutyRevenue = dutyRevenue;
  q.importTaxRevenue = importTaxRevenue;
  return q;
}

// The list constants are used as indexes, so each range reaches CheckSelection under the same
// number that the texts and overlap rules there use.
ListBlocks LeakageRequest::Lists() const {
  ListBlocks lists;
  lists[kLeakageCommodityList] = {c1, c2};
  lists[kLeakageIndustryList] = {i1, i2};
  lists[kLeakageValueAddedList] = {e1, e2};
  lists[kLeakageFinalDemandList] = {f1, f2};
  return lists;
}

// The ranges are checked before the single columns, because the later tests measure those columns
// against the ranges. In the focus, true goes with a drop-down and false with a list; -1 names no
// list.
std::optional<LeakageFocus> CheckLeakageRequest(const LeakageRequest& request,
                                                RunContext& context) {
  const LeakageLocations& at = request.located;
  if (request.c2 <= request.c1) {
    return Refuse(context, "A one commodity model is not accepted.", {false, -1});
  }
  const std::optional<int> list = CheckSelection(
      request.Lists(),
      {{kLeakageCommodityList, "Select commodity rows"},
       {kLeakageIndustryList, "Select industry columns"},
       {kLeakageValueAddedList, "Select value added rows"},
       {kLeakageFinalDemandList, "Select final demand columns"}},
      {{kLeakageCommodityList, kLeakageValueAddedList, kLeakageCommodityList,
        "Overlapping, inconsistent selection of commodities and primary input rows."},
       {kLeakageIndustryList, kLeakageFinalDemandList, kLeakageIndustryList,
        "Overlapping, inconsistent selection of industries and final demand columns."}},
      context.messages, kInputErrorTitle);
  if (list) return LeakageFocus{false, *list};
  // These three choices are mandatory and 0 means not chosen. Re-exports, duties and import tax
  // may stay 0, and the next loop passes over them.
  const std::pair<int, int> required[] = {
      {at.imports, kImportsDropDown}, {at.exports, kExportsDropDown}, {at.taxRow, kTaxRowDropDown}};
  const char* requiredText[] = {"Select the imports column.", "Select the exports column.",
                                "Select the row where total import duty is recorded."};
  for (size_t k = 0; k < std::size(required); ++k) {
    if (required[k].first == 0) return Refuse(context, requiredText[k], {true, required[k].second});
  }
  const std::tuple<int, int, const char*> located[] = {
      {at.exports, kExportsDropDown, "The exports"},
      {at.reExports, kReExportsDropDown, "The re-exports"},
      {at.imports, kImportsDropDown, "The imports"},
      {at.duties, kDutiesDropDown, "The import duty"},
      {at.importTax, kImportTaxDropDown, "The import tax"}};
  for (const auto& [column, dropDown, name] : located) {
    // SearchLeakages looks at f1 to f2 only, so negatives in a column outside that range would not
    // be found.
    if (column != 0 && !Inside(column, request.f1, request.f2)) {
      return Refuse(context, std::string(name) + " column cannot be outside the final demand wing.",
                    {true, dropDown});
    }
  }
  // One column cannot be both what leaves and what comes in.
  if (at.imports == at.exports) {
    return Refuse(context, "The imports column cannot also be the exports column.",
                  {true, kExportsDropDown});
  }
  // Which of the two holds also decides the run: in a commodity row the revenues are taken out and
  // put back, in a value added row those two steps do nothing.
  const bool commodityRow = Inside(at.taxRow, request.c1, request.c2);
  const bool valueAddedRow = Inside(at.taxRow, request.e1, request.e2);
  if (!commodityRow && !valueAddedRow) {
    return Refuse(context, "The indirect tax row must be a commodity input or a factor input row.",
                  {true, kTaxRowDropDown});
  }
  return std::nullopt;
}

RecordedRevenues RevenuesOnFile(const LabeledMatrix& workspace, const LeakageLocations& at) {
  RecordedRevenues revenues;
  // Gives a value only for a cell inside the table that holds more than zero. The range test comes
  // first, so a column or row of 0 is never used to read a cell.
  const auto positive = [&](int column) -> std::optional<double> {
    const bool inside = at.taxRow >= 1 && at.taxRow <= workspace.rows() && column >= 1 &&
                        column <= workspace.columns();
    if (inside && workspace.at(at.taxRow, column) > 0) return workspace.at(at.taxRow, column);
    return std::nullopt;
  };
  revenues.importTax = positive(at.importTax);
  revenues.duty = positive(at.duties);
  // A positive amount in the imports column replaces the one from the duty column: with 3 under
  // duties and 8 under imports the duty is 8.
  if (const std::optional<double> imports = positive(at.imports)) revenues.duty = imports;
  return revenues;
}

RunResult<SavedMatrix> RunFinalDemandLeakages(RunContext& context, const LabeledMatrix& workspace,
                                              const LeakageRequest& request) {
  // The run is built on `run`, the context that RecordFailure passes in, and not on `context`, so
  // that its messages go through that wrapper.
  return RecordFailure(context,
                       [&](RunContext& run) { return LeakageRun(run, workspace, request).Run(); });
}

}  // namespace corvane
