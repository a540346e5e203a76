#pragma once
#include <string>

#include "core/formats/byte_reader.h"

namespace corvane {

// The start record versions a worksheet file may have: 1028 to 1030.
bool IsAcceptedWk1Version(int version);

// One record of a worksheet file, as far as the program uses it.
struct Wk1Record {
  enum class Kind { Start, End, ColumnWidth, Blank, Integer, Number, Label, Formula, Other };
  Kind kind = Kind::Other;
  int version = 0;   // Start
  int row = 0;       // the cell records
  int column = 0;    // the cell records and ColumnWidth
  int width = 0;     // ColumnWidth, in characters
  double value = 0;  // Integer, Number, and the current value of a Formula
  std::string text;  // Label: the bytes after its prefix up to a zero byte, as UTF-8
};

// Reads a worksheet file record by record; every read stays inside the
// record's stated length and inside the bytes.
class Wk1RecordReader {
 public:
  enum class Outcome {
    Read,
    Truncated,  // the bytes end before the record is whole
    Malformed,  // the record is too short for its fields
  };

  explicit Wk1RecordReader(ByteReader& bytes) : bytes_(bytes) {}

  Outcome Next(Wk1Record& record);
  size_t position() const { return bytes_.position(); }

 private:
  ByteReader& bytes_;
};

}  // namespace corvane
