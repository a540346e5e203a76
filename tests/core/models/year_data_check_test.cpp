#include "core/models/year_data_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/productivity_table.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::ProductivityLayout;

// A year passes when its gross output row and at least one of its value
// added rows add up to more than 0 over the activities, wherever the
// positive row lies among them; a year without gross output never passes.
TEST(YearDataCheckTest, OnePositiveValueAddedRowIsEnoughAndGrossOutputIsAlwaysNeeded) {
  struct Case {
    const char* what;
    std::vector<int> zeroRows;
    const char* message;  // "" when the year passes
  };
  const Case cases[] = {
      {"both rows positive", {}, ""},
      {"the first row empty", {3}, ""},
      {"the last row empty", {5}, ""},
      {"both rows empty", {3, 5}, "There is no value added in year 2001"},
      {"no gross output", {4}, "There is no gross output in year 2001"},
  };
  for (const Case& c : cases) {
    testing::TestContext t;
    LabeledMatrix table = testing::ProductivityTable();
    for (const int row : c.zeroRows) {
      for (int column = 1; column <= 4; ++column) table.at(row, column) = 0;
    }
    ProductivityRequest q;
    q.activities = {1, 2};
    // Labour's row stands in for a second value added row.
    q.valueAdded = {ProductivityLayout::kValueAdded, ProductivityLayout::kLabour};
    q.factors = {ProductivityLayout::kCapital};
    q.grossOutputRow = ProductivityLayout::kGrossOutput;
    q.finalDemands = {ProductivityLayout::kHouseholds};
    q.priceColumn = ProductivityLayout::kFactorPrice;
    EXPECT_EQ(CheckYearData(t.context, table, q, 2001), *c.message == '\0') << c.what;
    EXPECT_EQ(t.messages.Texts(),
              *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.what;
    EXPECT_EQ(t.progress.captions, std::vector<std::string>{"Checking the data for year 2001"});
  }
}

}  // namespace
}  // namespace corvane
