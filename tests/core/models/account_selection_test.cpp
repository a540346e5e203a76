/*
 * Checks how a dialog's account lists keep their selections and how those are validated. For each
 * numbered list AccountSelection holds a block, given by its first and last item, and the separate
 * marks: TakeMarks derives the block from the marks, MarkBlock turns the block back into marks,
 * and SetBlock sets the ends directly. CheckSelection reads the blocks, tests the validity rules
 * before the order rules, and reports the first broken one. Items count from 1, while lists and
 * the flags passed in count from 0.
 */
#include "core/models/account_selection.h"

#include <gtest/gtest.h>

#include "core/models/selection_checks.h"
#include "tests/support/recording_messages.h"

namespace corvane {
namespace {

// Turns item numbers into the flags TakeMarks expects: item 3 sets flag 2. The numbers must lie
// between 1 and the item count, as the index is not checked.
std::vector<bool> Marks(int items, std::initializer_list<int> marked) {
  std::vector<bool> flags(static_cast<size_t>(items), false);
  for (int item : marked) flags[static_cast<size_t>(item - 1)] = true;
  return flags;
}

TEST(AccountSelection, BlockRunsFromFirstToLastMarkIncludingUnmarkedBetween) {
  AccountSelection selection;
  selection.TakeMarks(2, Marks(25, {3, 7}));
  EXPECT_EQ(selection.first(2), 3);
  EXPECT_EQ(selection.last(2), 7);
  EXPECT_EQ(selection.MarkedCount(2), 2);
  EXPECT_TRUE(selection.IsMarked(2, 7));
  EXPECT_FALSE(selection.IsMarked(2, 5));
  // The block counts its unmarked items too: 7 - 3 + 1 = 5, although only two are marked.
  EXPECT_EQ(SelectionCountText(selection.last(2) - selection.first(2) + 1, 25), " 5 of 25");
}

TEST(AccountSelection, MarkingTheBlockMarksEveryItemBetweenItsEnds) {
  AccountSelection selection;
  selection.TakeMarks(1, Marks(25, {14, 17}));
  selection.MarkBlock(1);
  EXPECT_EQ(selection.first(1), 14);
  EXPECT_EQ(selection.last(1), 17);
  EXPECT_EQ(selection.MarkedCount(1), 4);
  for (int item : {14, 15, 16, 17}) EXPECT_TRUE(selection.IsMarked(1, item)) << item;
  EXPECT_FALSE(selection.IsMarked(1, 13));
  EXPECT_FALSE(selection.IsMarked(1, 18));

  selection.TakeMarks(1, Marks(25, {}));  // nothing marked: the block stays and is marked again
  selection.MarkBlock(1);
  EXPECT_EQ(selection.MarkedCount(1), 4);

  // The block of 14 to 17 meets a list of 15 items, so only 14 and 15 can be marked.
  selection.TakeMarks(1, Marks(15, {}));  // a shorter list than the block
  selection.MarkBlock(1);
  EXPECT_EQ(selection.MarkedCount(1), 2);
  EXPECT_FALSE(selection.IsMarked(1, 16));
}

// The block outlives its marks, which is what lets MarkBlock restore a selection after the user
// has unmarked everything.
TEST(AccountSelection, UnmarkingEverythingKeepsTheBlockButClearsTheMarks) {
  AccountSelection selection;
  selection.TakeMarks(0, Marks(25, {4, 9}));
  selection.TakeMarks(0, Marks(25, {}));
  EXPECT_EQ(selection.first(0), 4);
  EXPECT_EQ(selection.last(0), 9);
  EXPECT_EQ(selection.MarkedCount(0), 0);
  EXPECT_FALSE(selection.IsMarked(0, 4));
}

TEST(AccountSelection, ResetGivesTheFirstItemAndOtherListsStayApart) {
  AccountSelection selection;
  // A single mark makes a block whose first and last item are the same.
  selection.TakeMarks(1, Marks(25, {25}));
  selection.TakeMarks(3, Marks(10, {2, 3}));
  // Reset goes back to the block 1 to 1 without marking item 1, and list 1 must keep its block.
  selection.Reset(3);
  EXPECT_EQ(selection.first(1), 25);
  EXPECT_EQ(selection.last(1), 25);
  EXPECT_EQ(selection.first(3), 1);
  EXPECT_EQ(selection.last(3), 1);
  EXPECT_EQ(selection.MarkedCount(3), 0);
}

TEST(AccountSelection, MarksBeyondTheItemLimitAreIgnored) {
  AccountSelection selection;
  std::vector<bool> flags(AccountSelection::kMaxItems + 5, false);
  flags[3] = true;
  // This mark lies five items past the limit. If it counted, the block would run from item 4 to
  // the end instead of holding item 4 alone.
  flags.back() = true;
  selection.TakeMarks(0, flags);
  EXPECT_EQ(selection.first(0), 4);
  EXPECT_EQ(selection.last(0), 4);
  // Item numbers outside the list, 0 included, count as unmarked and do not throw, unlike list
  // numbers out of range.
  EXPECT_FALSE(selection.IsMarked(0, AccountSelection::kMaxItems + 5));
  EXPECT_FALSE(selection.IsMarked(0, 0));
}

TEST(AccountSelection, ListNumbersOutsideTheDialogAreRefused) {
  AccountSelection selection;
  EXPECT_THROW(selection.first(5), std::out_of_range);
  EXPECT_THROW(selection.Reset(-1), std::out_of_range);
}

// Zero and positive numbers get a leading blank where a minus sign would stand. The optional third
// argument replaces " of" and has to bring its own leading blank.
TEST(SelectionCountText, NumbersCarryTheBlankOfTheirSign) {
  EXPECT_EQ(SelectionCountText(12, 25), " 12 of 25");
  EXPECT_EQ(SelectionCountText(0, 1024), " 0 of 1024");
  EXPECT_EQ(SelectionCountText(2, 37, " out of"), " 2 out of 37");
}

struct ValidityCase {
  int16_t first;
  int16_t last;
  bool valid;
};

class BlockValidity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(BlockValidity, NeedsPositiveEndsInOrder) {
  AccountSelection selection;
  // SetBlock accepts ends that make no valid block; it is IsValid that judges them.
  selection.SetBlock(1, GetParam().first, GetParam().last);
  EXPECT_EQ(selection.IsValid(1), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockValidity,
                         ::testing::Values(ValidityCase{1, 1, true}, ValidityCase{3, 7, true},
                                           ValidityCase{0, 0, false}, ValidityCase{0, 4, false},
                                           ValidityCase{4, 0, false}, ValidityCase{5, 4, false}));

// The rules of a projection dialog: sectors, final demands, value added.
struct ProjectionRules {
  // Each rule pairs a list number with the message shown when that list's block is not valid.
  std::vector<ValidityRule> validity{
      {0, "Select sectors."}, {1, "Select final demand columns."}, {2, "Select value added rows."}};
  // The first list's block must end before the second's begins. The third number is the list that
  // CheckSelection returns when the rule is broken.
  std::vector<OrderRule> order{
      {0, 1, 0, "Overlapping, inconsistent selection of sectors and final demands."},
      {0, 2, 0, "Overlapping, inconsistent selection of sectors and value added rows."}};
};

TEST(CheckSelection, PassesAConsistentSelectionSilently) {
  AccountSelection selection;
  selection.SetBlock(0, 1, 5);
  selection.SetBlock(1, 7, 8);
  // Value added may lie between sectors and final demands, because no rule orders those two lists
  // against each other.
  selection.SetBlock(2, 6, 6);
  testing::RecordingMessages messages;
  ProjectionRules rules;
  EXPECT_EQ(CheckSelection(selection, rules.validity, rules.order, messages, "T"), std::nullopt);
  EXPECT_TRUE(messages.shown.empty());
}

TEST(CheckSelection, TheFirstInvalidListWinsOverLaterListsAndOverOrder) {
  AccountSelection selection;
  selection.SetBlock(0, 1, 9);
  // Lists 1 and 2 are both invalid and the order rules would fail as well, yet only list 1 is
  // reported and returned.
  selection.SetBlock(1, 0, 0);
  selection.SetBlock(2, 4, 3);
  testing::RecordingMessages messages;
  ProjectionRules rules;
  EXPECT_EQ(CheckSelection(selection, rules.validity, rules.order, messages, "Projections Error"),
            1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Select final demand columns.");
  EXPECT_EQ(messages.shown[0].title, "Projections Error");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
}

TEST(CheckSelection, OrderRulesNeedTheFirstBlockToEndBeforeTheOtherBegins) {
  AccountSelection selection;
  selection.SetBlock(0, 1, 5);
  // Sectors end at 5 and final demands begin at 6, so direct neighbours satisfy the first order
  // rule.
  selection.SetBlock(1, 6, 6);
  selection.SetBlock(2, 5, 6);  // touches the sector block at 5
  testing::RecordingMessages messages;
  ProjectionRules rules;
  EXPECT_EQ(CheckSelection(selection, rules.validity, rules.order, messages, "T"), 0);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Overlapping, inconsistent selection of "
                                                       "sectors and value added rows."});
}

TEST(CheckSelection, OnlyTheFirstBrokenOrderRuleIsReportedAtItsFocus) {
  AccountSelection selection;
  selection.SetBlock(0, 4, 6);
  selection.SetBlock(1, 1, 2);
  selection.SetBlock(2, 1, 2);
  testing::RecordingMessages messages;
  // Both rules are broken: list 1 ends at 2 while list 2 begins at 1, and list 0 ends at 6 while
  // list 1 begins at 1. The order of the rules decides, so the result is the first one's focus, 1.
  const std::vector<OrderRule> order{{1, 2, 1, "first"}, {0, 1, 0, "second"}};
  // With no validity rules given, the check goes straight to the order rules.
  EXPECT_EQ(CheckSelection(selection, {}, order, messages, "T"), 1);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"first"});
}

}  // namespace
}  // namespace corvane
