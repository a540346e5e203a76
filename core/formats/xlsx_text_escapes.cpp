#include "core/formats/xlsx_text_escapes.h"

#include <charconv>

#include "core/formats/text_encoding.h"

namespace corvane {
namespace {

constexpr size_t kEscapeLength = 7;  // "_xHHHH_"

// The code of an escape at `at`, or -1 when none stands there.
int EscapeAt(std::string_view text, size_t at) {
  if (text.size() - at < kEscapeLength || text.compare(at, 2, "_x") != 0 || text[at + 6] != '_') {
    return -1;
  }
  unsigned code = 0;
  const char* digits = text.data() + at + 2;
  const auto [end, error] = std::from_chars(digits, digits + 4, code, 16);
  return error == std::errc() && end == digits + 4 ? static_cast<int>(code) : -1;
}

}  // namespace

std::string UnescapeXlsxText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const int code = text[at] == '_' ? EscapeAt(text, at) : -1;
    // A surrogate alone is no character: such an escape stays as written.
    if (code < 0 || (code >= 0xD800 && code <= 0xDFFF)) {
      out += text[at++];
      continue;
    }
    AppendUtf8(out, static_cast<char32_t>(code));
    at += kEscapeLength;
  }
  return out;
}

std::string EscapeXlsxLiteralCodes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '_' && EscapeAt(text, at) >= 0) {
      out += "_x005F_";
    } else {
      out += text[at];
    }
  }
  return out;
}

}  // namespace corvane
