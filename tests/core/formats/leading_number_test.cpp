/*
 * Checks two ways of reading a number from a text. LeadingNumber takes what it can from the start
 * and gives 0 where there is none, while ParseWholeNumber accepts a field only if the whole of it
 * is a finite number. The first is tested with a table and with random texts, the second with a
 * table that uses LeadingNumber for the expected values.
 */
#include "core/formats/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/support/test_random.h"

namespace corvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
  // Blanks, tabs and line ends are skipped even between digits, so "1 2 . 5 E 2" is 1250. D serves
  // as an exponent letter like E, and an exponent without digits is dropped. The last case has 400
  // zeros before its 1, so neither the digits nor the exponent may be turned into a double alone:
  // together they make .1.
  const std::pair<std::string, double> cases[] = {
      {"1234.5", 1234.5},
      {"1 234,5", 1234},  // blanks are skipped, the comma ends the number
      {"  12.5  ", 12.5},
      {"-.25", -.25},
      {".5", .5},
      {"5.", 5},
      {"+3", 3},
      {"1.5E+16", 1.5e16},
      {"2E-07", 2e-7},
      {"2D-07", 2e-7},
      {"3d2", 300},
      {"\t4\n5", 45},
      {"1 2 . 5 E 2", 1250},
      {"12abc", 12},
      {"1.2.3", 1.2},
      {"1E", 1},
      {"1E+", 1},
      {"1Ex5", 1},
      {"abc", 0},
      {"", 0},
      {".", 0},
      {"-", 0},
      {"-E5", 0},
      {"1e999", kInfinity},
      {"-1e999", -kInfinity},
      {"1e-999", 0},
      {"0e99999999999999999999", 0},
      {"1" + std::string(100, '0'), 1e100},
      {"." + std::string(400, '0') + "1e400", .1},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(LeadingNumber(text), expected) << "[" << text << "]";
  }
}

// A blank in front changes nothing by the rule, but sends the text past the
// quick paths for plain numbers, so the two ways of reading must agree.
TEST(LeadingNumber, PlainNumbersReadAlikeOnEveryPath) {
  testing::TestRandom random;
  // The digits stand in it four times, 40 of 50 characters, so that many texts are long enough in
  // digits to be numbers.
  const std::string alphabet = "0123456789012345678901234567890123456789.-+eEdD x,";
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(1, 24);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
    const double plain = LeadingNumber(text);
    const double scanned = LeadingNumber(" " + text);
    // NaN is unequal to itself, so two of them need a test of their own. The seed in the message
    // allows a failing run to be repeated.
    EXPECT_TRUE(plain == scanned || (std::isnan(plain) && std::isnan(scanned)))
        << "[" << text << "] seed " << random.seed();
  }
}

TEST(ParseWholeNumber, AcceptsOnlyAWholeNumberField) {
  // LeadingNumber would read 12 from both "1 2" and "12x" and infinity from "1e999"; here these
  // are refused. Blanks and tabs around the field do no harm.
  const std::pair<std::string, bool> cases[] = {
      {"12", true},   {"  -1 ", true},  {"1.5E+16", true}, {"\t0\t", true},
      {"1 2", false}, {"12x", false},   {"", false},       {"  ", false},
      {"1E", false},  {"1e999", false}, {"V", false},      {".", false},
  };
  for (const auto& [field, whole] : cases) {
    double value = -7;
    EXPECT_EQ(ParseWholeNumber(field, value), whole) << "[" << field << "]";
    // After a refusal the value is not looked at, so the test sets no rule for what it then holds.
    if (whole) {
      EXPECT_EQ(value, LeadingNumber(field)) << "[" << field << "]";
    }
  }
}

}  // namespace
}  // namespace corvane
