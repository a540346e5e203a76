/*
 * Splits a DIF file into header counts and items, each item being a pair line (type, number) and a
 * string line. A malformed pair or count does not stop the reading: the first error is kept with
 * its line, and false from a read means that the lines have run out. ReadHeader has to come before
 * Next, since both read on from the same position.
 */
#include "core/formats/dif_item_reader.h"

#include <cstdint>
#include <limits>

#include "core/files/file_error.h"
#include "core/formats/leading_number.h"

namespace corvane {
namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upper[i]) return false;
  }
  return true;
}

std::string_view TrimSpacing(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void DifItemReader::Fail(int code) {
  if (error_ != 0) return;
  error_ = code;
  errorLine_ = lines_;
}

bool DifItemReader::ReadLine(std::string_view& line) {
  if (!bytes_.ReadLine(line)) return false;
  ++lines_;
  return true;
}

bool DifItemReader::ReadString(std::string_view& text) {
  std::string_view line;
  if (!ReadLine(line)) return false;
  line = TrimSpacing(line);
  if (line.empty() || line.front() != '"') {
    text = line;
    return true;
  }
  string_.clear();
  // A doubled quote gives one quote and a single one ends the string: "a""b"c gives a"b, and the c
  // is dropped. Without a closing quote the rest of the line is taken.
  for (size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      if (i + 1 >= line.size() || line[i + 1] != '"') break;
      ++i;
    }
    string_ += line[i];
  }
  // The view is into string_, so the next quoted string read overwrites what it shows.
  text = string_;
  return true;
}

bool DifItemReader::ReadPair(double& type, double& number) {
  std::string_view line;
  if (!ReadLine(line)) return false;
  const size_t comma = line.find(',');
  if (comma == std::string_view::npos || !ParseWholeNumber(line.substr(0, comma), type) ||
      !ParseWholeNumber(line.substr(comma + 1), number)) {
    Fail(file_error::kTypeMismatch);
    // NaN equals no type, so Next returns such an item as Other instead of taking it for a number.
    type = std::numeric_limits<double>::quiet_NaN();
    number = 0;
  }
  return true;
}

// A topic of another name leaves count as it was, but its three lines are still read, so that the
// next topic starts at the right line.
void DifItemReader::ReadCountTopic(std::string_view name, int& count) {
  std::string_view topic;
  ReadString(topic);
  const bool named = EqualsIgnoringCase(topic, name);
  double ignored = 0;
  double number = 0;
  ReadPair(ignored, number);
  if (named) {
    if (number >= 0 && number <= std::numeric_limits<int16_t>::max()) {
      count = static_cast<int>(number);
    } else {
      Fail(file_error::kTypeMismatch);
    }
  }
  ReadString(topic);
}

DifItemReader::Header DifItemReader::ReadHeader() {
  Header header;
  int unused = 0;
  ReadCountTopic("TABLE", unused);
  ReadCountTopic("VECTORS", header.vectors);
  ReadCountTopic("TUPLES", header.tuples);
  std::string_view topic;
  if (!ReadString(topic) || !EqualsIgnoringCase(topic, "DATA")) return header;
  header.hasData = true;
  double ignored = 0;
  ReadPair(ignored, ignored);
  ReadString(topic);
  return header;
}

bool DifItemReader::Next(Item& item) {
  double type = 0;
  double number = 0;
  if (!ReadPair(type, number)) return false;
  // Taken before the string is read, so that it is the line of the pair.
  item.line = lines_;
  std::string_view text;
  ReadString(text);
  item.text = text;
  item.number = number;
  if (type == -1) {
    item.kind = Kind::Special;
  } else if (type == 1) {
    item.kind = Kind::Text;
  } else if (type == 0) {
    item.kind = Kind::Number;
  } else {
    item.kind = Kind::Other;
  }
  return true;
}

}  // namespace corvane
