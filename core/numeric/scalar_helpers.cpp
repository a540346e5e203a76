#include "core/numeric/scalar_helpers.h"

#include <cctype>
#include <charconv>

namespace corvane {
namespace {

constexpr double kLargestSize = 32767;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The number at the start of a text: leading blanks, a sign, digits and a
// decimal fraction; 0 when the text starts with no number.
double LeadingNumber(std::string_view text) {
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return 0;
  const bool negative = text[start] == '-';
  if (text[start] == '-' || text[start] == '+') ++start;
  size_t end = start;
  while (end < text.size() && IsDigit(text[end])) ++end;
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && IsDigit(text[end])) ++end;
  }
  double value = 0;
  const auto [rest, error] = std::from_chars(text.data() + start, text.data() + end, value);
  (void)rest;
  if (error == std::errc::result_out_of_range)
    value = kLargestSize + 1;  // too many digits
  else if (error != std::errc())
    value = 0;
  return negative ? -value : value;
}

}  // namespace

int16_t ClampLow(int16_t a, int16_t b) { return a > b ? a : b; }

int16_t ClampHigh(int16_t a, int16_t b) { return a < b ? a : b; }

std::string LimitText(std::string_view text) {
  return LeadingNumber(text) > kLargestSize ? "32767" : std::string(text);
}

}  // namespace corvane
