/*
 * Covers the search for the largest matrix size that a probe accepts, and the messages and memory
 * counts built on it. The search relies on a probe that accepts every size up to some point and
 * none beyond. Most tests replace real memory with a simple limit, so the results don't depend on
 * the machine.
 */
#include "core/system/problem_size.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/test_context.h"

namespace corvane {
namespace {

TEST(ProblemSize, TheLargestSizeThatFitsIsFoundWhereverMemoryEnds) {
  // The limits lie on and beside the coarse steps, such as 63, 64 and 65. With 0 nothing fits and
  // the answer is 0, while 5000 is cut to the cap of 1024.
  for (const int limit : {0, 1, 63, 64, 65, 95, 96, 500, 1000, 1023, 1024, 5000}) {
    const int found = LargestProblemSize([limit](int n) { return n <= limit; });
    EXPECT_EQ(found, std::min(limit, 1024)) << limit;
  }
}

TEST(ProblemSize, CoarseStepsOf32ThenOneByOne) {
  std::vector<int> tried;
  LargestProblemSize([&tried](int n) {
    tried.push_back(n);
    return n <= 100;
  });
  // 64 and 96 fit and 128 doesn't, so the search goes back to 97 and climbs by one until 101 is
  // refused, which leaves 100.
  EXPECT_EQ(tried, (std::vector<int>{64, 96, 128, 97, 98, 99, 100, 101}));
}

TEST(ProblemSize, MessageUsesAThousandsSeparator) {
  EXPECT_EQ(ProblemSizeText(1024), "The largest input matrix can have 1,024 columns.");
  EXPECT_EQ(ProblemSizeText(700), "The largest input matrix can have 700 columns.");
}

TEST(ProblemSize, WorkspaceMustFitInTheObtainableMemory) {
  EXPECT_TRUE(WorkspaceFits(1024, 1ull << 30));
  // One square matrix of doubles with side 1,024 takes 8 MiB by itself, far above the 1 MiB
  // offered here.
  EXPECT_FALSE(WorkspaceFits(1024, 1ull << 20));
  EXPECT_TRUE(WorkspaceFits(64, 1ull << 20));
}

TEST(ProblemSize, EstimateOnThisMachineReaches1024AndRestoresTheCaption) {
  testing::TestContext test;
  EstimateProblemSize(test.messages, test.progress, "Corvane");
  ASSERT_EQ(test.messages.shown.size(), 1u);
  EXPECT_EQ(test.messages.shown[0].text, "The largest input matrix can have 1,024 columns.");
  EXPECT_EQ(test.messages.shown[0].title, "Corvane");
  EXPECT_EQ(test.messages.shown[0].icon, MessageIcon::None);
  EXPECT_EQ(test.progress.captions,
            (std::vector<std::string>{"Scanning memory. Wait...", "Corvane"}));
  EXPECT_FALSE(test.progress.busy);
}

TEST(ProblemSize, ShortMemoryGivesTheLargestSizeThatStillFits) {
  testing::TestContext test;
  const auto fits = [](int n) { return WorkspaceFits(n, 2'000'000); };
  EstimateProblemSize(test.messages, test.progress, "Corvane", fits);
  int estimate = 0;
  // A plain scan finds the expected size with the same probe, so the test needs no fixed number
  // for it.
  for (int n = 1; n <= 1024 && fits(n); ++n) estimate = n;
  // Staying strictly between the first probe and the cap makes sure that the search itself decides
  // the answer.
  ASSERT_GT(estimate, 64);
  ASSERT_LT(estimate, 1024);
  ASSERT_EQ(test.messages.shown.size(), 1u);
  EXPECT_EQ(test.messages.shown[0].text, ProblemSizeText(estimate));
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

TEST(ProblemSize, ARaisedLimitLetsTheEstimateReachPastTheDefault) {
  for (const int memoryEnds : {2000, 3500, 10000, 20000}) {
    // The second argument replaces the cap of 1024, so 10000 is found exactly and 20000 is cut to
    // 16383.
    const int found = LargestProblemSize([memoryEnds](int n) { return n <= memoryEnds; }, 16383);
    EXPECT_EQ(found, std::min(memoryEnds, 16383)) << memoryEnds;
  }
}

TEST(ProblemSize, ARunCountsTheWorkspaceAndThreeSquareMatricesOfItsLargerSide) {
  // Four square matrices of doubles take 3.2 GB at side 10,000 and about 3.206 GB at side 10,010;
  // the count must lie between them.
  EXPECT_GT(RunBytes(10000, 10003), 4ull * 10000 * 10000 * sizeof(double));
  EXPECT_LT(RunBytes(10000, 10003), 4ull * 10010 * 10010 * sizeof(double));
  EXPECT_EQ(RunBytes(3, 5), RunBytes(5, 3));
  // Past the default the count alone decides: nothing of 10 GB is touched.
  EXPECT_TRUE(WorkspaceFits(2048, 1ull << 30));
  EXPECT_FALSE(WorkspaceFits(10000, 1ull << 30));
}

TEST(ProblemSize, TheRefusalNamesTheLargestTableThatFits) {
  // The memory is exactly what a run of side 5,000 needs, so 5,000 is the answer until a lower
  // cap, such as 4096, takes over.
  const uint64_t memory = RunBytes(5000, 5000);
  EXPECT_EQ(TooLargeForMemoryText(16383, memory),
            "The problem is too large for the available memory.\r\rThe largest input matrix can "
            "have 5,000 columns.");
  EXPECT_EQ(TooLargeForMemoryText(4096, memory),
            "The problem is too large for the available memory.\r\rThe largest input matrix can "
            "have 4,096 columns.");
}

}  // namespace
}  // namespace corvane
