#include "core/models/year_data_check.h"

#include <algorithm>
#include <string>

namespace corvane {
namespace {

// The activity columns and what lies between them and the final demands.
// With the final demands to the left of the activities that range would be
// empty and every year refused, so it ends at the last activity instead.
double RowSum(const LabeledMatrix& table, const ProductivityRequest& q, int row) {
  const int first = q.activities.front();
  const int firstDemand = q.finalDemands.front();
  const int last = firstDemand > first ? firstDemand - 1 : q.activities.back();
  double sum = 0;
  for (int c = first; c <= last; ++c) sum += table.at(row, c);
  return sum;
}

bool Refuse(RunContext& context, const std::string& text) {
  context.Show(text, MessageIcon::Warning);
  return false;
}

}  // namespace

bool CheckYearData(RunContext& context, const LabeledMatrix& table, const ProductivityRequest& q,
                   int year) {
  context.progress.SetCaption("Checking the data for year" + YearText(year));
  if (!(RowSum(table, q, q.grossOutputRow) > 0)) {
    return Refuse(context, "There is no gross output in year" + YearText(year));
  }
  const bool valueAdded = std::any_of(q.valueAdded.begin(), q.valueAdded.end(),
                                      [&](int row) { return RowSum(table, q, row) > 0; });
  if (!valueAdded) return Refuse(context, "There is no value added in year" + YearText(year));
  for (const int row : q.factors) {
    if (!(table.at(row, q.priceColumn) > 0)) {
      return Refuse(context, "There is no factor price for " + table.rowLabel(row) + " in year" +
                                 YearText(year));
    }
  }
  return true;
}

}  // namespace corvane
