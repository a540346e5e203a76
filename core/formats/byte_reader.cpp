/*
 * Reads lines, bytes and little-endian numbers from a byte view through one shared position, which
 * moves only when a read succeeds. The views handed out point into those same bytes, so they last
 * no longer than the buffer behind them.
 */
#include "core/formats/byte_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/files/file_error.h"
#include "core/files/input_file.h"

namespace corvane {

bool ByteReader::ReadLine(std::string_view& line) {
  if (AtEnd()) return false;
  const size_t start = position_;
  size_t end = start;
  while (end < bytes_.size() && bytes_[end] != '\n' && bytes_[end] != '\r') ++end;
  line = bytes_.substr(start, end - start);
  position_ = end;
  // At most one CR and then one LF are passed, so CR LF ends a single line: "a\r\n\r\nb" gives
  // "a", "" and "b".
  if (position_ < bytes_.size() && bytes_[position_] == '\r') ++position_;
  if (position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
  return true;
}

bool ByteReader::ReadByte(uint8_t& value) {
  if (AtEnd()) return false;
  value = static_cast<uint8_t>(bytes_[position_++]);
  return true;
}

bool ByteReader::ReadInt16(int16_t& value) {
  std::string_view raw;
  if (!ReadBytes(2, raw)) return false;
  const auto low = static_cast<uint16_t>(static_cast<uint8_t>(raw[0]));
  const auto high = static_cast<uint16_t>(static_cast<uint8_t>(raw[1]));
  value = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
  return true;
}

bool ByteReader::ReadDouble(double& value) {
  std::string_view raw;
  if (!ReadBytes(8, raw)) return false;
  uint64_t bits = 0;
  // Going from the last byte down puts raw[7] in the highest bits, whatever the byte order of the
  // machine.
  for (int i = 7; i >= 0; --i)
    bits = (bits << 8) | static_cast<uint8_t>(raw[static_cast<size_t>(i)]);
  std::memcpy(&value, &bits, sizeof value);
  return true;
}

bool ByteReader::ReadBytes(size_t count, std::string_view& bytes) {
  // Comparing with the bytes left, not with position plus count, keeps a huge count from wrapping
  // round.
  if (position_ > bytes_.size() || bytes_.size() - position_ < count) return false;
  bytes = bytes_.substr(position_, count);
  position_ += count;
  return true;
}

int ReadWholeFile(const std::string& path, std::string& bytes) {
  int fd = -1;
  if (const int code = OpenInputFile(path, fd); code != 0) return code;
  return ReadOpenFile(fd, bytes);
}

}  // namespace corvane
