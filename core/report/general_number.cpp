#include "core/report/general_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/report/decimal_digits.h"

namespace corvane {
namespace {

std::string PositionalForm(const DecimalDigits& d) {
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

std::string ExponentForm(const DecimalDigits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+',
                std::abs(d.exponent));
  return text + exponent;
}

}  // namespace

std::string GeneralNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
  if (value == 0) return "0";
  const DecimalDigits d = SignificantDigits(std::fabs(value));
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
