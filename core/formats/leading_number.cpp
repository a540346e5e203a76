#include "core/formats/leading_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace corvane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpacing(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The characters of a number, gathered in the form std::from_chars reads.
// Numbers of ordinary length never touch the heap.
class NumberText {
 public:
  void Push(char c) {
    if (spill_.empty() && size_ < sizeof inline_) {
      inline_[size_++] = c;
      return;
    }
    if (spill_.empty()) spill_.assign(inline_, size_);
    spill_ += c;
  }
  size_t size() const { return spill_.empty() ? size_ : spill_.size(); }
  void Truncate(size_t size) {
    if (spill_.empty()) {
      size_ = size;
    } else {
      spill_.resize(size);
    }
  }
  std::string_view view() const {
    return spill_.empty() ? std::string_view(inline_, size_) : std::string_view(spill_);
  }

 private:
  char inline_[64];
  size_t size_ = 0;
  std::string spill_;
};

// Walks the number grammar over a text, optionally passing over spacing
// between its characters, and keeps what from_chars needs to convert it and
// to tell an overflow from an underflow.
class NumberScanner {
 public:
  NumberScanner(std::string_view text, bool skipSpacing) : text_(text), skip_(skipSpacing) {}

  // Reads as much of the grammar as fits; true when it held at least one digit.
  bool Scan() {
    if (Peek() == '+' || Peek() == '-') {
      if (Peek() == '-') number_.Push('-');
      ++i_;
    }
    ScanMantissa();
    if (digits_ == 0) return false;
    ScanExponent();
    return true;
  }

  size_t position() const { return i_; }
  double Convert() const;

 private:
  char Peek() {
    if (skip_) {
      while (i_ < text_.size() && IsSpacing(text_[i_])) ++i_;
    }
    return i_ < text_.size() ? text_[i_] : '\0';
  }

  void ScanMantissa() {
    bool nonZeroSeen = false;
    for (char c = Peek(); IsDigit(c); c = Peek()) {
      nonZeroSeen = nonZeroSeen || c != '0';
      if (nonZeroSeen) ++integerDigits_;
      Take(c);
    }
    if (Peek() != '.') return;
    number_.Push('.');
    ++i_;
    for (char c = Peek(); IsDigit(c); c = Peek()) {
      if (!nonZeroSeen && c == '0') ++fractionZeros_;
      nonZeroSeen = nonZeroSeen || c != '0';
      Take(c);
    }
  }

  void ScanExponent() {
    const char marker = Peek();
    if (marker != 'E' && marker != 'e' && marker != 'D' && marker != 'd') return;
    const size_t keptSize = number_.size();
    const size_t keptPosition = i_;
    number_.Push('e');
    ++i_;
    bool negative = false;
    if (Peek() == '+' || Peek() == '-') {
      negative = Peek() == '-';
      if (negative) number_.Push('-');
      ++i_;
    }
    long exponent = 0;
    bool any = false;
    for (char c = Peek(); IsDigit(c); c = Peek()) {
      if (exponent < 100000000) exponent = exponent * 10 + (c - '0');
      number_.Push(c);
      ++i_;
      any = true;
    }
    if (!any) {  // "1E" is the number 1 followed by other text
      number_.Truncate(keptSize);
      i_ = keptPosition;
      return;
    }
    exponent_ = negative ? -exponent : exponent;
  }

  void Take(char c) {
    number_.Push(c);
    ++digits_;
    ++i_;
  }

  std::string_view text_;
  bool skip_;
  size_t i_ = 0;
  NumberText number_;
  int digits_ = 0;
  long integerDigits_ = 0;  // digits before the point from the first non-zero one
  long fractionZeros_ = 0;  // zeros after the point before the first non-zero digit
  long exponent_ = 0;
};

double NumberScanner::Convert() const {
  const std::string_view text = number_.view();
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc()) return value;
  // Out of range: the decimal magnitude says which way.
  const bool negative = text.front() == '-';
  const long magnitude = (integerDigits_ > 0 ? integerDigits_ : -fractionZeros_) + exponent_;
  if (magnitude > 0) {
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  }
  return negative ? -0.0 : 0.0;
}

bool EndsNumber(char next) {
  return !IsDigit(next) && !IsSpacing(next) && next != '.' && next != 'E' && next != 'e' &&
         next != 'D' && next != 'd';
}

// Digits with at most one point and no exponent, 15 digits or fewer: the
// digits make an exact integer below 2^53 and the power of ten is exact too,
// so one division gives the correctly rounded double.
bool ReadShortDecimal(std::string_view text, double& value) {
  constexpr int kMaxDigits = 15;
  static constexpr double kPowers[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negative = text.front() == '-';
  const char* next = text.data() + (negative ? 1 : 0);
  const char* const end = text.data() + text.size();
  const char* const limit = next + kMaxDigits + 1 < end ? next + kMaxDigits + 1 : end;
  int64_t mantissa = 0;
  const char* const integerStart = next;
  for (; next < limit && IsDigit(*next); ++next) mantissa = mantissa * 10 + (*next - '0');
  int digits = static_cast<int>(next - integerStart);
  int decimals = 0;
  if (next < limit && *next == '.') {
    const char* const fractionStart = ++next;
    for (; next < limit && IsDigit(*next); ++next) mantissa = mantissa * 10 + (*next - '0');
    decimals = static_cast<int>(next - fractionStart);
    digits += decimals;
  }
  if (digits == 0 || digits > kMaxDigits || (next < end && !EndsNumber(*next))) return false;
  value = static_cast<double>(mantissa) / kPowers[decimals];
  if (negative) value = -value;
  return true;
}

// Most numbers in files are plain ("1234.5", "-2E-07") and are read in place.
// Anything that could read differently from the grammar above (a sign or
// blank first, a blank, point, digit or exponent letter after what was read,
// a value out of range) takes the full scan.
bool ReadPlainNumber(std::string_view text, double& value) {
  if (text.empty()) return false;
  const char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
  if (!IsDigit(first) && first != '.') return false;
  if (ReadShortDecimal(text, value)) return true;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && (stop == end || EndsNumber(*stop));
}

}  // namespace

double LeadingNumber(std::string_view text) {
  double value = 0;
  if (ReadPlainNumber(text, value)) return value;
  NumberScanner scanner(text, true);
  return scanner.Scan() ? scanner.Convert() : 0.0;
}

bool ParseWholeNumber(std::string_view field, double& value) {
  const size_t first = field.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  field = field.substr(first, field.find_last_not_of(" \t") - first + 1);
  NumberScanner scanner(field, false);
  if (!scanner.Scan() || scanner.position() != field.size()) return false;
  value = scanner.Convert();
  return std::isfinite(value);
}

}  // namespace corvane
