/*
 * Checks the one-sided clamps and LimitText, which replaces text whose leading number exceeds
 * 32767 and returns other text unchanged.
 */
#include "core/numeric/scalar_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

TEST(ScalarHelpers, Clamps) {
  EXPECT_EQ(ClampLow(0, 1), 1);
  EXPECT_EQ(ClampLow(5, 1), 5);
  EXPECT_EQ(ClampHigh(1500, 1024), 1024);
  EXPECT_EQ(ClampHigh(-2, 1024), -2);
}

TEST(LimitText, CapsALeadingNumberAbove32767) {
  // In "12e9" only the 12 counts, not the exponent. The 400 nines exceed even a double's range and
  // must still be capped.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"32767", "32767"},    {"32768", "32767"},
      {"99999abc", "32767"}, {"  40000", "32767"},
      {"32767.5", "32767"},  {"+50000", "32767"},
      {"1024", "1024"},      {"-99999", "-99999"},
      {"abc", "abc"},        {"", ""},
      {"12e9", "12e9"},      {std::string(400, '9'), "32767"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(LimitText(text), expected) << text;
}

}  // namespace
}  // namespace corvane
