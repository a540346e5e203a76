#pragma once
#include <cstdint>
#include <string_view>

#include "core/files/output_file.h"
#include "core/values/number_format.h"

namespace corvane {

// Worksheet versions in the start record: the matrix writer's and the spreadsheet's.
constexpr int16_t kWk1MatrixVersion = 1028;
constexpr int16_t kWk1SheetVersion = 1030;
// The worksheet's default cell format, used for labels.
constexpr uint8_t kWk1DefaultFormat = 127;
// The longest label text a cell takes.
constexpr int kWk1LabelLimit = 240;

// The cell format byte of a number format: fixed, currency or percent with
// the code's decimals, else the worksheet's default.
uint8_t Wk1FormatByte(const NumberFormat& format);

// Writes the records of a worksheet file, all integers little-endian.
class Wk1RecordWriter {
 public:
  explicit Wk1RecordWriter(OutputFile& file) : file_(file) {}

  void Bof(int16_t version);
  // A label cell: the UTF-8 text is trimmed of blanks, turned into
  // Windows-1252 and cut to kWk1LabelLimit characters.
  void Label(int row, int column, char prefix, uint8_t format, std::string_view text);
  void Number(int row, int column, uint8_t format, double value);
  // A column width in characters, held to the byte it is kept in.
  void ColumnWidth(int column, int width);
  void Eof();

 private:
  void Header(int type, size_t length);
  void Cell(int row, int column, uint8_t format);
  void Int16(int value);

  OutputFile& file_;
  std::string bytes_;
};

}  // namespace corvane
