/*
 * Compares FormatNumber's text with exact expected strings, for fixed patterns, for patterns with
 * an exponent and for values that have no digits to show. The first two tests walk tables of
 * PatternCase, so a new case is one more row. The last test has no expected strings: it builds
 * patterns at random, reads the text back with strtod and bounds the difference.
 */
#include "core/report/format_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/values/general_number.h"
#include "tests/support/test_random.h"

namespace corvane {
namespace {

struct PatternCase {
  double value;
  const char* pattern;
  const char* text;
};

TEST(FormatNumber, WritesPatterns) {
  // Digits past the fifteenth become zeros in the whole part, as in 123456789012345678, which ends
  // in 346000. Optional places drop trailing zeros: 9.995 in "0.0#" rounds to 10.00 and loses the
  // last zero, while the zero before it is required.
  const PatternCase cases[] = {
      {1234.56, "#####0.0#########", "1234.56"},
      {1e20, "######0.0########", "100000000000000000000.0"},
      {-1e20, "0.0", "-100000000000000000000.0"},
      {645.833333333333, "####0.0##########", "645.83333333333"},
      {.5, "#0.0", "0.5"},
      {.5, "#.##", ".5"},
      {0, "#0.0", "0.0"},
      {3, "##0.000000", "3.000000"},
      {7, "00000", "00007"},
      {2.675, "0.00", "2.68"},  // the 15 digits say 2.675, so it rounds up
      {.125, "0.00", "0.13"},   // half away from zero, not to even
      {-.125, "0.00", "-0.13"},
      {2.5, "0", "3"},
      {-2.5, "##0", "-3"},
      {9.995, "0.0#", "10.0"},  // the carry reaches the whole part
      {999999.99, "0.0", "1000000.0"},
      {1e-12, "0.0#########", "0.0"},
      {-1e-12, "0.0#########", "0.0"},  // a rounded zero has no sign
      {-.04, "0.0", "0.0"},
      {-.05, "0.0", "-0.1"},
      {1234.5, "#,##0.0", "1234.5"},  // no thousands separator
      {123456789012345678.0, "0.0", "123456789012346000.0"},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " in " << c.pattern;
  }
}

TEST(FormatNumber, WritesTheExponentWhenThePatternHasOne) {
  // The mantissa has one digit before the point and rounds to the pattern's decimals, so 123.45 is
  // taken as 1.2345E+02 and shown as 1.2E+02. The point stays even when no optional decimal
  // follows it, hence "5.E-1".
  const PatternCase cases[] = {
      {1234.5678, "0.000000E+00", "1.234568E+03"},
      {1990, "0.000000E+00", "1.990000E+03"},
      {-0.00012345, "0.000000E+00", "-1.234500E-04"},
      {0, "0.000000E+00", "0.000000E+00"},
      {9.9999996, "0.000000E+00", "1.000000E+01"},  // the carry moves the exponent
      {1e-300, "0.000000E+00", "1.000000E-300"},
      {12345, "0.00E-00", "1.23E04"},  // "E-" shows only a minus
      {0.5, "0.##E+0", "5.E-1"},
      {123.45, "0.0E+00", "1.2E+02"},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " in " << c.pattern;
  }
}

TEST(FormatNumber, NeverUsesTheExponent) {
  // 1.5e300 has 301 digits in its whole part: 15 and then 299 zeros.
  EXPECT_EQ(FormatNumber(1.5e300, "0"), "15" + std::string(299, '0'));
  EXPECT_EQ(FormatNumber(-2e-300, "0.0###"), "0.0");
  const double tiny = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ(FormatNumber(tiny, "0.0"), "0.0");
}

TEST(FormatNumber, NotANumberAndInfinityAsInTheGeneralForm) {
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FormatNumber(std::nan(""), "0.0"), "NaN");
  EXPECT_EQ(FormatNumber(infinity, "0.0"), "Inf");
  EXPECT_EQ(FormatNumber(-infinity, "0.0"), "-Inf");
}

// Whatever the value, the text reads back as the value rounded to the
// pattern's decimals, and carries at least the required decimals.
TEST(FormatNumber, ReadsBackWithinHalfTheLastDecimal) {
  testing::TestRandom random;
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-8, 18);
  std::uniform_int_distribution<int> optional(0, 12);
  for (int k = 0; k < 3000; ++k) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    const int extra = optional(random);
    const std::string pattern = "###0.0" + std::string(static_cast<size_t>(extra), '#');
    const std::string text = FormatNumber(value, pattern);
    ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    const size_t point = text.find('.');
    // Without a point the count of decimals below would wrap around, since npos is the largest
    // size_t.
    ASSERT_NE(point, std::string::npos) << text;
    const size_t decimals = text.size() - point - 1;
    EXPECT_GE(decimals, 1u) << text;
    EXPECT_LE(decimals, static_cast<size_t>(extra) + 1) << text;
    const double back = std::strtod(text.c_str(), nullptr);
    const double step = std::pow(10.0, -(extra + 1));
    // Half a step covers the rounding to the pattern's decimals, the relative part the digits past
    // the fifteenth. Near 1e18 the fifteenth digit counts ten thousands, so up to 5000 is lost,
    // within the 10000 that 1e-14 allows.
    EXPECT_LE(std::fabs(back - value), step / 2 + std::fabs(value) * 1e-14)
        << value << " in " << pattern << " gave " << text << ", seed " << random.seed();
  }
}

}  // namespace
}  // namespace corvane
