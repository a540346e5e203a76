/*
 * Checks that CompactInputList moves the filled names of a list to the front, empties the places
 * behind them and sets the last index to match.
 */
#include "core/files/compact_input_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane {
namespace {

// Every pattern of empty and filled names ends with the filled ones first,
// in their order.
TEST(CompactInputList, ClosesEveryGapKeepingTheOrder) {
  // Bit i fills box i. Pattern 10 is binary 1010 and fills boxes 1 and 3, so f1 and f3 move to 0
  // and 1 and last becomes 1. Pattern 0 leaves last at -1.
  for (int pattern = 0; pattern < 16; ++pattern) {
    InputFileList list;
    std::vector<std::string> expected;
    for (int i = 0; i < 4; ++i) {
      if (pattern & (1 << i)) {
        list.names[static_cast<size_t>(i)] = "f" + std::to_string(i);
        expected.push_back(list.names[static_cast<size_t>(i)]);
      }
    }
    CompactInputList(list);
    EXPECT_EQ(list.last, static_cast<int>(expected.size()) - 1) << pattern;
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(list.names[i], i < expected.size() ? expected[i] : "") << pattern << " " << i;
    }
  }
}

TEST(CompactInputList, NamesInBoxesOneAndThreeMoveToZeroAndOne) {
  InputFileList list;
  list.names = {"", "b.txt", "", "d.txt"};
  CompactInputList(list);
  EXPECT_EQ(list.names, (std::array<std::string, 4>{"b.txt", "d.txt", "", ""}));
  EXPECT_EQ(list.count(), 2);
}

}  // namespace
}  // namespace corvane
