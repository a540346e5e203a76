#include <cstdint>
#include <string>

#include "core/formats/leading_number.h"

// The quick paths for plain numbers must read every text as the full scan
// does; a blank in front, which the rule skips, forces the full scan.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double plain = corvane::LeadingNumber(text);
  const double scanned = corvane::LeadingNumber(" " + text);
  if (plain != scanned && !(plain != plain && scanned != scanned)) __builtin_trap();
  double whole = 0;
  if (corvane::ParseWholeNumber(text, whole) && whole != plain) __builtin_trap();
  return 0;
}
