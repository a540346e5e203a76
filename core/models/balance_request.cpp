/*
 * Turns the marks of the balancing dialog into a request and decides whether it may run. From
 * reads columns as blocks and rows as lists of marked numbers, and Lists gives the rows back as
 * spans for the block checks. CheckBalanceIO stops at the first failing check, shows its message
 * and returns the control to focus. Later checks rely on earlier ones: labels of the totals are
 * looked up only once both totals are known to be chosen.
 */
#include "core/models/balance_request.h"

#include <algorithm>
#include <string>

#include "core/models/selection_checks.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

std::optional<BalanceFocus> Refuse(RunContext& context, const std::string& text,
                                   BalanceFocus focus) {
  context.Show(text, MessageIcon::Warning);
  return focus;
}

// The binary search needs b in ascending order, which From gives because MarkedItems counts
// upwards; a request filled in another way must keep that order. An empty list shares nothing.
bool SharesARow(const std::vector<int>& a, const std::vector<int>& b) {
  return std::any_of(a.begin(), a.end(),
                     [&b](int row) { return std::binary_search(b.begin(), b.end(), row); });
}

bool Holds(const std::vector<int>& rows, int row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

bool Inside(int first, int last, int index) { return index >= first && index <= last; }

// "row 7 (Wages)": the number, and the label when there is one.
std::string Named(const char* what, int index, const std::string& label) {
  // A label of nothing but blanks counts as none, so the text is then "row 7" without empty
  // parentheses.
  const std::string trimmed = TrimBlanks(label);
  const std::string named = std::string(what) + " " + std::to_string(index);
  return trimmed.empty() ? named : named + " (" + trimmed + ")";
}

// Totals taken from inside the blocks would be counted as a flow of the
// table as well as its total, and the table would not balance.
std::optional<BalanceFocus> CheckTotalsOutsideBlocks(const BalanceRequest& q,
                                                     const LabeledMatrix& use,
                                                     RunContext& context) {
  const int g = q.grossOutputRow;
  const char* rowRole = Holds(q.factors, g)       ? "a primary factor row"
                        : Holds(q.commodities, g) ? "a commodity row"
                                                  : nullptr;
  if (rowRole != nullptr) {
    return Refuse(
        context,
        "The gross output row, " + Named("row", g, use.rowLabel(g)) + ", is " + rowRole + ".",
        BalanceFocus::GrossOutputRow);
  }
  const int t = q.totalDemandColumn;
  const char* columnRole = Inside(q.s1, q.s2, t)   ? "an industry column"
                           : Inside(q.f1, q.f2, t) ? "a final demand column"
                                                   : nullptr;
  if (columnRole != nullptr) {
    return Refuse(context,
                  "The total demand column, " + Named("column", t, use.columnLabel(t)) + ", is " +
                      columnRole + ".",
                  BalanceFocus::TotalDemandColumn);
  }
  return std::nullopt;
}

}  // namespace

BalanceRequest BalanceRequest::From(const AccountSelection& s, bool totalsOnFile,
                                    int grossOutputRow, int totalDemandColumn,
                                    bool preserveDetails) {
  BalanceRequest q;
  q.s1 = s.first(balance::kIndustries);
  q.s2 = s.last(balance::kIndustries);
  q.f1 = s.first(balance::kFinalDemands);
  q.f2 = s.last(balance::kFinalDemands);
  // Rows keep their single marks because they need not be adjacent: rows 4, 6 and 9 stay three
  // rows here, and Lists reports them as 4..9.
  q.factors = s.MarkedItems(balance::kPrimaryFactors);
  q.commodities = s.MarkedItems(balance::kCommodities);
  q.totalsOnFile = totalsOnFile;
  q.grossOutputRow = grossOutputRow;
  q.totalDemandColumn = totalDemandColumn;
  q.preserveDetails = preserveDetails;
  return q;
}

ListBlocks BalanceRequest::Lists() const {
  const auto span = [](const std::vector<int>& rows) {
    return rows.empty() ? ListBlock{0, 0} : ListBlock{rows.front(), rows.back()};
  };
  ListBlocks lists;
  lists[balance::kIndustries] = {s1, s2};
  lists[balance::kFinalDemands] = {f1, f2};
  lists[balance::kPrimaryFactors] = span(factors);
  lists[balance::kCommodities] = span(commodities);
  return lists;
}

std::optional<BalanceFocus> CheckBalanceIO(const ListBlocks& lists, const BalanceRequest& request,
                                           const LabeledMatrix& use, RunContext& context) {
  const ListBlock& industries = lists[balance::kIndustries];
  // Equal ends mean one industry, so columns 3..3 are refused and 3..4 pass. Ends that run
  // backwards are refused here too, with the same message.
  if (!(industries.first < industries.last)) {
    return Refuse(context, "A one sector model is not accepted", BalanceFocus::IndustryList);
  }
  const std::vector<ValidityRule> validity = {
      {balance::kIndustries, "Select industries"},
      {balance::kFinalDemands, "Select final demand columns"},
      {balance::kPrimaryFactors, "Select primary factor rows"},
      {balance::kCommodities, "Select produced input (commodities) rows."}};
  // The order rule names only the column lists. The spans of the row sets may overlap without a
  // shared row, as with factors 4 and 9 and commodities 5 to 8, so rows are compared one by one
  // below.
  const std::vector<OrderRule> order = {
      {balance::kIndustries, balance::kFinalDemands, balance::kFinalDemands,
       "Overlapping, inconsistent selection of industries and final demands"}};
  if (const std::optional<int> list =
          CheckSelection(lists, validity, order, context.messages, context.state.errorTitle)) {
    // The list number converts directly, because the first four values of BalanceFocus are the
    // list numbers.
    return static_cast<BalanceFocus>(*list);
  }
  if (SharesARow(request.factors, request.commodities)) {
    return Refuse(context, "Overlapping, inconsistent selection of primary and produced inputs.",
                  BalanceFocus::CommodityList);
  }
  // Without totals on file the table's totals are summed from its entries, so the two drop-down
  // choices are not checked.
  if (!request.totalsOnFile) return std::nullopt;
  if (request.grossOutputRow == 0) {
    return Refuse(context, "You have not selected a gross output row.",
                  BalanceFocus::GrossOutputRow);
  }
  if (request.totalDemandColumn == 0) {
    return Refuse(context, "You have not selected a total demand column.",
                  BalanceFocus::TotalDemandColumn);
  }
  return CheckTotalsOutsideBlocks(request, use, context);
}

}  // namespace corvane
