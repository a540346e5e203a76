/*
 * Derives the number pattern from a code and a width; Set and FitTo both go through DerivePattern.
 */
#include "core/values/number_format.h"

#include <algorithm>
#include <cctype>

#include "core/values/general_number.h"

namespace corvane {

void NumberFormat::Reset() {
  width = 12;
  if (code.empty()) pattern.clear();
}

// The width includes the sign's place: 2.5 is written " 2.5" and gives 4.
void NumberFormat::FitTo(double value) { Set("F1", static_cast<int>(SignedNumber(value).size())); }

void NumberFormat::Set(const std::string& newCode, int newWidth) {
  code = newCode;
  width = newWidth;
  DerivePattern();
}

int NumberFormat::Decimals() const {
  if (code.empty() || !std::isdigit(static_cast<unsigned char>(code.back()))) return 0;
  return code.back() - '0';
}

void NumberFormat::DerivePattern() {
  if (code.empty()) {
    pattern.clear();
    return;
  }
  // Decimals leave at least two places of the width: "F3" at width 4 gets two, and width 2 or less
  // gets none.
  const int decimals = std::max(0, std::min(Decimals(), width - 2));
  pattern.assign(static_cast<size_t>(std::max(0, width - decimals - 1)), '#');
  pattern += '0';
  if (decimals > 0) pattern += '.' + std::string(static_cast<size_t>(decimals), '0');
}

}  // namespace corvane
