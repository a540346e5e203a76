/*
 * Helps line-based files on both sides, reading and writing.
 */
#include "core/formats/text_lines.h"

#include <algorithm>

namespace corvane {

void SkipUtf8Bom(ByteReader& bytes) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  // Reading from a copy leaves the caller's position unmoved when the mark is absent or
  // incomplete.
  ByteReader probe = bytes;
  std::string_view start;
  if (bytes.position() == 0 && probe.ReadBytes(kBom.size(), start) && start == kBom) {
    bytes = probe;
  }
}

std::string SingleLine(std::string_view text) {
  std::string line(text);
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

}  // namespace corvane
