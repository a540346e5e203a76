#include "core/values/text_arena.h"

#include <cstring>
#include <functional>
#include <string>

#include "core/values/huge_pages.h"

namespace corvane {

TextArena::Place TextArena::Add(std::string_view text) {
  if (text.empty()) return kEmpty;
  const std::less_equal<const char*> notAfter;
  const char* base = bytes_.data();
  if (notAfter(base, text.data()) && !notAfter(base + bytes_.size(), text.data())) {
    return Add(std::string(text));  // growing would move it
  }
  const Place place = bytes_.size();
  char length[kLongestLength];
  bytes_.insert(bytes_.end(), length, length + PutLength(length, text.size()));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return place;
}

void TextArena::Reserve(size_t more) {
  const size_t wanted = bytes_.size() + more;
  if (wanted <= bytes_.capacity()) return;
  bytes_.reserve(wanted);
  // The new room is untouched yet: offering it huge pages spares the
  // thousands of page faults a large file's texts would otherwise take.
  OfferHugePages(bytes_.data() + bytes_.size(), bytes_.capacity() - bytes_.size());
}

bool TextArena::Overwrite(Place place, std::string_view text) {
  size_t length = 0;
  GetLength(place, length);
  if (text.empty() || text.size() > length) return false;
  char* start = bytes_.data() + place;
  std::memmove(start + PutLength(start, text.size()), text.data(), text.size());
  return true;
}

std::string_view TextArena::View(Place place) const {
  if (place == kEmpty) return {};
  size_t length = 0;
  const size_t start = GetLength(place, length);
  return {bytes_.data() + start, length};
}

size_t TextArena::Room(Place place) const {
  if (place == kEmpty) return 0;
  size_t length = 0;
  return GetLength(place, length) - place + length;
}

// Writes the length at `at`; returns the bytes written, where the text's bytes go.
size_t TextArena::PutLength(char* at, size_t length) {
  size_t written = 0;
  for (; length >= 0x80; length >>= 7) at[written++] = static_cast<char>(0x80 | (length & 0x7F));
  at[written++] = static_cast<char>(length);
  return written;
}

// Reads the length at `at`; returns where the text's bytes start.
size_t TextArena::GetLength(size_t at, size_t& length) const {
  length = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(bytes_[at++]);
    length |= static_cast<size_t>(byte & 0x7F) << shift;
    if (byte < 0x80) return at;
  }
}

}  // namespace corvane
