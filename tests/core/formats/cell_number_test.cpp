/*
 * Checks that ParseCellNumber takes a text as a number when the whole of it, blanks at its ends
 * aside, is one under the given decimal mark. A table pairs texts and marks with the expected
 * value or nullopt, and one loop compares the verdict first and the value after it.
 */
#include "core/formats/cell_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace corvane {
namespace {

// An exponent too large still reads as a number, here infinity. Turning that down is left to the
// caller, as the CSV reader does with NotFinite.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(CellNumber, ReadsOnlyWholeNumbers) {
  struct Case {
    std::string text;
    char mark;
    std::optional<double> expected;  // nullopt: not a number
  };
  const Case cases[] = {
      {"1234.5", '.', 1234.5},
      {"  -12.5 ", '.', -12.5},
      {"+3", '.', 3},
      {".5", '.', .5},
      {"5.", '.', 5},
      {"1.5E+16", '.', 1.5e16},
      {"2e-07", '.', 2e-7},
      {"15,5", ',', 15.5},
      {"-0,25", ',', -.25},
      {"1e999", '.', kInfinity},
      {"-1e999", '.', -kInfinity},
      {"1e-999", '.', 0},
      {"15,5", '.', std::nullopt},  // a comma is no decimal mark in a comma-separated file
      {"15.5", ',', std::nullopt},  // nor a point where the mark is a comma
      {"1.234.567", '.', std::nullopt},
      {"1 234", '.', std::nullopt},
      {"12 kg", '.', std::nullopt},
      {"#N/A", '.', std::nullopt},
      {"2011-01-01", '.', std::nullopt},
      {"1/2/2011", '.', std::nullopt},
      {"5%", '.', std::nullopt},
      {"inf", '.', std::nullopt},
      {"nan", '.', std::nullopt},
      {"0x1A", '.', std::nullopt},
      {"1E", '.', std::nullopt},
      {"1E+", '.', std::nullopt},
      {".", '.', std::nullopt},
      {"-", '.', std::nullopt},
      {"--1", '.', std::nullopt},
      {"", '.', std::nullopt},
      {"TRUE", '.', std::nullopt},
  };
  for (const Case& c : cases) {
    // No case expects -99, so a call that returned true without storing a value would show.
    double value = -99;
    const bool read = ParseCellNumber(c.text, c.mark, value);
    EXPECT_EQ(read, c.expected.has_value()) << "[" << c.text << "] mark " << c.mark;
    // Both are needed: reading an empty optional is undefined.
    if (read && c.expected) {
      EXPECT_EQ(value, *c.expected) << "[" << c.text << "]";
    }
  }
}

}  // namespace
}  // namespace corvane
