#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace corvane::testing {

// The random source of a randomised test. Its seed is fresh on every run
// unless the environment variable CORVANE_TEST_SEED gives one, which
// replays a failure; while it lives, every failure names the seed and how
// to replay it.
class TestRandom {
 public:
  using result_type = std::mt19937_64::result_type;

  TestRandom();

  uint32_t seed() const { return seed_; }

  static constexpr result_type min() { return std::mt19937_64::min(); }
  static constexpr result_type max() { return std::mt19937_64::max(); }
  result_type operator()() { return engine_(); }

 private:
  uint32_t seed_;
  std::mt19937_64 engine_;
  ::testing::ScopedTrace trace_;
};

}  // namespace corvane::testing
