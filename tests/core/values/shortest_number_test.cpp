/*
 * Checks that a double is written with as few digits as will read back to the same value. Fixed
 * cases pin the form of the text, and random bit patterns test the round trip over the whole range
 * of finite doubles.
 */
#include "core/values/shortest_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "tests/support/test_random.h"

namespace corvane {
namespace {

// The double that a text reads as, the way a reader of the file reads it.
double ReadBack(const std::string& text) {
  // A text that can't be read leaves the value as it was, and NaN then fails the comparison with
  // any finite number.
  double value = std::nan("");
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

TEST(ShortestNumberTest, WritesTheShortestTextThatReadsBackExactly) {
  struct Case {
    double value;
    const char* text;
  };
  // The cases include 0.1 + 0.2, which needs 17 digits to differ from 0.3, and both ends of the
  // range, from 5e-324 up to the largest double.
  const Case cases[] = {
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {0.1 + 0.2, "0.30000000000000004"},
      {2.0 / 3, "0.6666666666666666"},
      {1e-300, "1e-300"},
      {-0.0, "-0"},
      {0.0, "0"},
      {5e-324, "5e-324"},
      {2.2250738585072014e-308, "2.2250738585072014e-308"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {-1234.5, "-1234.5"},
      {1e21, "1e+21"},
      {123456789, "123456789"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShortestNumber(c.value), c.text) << c.text;
    // Comparing bits tells -0 from 0, which compare as equal when taken as doubles.
    EXPECT_EQ(std::bit_cast<uint64_t>(ReadBack(ShortestNumber(c.value))),
              std::bit_cast<uint64_t>(c.value))
        << c.text;
  }
}

TEST(ShortestNumberTest, EveryFiniteBitPatternReadsBackToTheLastBit) {
  testing::TestRandom random;
  for (int i = 0; i < 100000; ++i) {
    const double value = std::bit_cast<double>(random());
    // Random bits can also form NaN or an infinity, for which no round trip is promised.
    if (!std::isfinite(value)) continue;
    const std::string text = ShortestNumber(value);
    ASSERT_EQ(std::bit_cast<uint64_t>(ReadBack(text)), std::bit_cast<uint64_t>(value))
        << text << " seed " << random.seed();
    ASSERT_EQ(text.find(','), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace corvane
