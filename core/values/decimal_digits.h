#pragma once
#include <string>

namespace corvane {

// A magnitude as at most 15 significant decimal digits: value =
// d1.d2d3... x 10^exponent. Digits holds no trailing zeros ("0" for zero).
// Every number the program writes starts from these digits, so the general
// form and the number patterns always agree.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

constexpr int kSignificantDigits = 15;

// The digits of a finite, non-negative magnitude.
DecimalDigits SignificantDigits(double magnitude);

}  // namespace corvane
