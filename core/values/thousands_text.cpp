/*
 * Copies the decimal digits left to right, adding a comma wherever a multiple of three remains.
 */
#include "core/values/thousands_text.h"

namespace corvane {

std::string ThousandsText(int value) {
  const std::string digits = std::to_string(value);
  const size_t firstDigit = value < 0 ? 1 : 0;
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    // For -123456 there is none at i = 1, right after the sign, and one at i = 4.
    if (i > firstDigit && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

}  // namespace corvane
