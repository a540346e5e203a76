/*
 * Covers the conversion of doubles to text with up to fifteen significant digits, and the number
 * format that derives a digit pattern from a code and a width. Fixed cases pin the written form,
 * and random values check that reading the text back comes close to the original.
 */
#include "core/values/general_number.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "core/values/number_format.h"
#include "tests/support/test_random.h"

namespace corvane {
namespace {

TEST(GeneralNumber, WritesTheGeneralForm) {
  // A fraction loses its leading zero. 123456789012345 has fifteen digits and stays plain, while
  // 1e15 would need sixteen and takes an exponent; at the small end .0001 stays plain and 1e-5
  // does not.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {1234.5, "1234.5"},
      {.5, ".5"},
      {-.25, "-.25"},
      {1.5e16, "1.5E+16"},
      {2e-7, "2E-07"},
      {1e15, "1E+15"},
      {123456789012345, "123456789012345"},
      {1e-4, ".0001"},
      {1e-5, "1E-05"},
      {-3, "-3"},
      {1.0 / 3, ".333333333333333"},
      {208.33333333333334, "208.333333333333"},
      {1e20, "1E+20"},
      {-1.25e-300, "-1.25E-300"},
      {std::numeric_limits<double>::max(), "1.79769313486231E+308"},
      {-std::numeric_limits<double>::max(), "-1.79769313486231E+308"},
      {1.79769313486231e308, "1.79769313486231E+308"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(GeneralNumber(value), text) << value;
}

TEST(GeneralNumber, SignAndPrintForms) {
  // A number that isn't negative gets a blank where the minus sign would stand, and the print form
  // adds one more blank after it.
  EXPECT_EQ(SignedNumber(12), " 12");
  EXPECT_EQ(SignedNumber(-12), "-12");
  EXPECT_EQ(PrintNumber(12), " 12 ");
  EXPECT_EQ(PrintNumber(0), " 0 ");
}

TEST(GeneralNumber, ReadsBackWithinFifteenDigits) {
  testing::TestRandom random;
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 2000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    const double back = std::strtod(GeneralNumber(value).c_str(), nullptr);
    // Rounding to fifteen digits shifts a value by at most 5e-15 of its size, so this tolerance
    // leaves room for it.
    EXPECT_NEAR(back, value, std::fabs(value) * 1e-14) << "seed " << random.seed();
  }
}

TEST(NumberFormat, DerivesItsPattern) {
  NumberFormat format;
  // The width counts digit places without the decimal point: width 9 with six decimals leaves
  // three places before the point.
  format.Set("F6", 9);
  EXPECT_EQ(format.pattern, "##0.000000");
  format.Set("F1", 12);
  EXPECT_EQ(format.pattern, "##########0.0");
  format.Set("F0", 4);
  EXPECT_EQ(format.pattern, "###0");
  format.Set("P2", 12);
  EXPECT_EQ(format.pattern, "#########0.00");
  format.Set("P9", 5);  // decimals limited to width - 2
  EXPECT_EQ(format.pattern, "#0.000");
}

TEST(NumberFormat, ResetAndFit) {
  NumberFormat format;
  format.width = 7;
  format.Reset();
  EXPECT_EQ(format.width, 12);
  EXPECT_EQ(format.pattern, "");
  // One decimal is enough for 1234.5, and the width is its six characters plus the place for a
  // sign.
  format.FitTo(1234.5);
  EXPECT_EQ(format.code, "F1");
  EXPECT_EQ(format.width, 7);  // " 1234.5"
  format.Reset();
  EXPECT_EQ(format.pattern, "#####0.0");  // a code keeps the pattern it had
}

}  // namespace
}  // namespace corvane
