#pragma once
#include <string>
#include <string_view>

#include "core/formats/byte_reader.h"

namespace corvane {

// Reads a DIF file item by item: the header, then data items of two lines
// each, a pair "type,number" and a string line. A malformed item does not
// stop the reading: the first input error is kept for the end of the file.
class DifItemReader {
 public:
  struct Header {
    bool hasData = false;  // the fourth topic is DATA; without it the file is not DIF
    int vectors = 0;       // the count of the VECTORS topic, when it stands second
    int tuples = 0;        // the count of the TUPLES topic, when it stands third
  };

  enum class Kind { Special, Text, Number, Other };
  struct Item {
    Kind kind = Kind::Other;
    std::string_view text;  // Special: the word; Text: the string without its quotes
    double number = 0;      // Number: the value
    size_t line = 0;        // the line of the item's pair, counted from 1
  };

  explicit DifItemReader(ByteReader& bytes) : bytes_(bytes) {}

  // Reads the header topics in their fixed order, up to the DATA topic's
  // string; stops after the fourth topic when it is not DATA.
  Header ReadHeader();
  // The next data item, its text valid until the next call; false at the end of the bytes.
  bool Next(Item& item);

  // 0 or the error code of the first malformed item, and the line it was found on.
  int error() const { return error_; }
  size_t errorLine() const { return errorLine_; }
  // The lines read so far.
  size_t lines() const { return lines_; }
  size_t position() const { return bytes_.position(); }

 private:
  // A string line: a quoted string ("" inside it is one quote) or a bare word to the line end.
  bool ReadString(std::string_view& text);
  bool ReadLine(std::string_view& line);
  // A pair line of two numbers; a malformed one counts as an input error.
  bool ReadPair(double& type, double& number);
  // A topic, its pair and its string; gives the pair's count when the topic is `name`.
  void ReadCountTopic(std::string_view name, int& count);
  void Fail(int code);

  ByteReader& bytes_;
  std::string string_;
  int error_ = 0;
  size_t errorLine_ = 0;
  size_t lines_ = 0;
};

}  // namespace corvane
