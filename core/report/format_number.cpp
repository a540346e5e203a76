#include "core/report/format_number.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/values/decimal_digits.h"
#include "core/values/general_number.h"

namespace corvane {
namespace {

struct PatternShape {
  int wholeRequired = 0;
  bool point = false;
  int decimalsRequired = 0;
  int decimalsOptional = 0;

  int maxDecimals() const { return decimalsRequired + decimalsOptional; }
};

PatternShape ShapeOf(std::string_view pattern) {
  PatternShape shape;
  for (char c : pattern) {
    if (c == '.') {
      shape.point = true;
    } else if (c == '0') {
      ++(shape.point ? shape.decimalsRequired : shape.wholeRequired);
    } else if (c == '#' && shape.point) {
      ++shape.decimalsOptional;
    }
  }
  return shape;
}

// Adds one to a string of decimal digits.
void Increment(std::string& number) {
  for (auto digit = number.rbegin(); digit != number.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  number.insert(number.begin(), '1');
}

// The magnitude times 10^decimals, rounded half away from zero to a whole
// number, as decimal digits (at least one).
std::string ScaledDigits(double magnitude, int decimals) {
  if (magnitude == 0) return "0";
  const DecimalDigits d = SignificantDigits(magnitude);
  const long kept = static_cast<long>(d.exponent) + 1 + decimals;
  if (kept < 0) return "0";
  const long available = static_cast<long>(d.digits.size());
  std::string scaled = d.digits.substr(0, static_cast<size_t>(std::min(kept, available)));
  scaled.append(static_cast<size_t>(std::max(0L, kept - available)), '0');
  if (kept < available && d.digits[static_cast<size_t>(kept)] >= '5') Increment(scaled);
  return scaled.empty() ? "0" : scaled;
}

// The magnitude's digits rounded half away from zero to `count` significant
// digits (zeros appended as needed); the exponent grows when the carry adds
// a digit (9.9999996 to 7 digits is 1.000000E+01).
DecimalDigits RoundedDigits(double magnitude, int count) {
  DecimalDigits d = SignificantDigits(magnitude);
  const size_t kept = static_cast<size_t>(count);
  if (d.digits.size() > kept) {
    const bool up = d.digits[kept] >= '5';
    d.digits.resize(kept);
    if (up) Increment(d.digits);
    if (d.digits.size() > kept) {
      d.digits.pop_back();
      ++d.exponent;
    }
  }
  d.digits.append(kept - std::min(kept, d.digits.size()), '0');
  return d;
}

// One digit before the point, the mantissa's decimals as in a plain
// pattern, then "E", the exponent's sign ("+" always shown, "-" only when
// negative) and at least as many exponent digits as the pattern has.
std::string ScientificNumber(double value, std::string_view mantissa, std::string_view exponent) {
  const PatternShape shape = ShapeOf(mantissa);
  const DecimalDigits d =
      value == 0 ? DecimalDigits{"0", 0} : RoundedDigits(std::fabs(value), 1 + shape.maxDecimals());
  std::string fraction = d.digits.substr(1);
  fraction.append(static_cast<size_t>(shape.maxDecimals()) - fraction.size(), '0');
  while (static_cast<int>(fraction.size()) > shape.decimalsRequired && fraction.back() == '0') {
    fraction.pop_back();
  }
  std::string text = value < 0 ? "-" : "";
  text += d.digits[0];
  if (shape.point) text += "." + fraction;
  text += exponent.front();
  const bool alwaysSigned = exponent.size() > 1 && exponent[1] == '+';
  if (d.exponent < 0 || alwaysSigned) text += d.exponent < 0 ? '-' : '+';
  const std::string digits = std::to_string(std::abs(d.exponent));
  const auto required = static_cast<size_t>(std::count(exponent.begin(), exponent.end(), '0'));
  text.append(required - std::min(required, digits.size()), '0');
  return text + digits;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return GeneralNumber(value);
  // A plain loop: find_first_of would call memchr for every character.
  const auto e = static_cast<size_t>(
      std::find_if(pattern.begin(), pattern.end(), [](char c) { return c == 'E' || c == 'e'; }) -
      pattern.begin());
  if (e < pattern.size()) {
    return ScientificNumber(value, pattern.substr(0, e), pattern.substr(e));
  }
  const PatternShape shape = ShapeOf(pattern);
  const auto decimals = static_cast<size_t>(shape.maxDecimals());
  std::string scaled = ScaledDigits(std::fabs(value), shape.maxDecimals());
  if (scaled.size() <= decimals) scaled.insert(0, decimals + 1 - scaled.size(), '0');
  // Pieces of `scaled` are copied straight into the text: a sheet rewrites
  // a million cells through here.
  const size_t wholeLength = scaled.size() - decimals;
  size_t firstDigit = 0;
  while (firstDigit < wholeLength && scaled[firstDigit] == '0') ++firstDigit;
  size_t fractionLength = decimals;
  while (fractionLength > static_cast<size_t>(shape.decimalsRequired) &&
         scaled[wholeLength + fractionLength - 1] == '0') {
    --fractionLength;
  }
  const bool zero = scaled.find_first_not_of('0') == std::string::npos;
  const size_t wholeDigits = wholeLength - firstDigit;
  const auto wholeRequired = static_cast<size_t>(shape.wholeRequired);

  std::string text;
  text.reserve(scaled.size() + wholeRequired + 2);
  if (value < 0 && !zero) text += '-';
  if (wholeDigits < wholeRequired) text.append(wholeRequired - wholeDigits, '0');
  text.append(scaled, firstDigit, wholeDigits);
  if (shape.point) {
    text += '.';
    text.append(scaled, wholeLength, fractionLength);
  }
  return text;
}

}  // namespace corvane
