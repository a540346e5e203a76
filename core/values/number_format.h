#pragma once
#include <string>

namespace corvane {

// The shared number format: a code ("F", "C" or "P" and a digit of
// decimals), a field width and the number pattern derived from both.
struct NumberFormat {
  std::string code;
  int width = 12;
  std::string pattern;

  // Width back to 12; the pattern is emptied when there is no code.
  void Reset();
  // Code "F1" and a width that fits the value's text form.
  void FitTo(double value);
  void Set(const std::string& newCode, int newWidth);
  void DerivePattern();
  // The number of decimals named by the code's digit (0 when it has none).
  int Decimals() const;

  bool operator==(const NumberFormat&) const = default;
};

}  // namespace corvane
