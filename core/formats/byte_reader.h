#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// A bounded cursor over the bytes of a file held in memory. Every read
// checks the bytes left and fails, without moving, when there are too few;
// so no reader can run past its buffer whatever the file holds.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  size_t position() const { return position_; }
  size_t size() const { return bytes_.size(); }
  bool AtEnd() const { return position_ >= bytes_.size(); }

  // The next line without its line end (CR LF, LF or a lone CR); false at the end.
  bool ReadLine(std::string_view& line);
  bool ReadByte(uint8_t& value);
  bool ReadInt16(int16_t& value);  // little-endian
  bool ReadDouble(double& value);  // little-endian IEEE 754
  bool ReadBytes(size_t count, std::string_view& bytes);

 private:
  std::string_view bytes_;
  size_t position_ = 0;
};

// The whole content of a regular file; returns 0 or a file error code (a
// pipe or device is refused at once rather than waited for).
int ReadWholeFile(const std::string& path, std::string& bytes);

}  // namespace corvane
