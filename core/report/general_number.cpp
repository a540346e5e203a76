#include "core/report/general_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace corvane {
namespace {

constexpr int kSignificantDigits = 15;

// The 15 significant digits of value (trailing zeros removed) and its
// decimal exponent, so that value = 0.d1d2d3... x 10^(exponent + 1).
struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits SignificantDigits(double magnitude) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, magnitude);
  std::string_view text(buffer);
  const size_t e = text.find('e');
  Digits result;
  result.digits += text[0];
  result.digits += text.substr(2, e - 2);
  result.exponent = std::atoi(buffer + e + 1);
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

std::string PositionalForm(const Digits& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    return "." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
  }
  if (count <= d.exponent + 1) {
    return d.digits + std::string(static_cast<size_t>(d.exponent + 1 - count), '0');
  }
  return d.digits.substr(0, static_cast<size_t>(d.exponent + 1)) + "." +
         d.digits.substr(static_cast<size_t>(d.exponent + 1));
}

std::string ExponentForm(const Digits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + exponent;
}

}  // namespace

std::string GeneralNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
  if (value == 0) return "0";
  const Digits d = SignificantDigits(std::fabs(value));
  const bool exponential = d.exponent >= kSignificantDigits || d.exponent < -4;
  const std::string body = exponential ? ExponentForm(d) : PositionalForm(d);
  return value < 0 ? "-" + body : body;
}

std::string SignedNumber(double value) {
  const std::string text = GeneralNumber(value);
  return text.front() == '-' ? text : " " + text;
}

std::string PrintNumber(double value) { return SignedNumber(value) + " "; }

}  // namespace corvane
