#include "core/report/format_number.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return GeneralNumber(value);
  const PatternShape shape = ShapeOf(pattern);
  const int decimals = shape.maxDecimals();
  std::string scaled = ScaledDigits(std::fabs(value), decimals);
  if (static_cast<int>(scaled.size()) <= decimals) {
    scaled.insert(0, static_cast<size_t>(decimals + 1) - scaled.size(), '0');
  }
  const size_t wholeLength = scaled.size() - static_cast<size_t>(decimals);
  std::string whole = scaled.substr(0, wholeLength);
  std::string fraction = scaled.substr(wholeLength);
  const bool zero = scaled.find_first_not_of('0') == std::string::npos;

  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  if (static_cast<int>(whole.size()) < shape.wholeRequired) {
    whole.insert(0, static_cast<size_t>(shape.wholeRequired) - whole.size(), '0');
  }
  while (static_cast<int>(fraction.size()) > shape.decimalsRequired && fraction.back() == '0') {
    fraction.pop_back();
  }
  std::string text = (value < 0 && !zero) ? "-" : "";
  text += whole;
  if (shape.point) text += "." + fraction;
  return text;
}

}  // namespace corvane
