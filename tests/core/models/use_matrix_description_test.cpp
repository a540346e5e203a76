/*
 * Tests the check of a use matrix selection, where industries and final demands share the columns
 * and commodities and primary inputs share the rows. Each case goes from plain numbers through
 * Selection and BlocksOf into CheckUseMatrixDescription. A refusal shows one warning and returns
 * the block to focus, while an accepted selection returns nothing and shows nothing.
 */
#include "core/models/use_matrix_description.h"

#include <gtest/gtest.h>

#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::TestContext;

// First and last position of each block, both included: 1, 4 for the industries covers four
// columns. The braced numbers in the cases follow this order of fields.
struct Blocks {
  int i1, i2, c1, c2, p1, p2, d1, d2;
};

AccountSelection Selection(const Blocks& b) {
  AccountSelection selection;
  selection.SetBlock(kIndustryList, static_cast<int16_t>(b.i1), static_cast<int16_t>(b.i2));
  selection.SetBlock(kCommodityList, static_cast<int16_t>(b.c1), static_cast<int16_t>(b.c2));
  selection.SetBlock(kPrimaryInputList, static_cast<int16_t>(b.p1), static_cast<int16_t>(b.p2));
  selection.SetBlock(kUseFinalDemandList, static_cast<int16_t>(b.d1), static_cast<int16_t>(b.d2));
  return selection;
}

TEST(UseMatrixDescription, ShowsTheFirstBrokenRuleWithTheCallersTitle) {
  struct Case {
    Blocks blocks;
    const char* message;
    // Industries are 0, commodities 1, primary inputs 2 and final demands 3. A -1 is still a
    // refusal, since an empty optional would not equal it.
    int focus;
  };
  const Case cases[] = {
      // One industry is refused before anything else, even before an invalid block.
      {{4, 4, 3, 1, 9, 9, 7, 7}, "A one sector model is not accepted.", -1},
      {{0, 4, 3, 1, 9, 9, 7, 7}, "Select industries.", 0},
      {{1, 4, 3, 1, 9, 9, 7, 7}, "Select commodity rows.", 1},
      {{1, 4, 1, 6, 9, 8, 7, 7}, "Select primary input rows.", 2},
      {{1, 4, 1, 6, 9, 9, 7, 0}, "Select final demand columns.", 3},
      // Both orders broken: the commodity rule is tested first.
      {{1, 4, 1, 6, 6, 9, 3, 7},
       "Overlapping, inconsistent selection of commodities and primary input rows.",
       1},
      {{1, 4, 1, 6, 7, 9, 4, 7},
       "Overlapping, inconsistent selection of industries and final demand columns.",
       0},
  };
  for (const Case& c : cases) {
    TestContext t;
    t.state.errorTitle = "Production Technology Error";
    EXPECT_EQ(CheckUseMatrixDescription(BlocksOf(Selection(c.blocks)), t.context), c.focus)
        << c.message;
    // The checks below read shown[0], so the test must stop here when no message came.
    ASSERT_EQ(t.messages.shown.size(), 1u) << c.message;
    EXPECT_EQ(t.messages.shown[0].text, c.message);
    EXPECT_EQ(t.messages.shown[0].title, "Production Technology Error");
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
  }
}

TEST(UseMatrixDescription, AcceptsBlocksInTheirPlaces) {
  TestContext t;
  // Industries 1..4 and final demands from 5; commodities 1..6, primary inputs from 7.
  EXPECT_EQ(CheckUseMatrixDescription(BlocksOf(Selection({1, 4, 1, 6, 7, 9, 5, 7})), t.context),
            std::nullopt);
  EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
}  // namespace corvane
