/*
 * Counts, cuts, pads, trims and capitalises UTF-8 text byte by byte, without decoding it.
 * FixedLabel cuts with LeftCharacters and measures with CharacterCount, which tell characters
 * apart by the same byte test. Malformed text is not reported.
 */
#include "core/values/label_text.h"

namespace corvane {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

int CharacterCount(std::string_view text) {
  int count = 0;
  for (char c : text) {
    if (!IsContinuationByte(c)) ++count;
  }
  return count;
}

std::string LeftCharacters(std::string_view text, int count) {
  size_t end = 0;
  int seen = 0;
  while (end < text.size()) {
    if (!IsContinuationByte(text[end])) {
      // Stops only at the next lead byte, so the last character keeps its continuation bytes: one
      // character of "éa" ends after byte 2.
      if (seen == count) break;
      ++seen;
    }
    ++end;
  }
  return std::string(text.substr(0, end));
}

std::string FixedLabel(std::string_view text) {
  std::string label = LeftCharacters(text, kLabelLength);
  // The cut leaves at most kLabelLength characters, so the count cannot be negative; "Cost" gets
  // 12 blanks.
  label.append(static_cast<size_t>(kLabelLength - CharacterCount(label)), ' ');
  return label;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (size_t i = 0; i < upper.size(); ++i) {
    const auto byte = static_cast<unsigned char>(upper[i]);
    if (byte >= 'a' && byte <= 'z') {
      upper[i] = static_cast<char>(byte - 0x20);
    } else if (byte == 0xC3 && i + 1 < upper.size()) {
      // U+00E0..U+00FE are C3 A0..C3 BE; their capitals are C3 80..C3 9E.
      const auto next = static_cast<unsigned char>(upper[i + 1]);
      // C3 B7 is the division sign; C3 BF (ÿ) has no capital in this block.
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
        upper[i + 1] = static_cast<char>(next - 0x20);
      ++i;
    }
  }
  return upper;
}

std::string TrimBlanks(std::string_view text) { return std::string(TrimmedView(text)); }

std::string_view TrimmedView(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string TrimTrailingBlanks(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  if (last == std::string_view::npos) return {};
  return std::string(text.substr(0, last + 1));
}

}  // namespace corvane
