#pragma once
#include <string>
#include <vector>

#include "core/models/account_selection.h"

namespace corvane {

// The lists of the productivity dialog, in the order of its frames.
enum ProductivityList {
  kActivityList = 0,
  kProductivityValueAddedList = 1,
  kFactorList = 2,
  kGrossOutputList = 3,
  kProductivityFinalDemandList = 4,
};

// The years a productivity comparison may span.
inline constexpr int kFirstYear = 1935;
inline constexpr int kLastYear = 2035;

// What the user chose in the productivity dialog. Each role is the marked
// items of its list in increasing order (workspace numbers from 1): unlike a
// block, an unmarked item between two marked ones takes no part. The gross
// output row and the factor price column are single numbers, 0 when none.
struct ProductivityRequest {
  std::vector<int> activities;    // columns, and the same numbers as rows
  std::vector<int> valueAdded;    // rows
  std::vector<int> factors;       // rows of physical factor quantities
  std::vector<int> finalDemands;  // columns
  int grossOutputRow = 0;
  int priceColumn = 0;
  int year0 = 1992;
  int year1 = 1997;
  bool saveDetails = false;

  static ProductivityRequest From(const AccountSelection& selection, int grossOutputRow,
                                  int priceColumn, int year0, int year1, bool saveDetails);

  int Span() const { return year1 - year0; }
};

// A year as the messages and headings write it: " 1992".
std::string YearText(int year);

}  // namespace corvane
