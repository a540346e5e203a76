/*
 * Copies the marks and single choices of a dialog selection into a plain request of item numbers,
 * and writes years for messages.
 */
#include "core/models/productivity_request.h"

#include "core/values/general_number.h"

namespace corvane {
namespace {

// Tests each item between first and last, since these only bound the marks: 2 and 5 marked give
// {2, 5}. A first item below 1 gives an empty list.
std::vector<int> Marked(const AccountSelection& selection, int list) {
  std::vector<int> items;
  for (int item = selection.first(list); item >= 1 && item <= selection.last(list); ++item) {
    if (selection.IsMarked(list, item)) items.push_back(item);
  }
  return items;
}

}  // namespace

ProductivityRequest ProductivityRequest::From(const AccountSelection& selection, int grossOutputRow,
                                              int priceColumn, int year0, int year1,
                                              bool saveDetails) {
  ProductivityRequest q;
  q.activities = Marked(selection, kActivityList);
  q.valueAdded = Marked(selection, kProductivityValueAddedList);
  q.factors = Marked(selection, kFactorList);
  q.finalDemands = Marked(selection, kProductivityFinalDemandList);
  q.grossOutputRow = grossOutputRow;
  q.priceColumn = priceColumn;
  q.year0 = year0;
  q.year1 = year1;
  q.saveDetails = saveDetails;
  return q;
}

std::string YearText(int year) { return SignedNumber(year); }

}  // namespace corvane
