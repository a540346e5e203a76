/*
 * Builds each worksheet record in bytes_ and writes it to the file in one piece. Header empties
 * the buffer and must come first; the length it is given has to match the bytes appended
 * afterwards. The order of the records is up to the caller, with Bof first and Eof last.
 */
#include "core/formats/wk1_record_writer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/formats/text_encoding.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

constexpr int kBof = 0;
constexpr int kEof = 1;
constexpr int kColumnWidth = 8;
constexpr int kNumber = 14;
constexpr int kLabel = 15;

}  // namespace

uint8_t Wk1FormatByte(const NumberFormat& format) {
  if (format.code.empty()) return kWk1DefaultFormat;
  // The limit of 15 keeps the ranges apart: currency ends at 47 and percent starts at 48. Two
  // decimals give 2, 34 or 50.
  const auto decimals = static_cast<uint8_t>(std::clamp(format.Decimals(), 0, 15));
  switch (format.code.front()) {
    case 'F':
    case 'f':
      return decimals;
    case 'C':
    case 'c':
      return static_cast<uint8_t>(32 + decimals);
    case 'P':
    case 'p':
      return static_cast<uint8_t>(48 + decimals);
    default:
      return kWk1DefaultFormat;
  }
}

void Wk1RecordWriter::Int16(int value) {
  const auto bits = static_cast<uint16_t>(static_cast<int16_t>(value));
  bytes_ += static_cast<char>(bits & 0xFF);
  bytes_ += static_cast<char>(bits >> 8);
}

void Wk1RecordWriter::Header(int type, size_t length) {
  bytes_.clear();
  Int16(type);
  Int16(static_cast<int>(length));
}

void Wk1RecordWriter::Cell(int row, int column, uint8_t format) {
  bytes_ += static_cast<char>(format);
  Int16(column);
  Int16(row);
}

void Wk1RecordWriter::Bof(int16_t version) {
  Header(kBof, 2);
  Int16(version);
  file_.Write(bytes_);
}

void Wk1RecordWriter::Label(int row, int column, char prefix, uint8_t format,
                            std::string_view text) {
  // Converting first makes each character one byte, so the cut below cannot split one.
  std::string bytes = Utf8ToWindows1252(TrimBlanks(text));
  if (bytes.size() > static_cast<size_t>(kWk1LabelLimit)) bytes.resize(kWk1LabelLimit);
  // The 7 are the cell's five bytes of format and position, the prefix and the closing zero.
  Header(kLabel, 7 + bytes.size());
  Cell(row, column, format);
  bytes_ += prefix;
  bytes_ += bytes;
  bytes_ += '\0';
  file_.Write(bytes_);
}

void Wk1RecordWriter::Number(int row, int column, uint8_t format, double value) {
  Header(kNumber, 13);
  Cell(row, column, format);
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  // Shifting puts the low byte first whatever the byte order of the machine.
  for (int i = 0; i < 8; ++i) bytes_ += static_cast<char>((bits >> (8 * i)) & 0xFF);
  file_.Write(bytes_);
}

void Wk1RecordWriter::ColumnWidth(int column, int width) {
  Header(kColumnWidth, 3);
  Int16(column);
  // Without the clamp a width of 300 would wrap to 44.
  bytes_ += static_cast<char>(std::clamp(width, 0, 255));
  file_.Write(bytes_);
}

void Wk1RecordWriter::Eof() {
  Header(kEof, 0);
  file_.Write(bytes_);
}

}  // namespace corvane
