/*
 * Picks the seed of a randomised test, from the environment or fresh, and attaches replay
 * instructions to its failures.
 */
#include "tests/support/test_random.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

namespace corvane::testing {
namespace {

constexpr const char* kSeedVariable = "CORVANE_TEST_SEED";

uint32_t ChosenSeed() {
  const char* given = std::getenv(kSeedVariable);
  if (given == nullptr || *given == '\0') return std::random_device{}();
  uint32_t seed = 0;
  const char* end = given + std::strlen(given);
  const auto [stop, error] = std::from_chars(given, end, seed);
  // The second test rejects trailing text such as "12x". The failure does not stop the test, which
  // goes on with the seed parsed so far.
  if (error != std::errc{} || stop != end) {
    ADD_FAILURE() << kSeedVariable << "=" << given << " is not a seed (a number below 2^32).";
  }
  return seed;
}

std::string Replay(uint32_t seed) {
  return "seed " + std::to_string(seed) + " (" + kSeedVariable + "=" + std::to_string(seed) +
         " replays it)";
}

}  // namespace

// Members initialise in declaration order, so seed_ must stay declared first.
TestRandom::TestRandom()
    : seed_(ChosenSeed()), engine_(seed_), trace_(__FILE__, __LINE__, Replay(seed_)) {}

}  // namespace corvane::testing
