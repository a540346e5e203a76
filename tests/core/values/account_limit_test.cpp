/*
 * Covers the reading of an account limit from text and the writing of integers with thousands
 * separators.
 */
#include "core/values/account_limit.h"

#include <gtest/gtest.h>

#include "core/values/thousands_text.h"

namespace corvane {
namespace {

TEST(AccountLimit, OnlyWholeNumbersFromTheDefaultToTheHighestAreLimits) {
  // The bounds 1024 and 16383 are tested together with their neighbours outside. The whole text
  // must be digits, so a sign, a trailing blank or an exponent refuses it, as does a number too
  // large for an int.
  const struct {
    const char* text;
    std::optional<int> limit;
  } cases[] = {
      {"1024", 1024},
      {"3500", 3500},
      {"16383", 16383},
      {"1023", std::nullopt},
      {"16384", std::nullopt},
      {"", std::nullopt},
      {"-2048", std::nullopt},
      {"+2048", std::nullopt},
      {"2048 ", std::nullopt},
      {"2e3", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseAccountLimit(c.text), c.limit) << c.text;
}

TEST(ThousandsText, GroupsOfThreeDigits) {
  // The minus sign isn't counted as a digit, so -999 gets no comma.
  const struct {
    int value;
    const char* text;
  } cases[] = {{0, "0"},          {999, "999"},        {1000, "1,000"},        {1024, "1,024"},
               {16383, "16,383"}, {123456, "123,456"}, {1234567, "1,234,567"}, {-1024, "-1,024"},
               {-999, "-999"}};
  for (const auto& c : cases) EXPECT_EQ(ThousandsText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace corvane
