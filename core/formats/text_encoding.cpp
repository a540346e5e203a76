/*
 * Converts text between UTF-8, Windows-1252 and UTF-16, without any shared state. DecodeFileText
 * judges the bytes as a whole, so a single invalid sequence makes all of them read as
 * Windows-1252. The validity check and the way back to Windows-1252 share one strict decoder, and
 * both conversions into UTF-8 build their output with AppendUtf8. Input that cannot be converted
 * is kept or replaced, never reported.
 */
#include "core/formats/text_encoding.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace corvane {
namespace {

// Code points of the bytes 0x80..0x9F; 0 marks a byte with no character.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Decodes one UTF-8 sequence at bytes[i]; returns its length, 0 when invalid.
size_t DecodeUtf8(std::string_view bytes, size_t i, char32_t& cp) {
  const auto lead = static_cast<uint8_t>(bytes[i]);
  size_t length = 0;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  // Leads 0xC0 and 0xC1 could only spell ASCII in two bytes, and leads above 0xF4 only values past
  // U+10FFFF, so both fall through to invalid.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid; this also keeps the loop below within
  // the view.
  if (bytes.size() - i < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<uint8_t>(bytes[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  // A value must use its shortest form: E0 80 80 would decode to 0 in three bytes. Surrogates
  // belong to UTF-16 alone.
  const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+20AC, for example, becomes E2 82 AC: 4 bits, then 6 and 6.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    // Most files are plain ASCII: pass eight such bytes at a time.
    if (bytes.size() - i >= 8) {
      uint64_t word = 0;
      // Copied because the position may not be aligned for a 64-bit read; the mask is the same for
      // each byte, so byte order does not matter.
      std::memcpy(&word, bytes.data() + i, sizeof word);
      if ((word & 0x8080808080808080ULL) == 0) {
        i += 8;
        continue;
      }
    }
    char32_t cp = 0;
    const size_t length = DecodeUtf8(bytes, i, cp);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    // char may be signed; without the cast 0xE9 could turn into a huge code point.
    const auto byte = static_cast<uint8_t>(c);
    char32_t cp = byte;
    if (byte >= 0x80 && byte <= 0x9F) {
      cp = kHighControls[byte - 0x80];
      // A byte with no character keeps its value, 0x81 becoming U+0081.
      if (cp == 0) cp = byte;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

std::string Utf8ToWindows1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    size_t length = DecodeUtf8(text, i, cp);
    if (length == 0) {  // not UTF-8 after all: keep the byte as it is
      out += text[i++];
      continue;
    }
    i += length;
    // In these ranges the code point equals the Windows-1252 byte.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    char mapped = '?';
    for (size_t k = 0; k < kHighControls.size(); ++k) {
      if (kHighControls[k] == cp && cp != 0) mapped = static_cast<char>(0x80 + k);
    }
    out += mapped;
  }
  return out;
}

std::string DecodeFileText(std::string_view bytes) {
  return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto unitAt = [&bytes, bigEndian](size_t i) -> char32_t {
    const auto first = static_cast<uint8_t>(bytes[i]);
    const auto second = static_cast<uint8_t>(bytes[i + 1]);
    return bigEndian ? (first << 8) | second : (second << 8) | first;
  };
  std::string out;
  out.reserve(bytes.size() / 2);
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = unitAt(i);
    // The pair needs four bytes; a high surrogate at the very end is handled as a lone one.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unitAt(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra step passes the low half,
        // the loop's own step the high one.
        AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
  }
  // The loop stops with i on the odd byte, if there is one.
  if (i < bytes.size()) AppendUtf8(out, kReplacement);
  return out;
}

}  // namespace corvane
