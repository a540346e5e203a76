/*
 * Checks that results do not depend on the number of threads, and how that number is chosen:
 * pinned by a call, read from the environment, or left at the default. A decomposition on one
 * thread is the reference for those on two and three. The pinned number outlives the test that set
 * it, so the fixture resets it, and the environment is tested in separate processes.
 */
#include "core/numeric/numeric_threads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/core/numeric/decomposition_fixtures.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

// Puts the default thread count back whatever a test pinned.
class NumericThreadsTest : public ::testing::Test {
 protected:
  ~NumericThreadsTest() override { SetNumericThreads(std::nullopt); }
};

// Stricter than ==, as it also tells 0.0 from -0.0. The + 1 skips the slot at index 0, so columns
// 1 to n are compared.
bool SameBits(int n, const Matrix& a, const Matrix& b) {
  for (int r = 1; r <= n; ++r) {
    if (std::memcmp(a.row(r) + 1, b.row(r) + 1, sizeof(double) * static_cast<size_t>(n)) != 0) {
      return false;
    }
  }
  return true;
}

TEST_F(NumericThreadsTest, ADecompositionIsTheSameToTheBitOnAnyNumberOfThreads) {
  const int n = 300;
  const uint64_t seed = 31337;
  std::mt19937_64 generator(seed);
  std::vector<int> exogenous;
  // The last ten accounts, 291 to 300, are exogenous and all lie in the last block.
  for (int e = n - 9; e <= n; ++e) exogenous.push_back(e);
  const Matrix l = testing::SamLeontief(n, exogenous, generator);
  const std::vector<SubsystemBounds> blocks{{1, 70}, {71, 190}, {191, 255}, {256, n}};
  testing::TestContext t;
  SetNumericThreads(1);
  testing::Decomposition alone(n);
  ASSERT_TRUE(alone.Run(l, blocks, t.context));
  for (int threads : {2, 3}) {
    SetNumericThreads(threads);
    testing::Decomposition shared(n);
    ASSERT_TRUE(shared.Run(l, blocks, t.context));
    const struct {
      const char* name;
      const Matrix& one;
      const Matrix& more;
    } results[] = {{"M1", alone.m1, shared.m1}, {"M2", alone.m2, shared.m2},
                   {"M3", alone.m3, shared.m3}, {"A1", alone.a1, shared.a1},
                   {"A2", alone.a2, shared.a2}, {"A3", alone.a3, shared.a3}};
    for (const auto& result : results) {
      EXPECT_TRUE(SameBits(n, result.one, result.more))
          << result.name << " on " << threads << " threads, seed " << seed;
    }
  }
}

// The environment is read at the first use, so each case runs in a fresh
// copy of the test program that has not used the threads yet.
TEST(NumericThreadsDeathTest, TheEnvironmentPinsTheCountAndABadValueLeavesTheDefault) {
  // The threadsafe style starts the test program anew for each case; a plain fork would inherit a
  // count the parent had already read.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // hardware_concurrency may return 0 when the number is unknown, and the default is then one
  // thread.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const struct {
    const char* value;
    int count;
  } cases[] = {{"3", 3}, {"1", 1}, {"two", std::min(cores, kMostNumericThreads)}};
  for (const auto& c : cases) {
    EXPECT_EXIT(
        {
          setenv("CORVANE_THREADS", c.value, 1);
          std::exit(NumericThreads() == c.count ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << c.value;
  }
}

TEST(ParseThreadCount, TakesWholeNumbersFromOneToTheMostOnly) {
  const struct {
    const char* text;
    std::optional<int> count;
  } cases[] = {
      {"1", 1},
      {"2", 2},
      {"08", 8},
      {"256", 256},
      {"257", std::nullopt},
      {"0", std::nullopt},
      {"-2", std::nullopt},
      {"+2", std::nullopt},
      {" 2", std::nullopt},
      {"2 ", std::nullopt},
      {"2.0", std::nullopt},
      {"", std::nullopt},
      {"two", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  // A leading zero is accepted and read as decimal, so "08" is 8, but signs, blanks and fractions
  // are refused. The 20-digit number is too large for an int and must give no value instead of a
  // wrapped one.
  for (const auto& c : cases) EXPECT_EQ(ParseThreadCount(c.text), c.count) << '"' << c.text << '"';
}

}  // namespace
}  // namespace corvane
