#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace corvane {

// Texts kept end to end in one buffer, each found by the place where it
// starts: a sheet of a million cells then grows one buffer instead of
// making a million allocations. Each text is stored as its length (seven
// bits a byte, so one byte below 128) and its bytes. Place 0 is the empty
// text and takes no room. Views stay valid until the next change.
class TextArena {
 public:
  using Place = uint64_t;
  static constexpr Place kEmpty = 0;

  // Stores the text, which may itself lie in this arena, and returns its place.
  Place Add(std::string_view text);
  // Writes the text over the one at `place` when it needs no more room;
  // false (nothing written) otherwise.
  bool Overwrite(Place place, std::string_view text);
  std::string_view View(Place place) const;
  // The bytes that the text at `place` takes.
  size_t Room(Place place) const;
  // Bytes in use, dead ones included.
  size_t size() const { return bytes_.size(); }
  // Room for this many more bytes without growing.
  void Reserve(size_t more);

 private:
  static constexpr size_t kLongestLength = 10;  // bytes of a 64-bit length
  static size_t PutLength(char* at, size_t length);
  size_t GetLength(size_t at, size_t& length) const;

  std::vector<char> bytes_ = std::vector<char>(1);  // no text starts at 0
};

}  // namespace corvane
