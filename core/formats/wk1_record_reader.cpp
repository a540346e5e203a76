/*
 * Splits a worksheet file into records and decodes the fields of those the program uses. Next
 * reads a four-byte header, takes the stated number of bytes as the body and hands them to
 * ReadBody, which picks the decoder by kind. A caller may reuse one Wk1Record, but fields that the
 * current kind does not set keep their earlier values, so kind has to be checked first.
 */
#include "core/formats/wk1_record_reader.h"

#include <cstdint>
#include <string_view>

#include "core/formats/text_encoding.h"

namespace corvane {
namespace {

using Kind = Wk1Record::Kind;

Kind KindOf(int type) {
  switch (type) {
    case 0:
      return Kind::Start;
    case 1:
      return Kind::End;
    case 8:
      return Kind::ColumnWidth;
    case 12:
      return Kind::Blank;
    case 13:
      return Kind::Integer;
    case 14:
      return Kind::Number;
    case 15:
      return Kind::Label;
    case 16:
      return Kind::Formula;
    default:
      // An unknown type is no error: its body is passed over.
      return Kind::Other;
  }
}

bool ReadCellPosition(ByteReader& body, Wk1Record& record) {
  uint8_t format = 0;
  int16_t column = 0;
  int16_t row = 0;
  // Five bytes in file order: format, column, then row. The format is read only to get past it.
  if (!body.ReadByte(format) || !body.ReadInt16(column) || !body.ReadInt16(row)) return false;
  record.column = column;
  record.row = row;
  return true;
}

bool ReadInteger(ByteReader& body, Wk1Record& record) {
  int16_t value = 0;
  if (!ReadCellPosition(body, record) || !body.ReadInt16(value)) return false;
  record.value = value;
  return true;
}

// The formula that may follow the value is passed over with the rest of the record.
bool ReadNumber(ByteReader& body, Wk1Record& record) {
  int16_t formulaLength = 0;
  if (!ReadCellPosition(body, record) || !body.ReadDouble(record.value)) return false;
  // A formula needs at least 15 bytes: 13 as for a number, and 2 for the formula length, whose
  // value is not used.
  return record.kind != Kind::Formula || body.ReadInt16(formulaLength);
}

bool ReadLabel(ByteReader& body, Wk1Record& record) {
  std::string_view text;
  // The prefix and the text fill the record but for its closing zero byte.
  if (!ReadCellPosition(body, record) || body.size() < 6) return false;
  // The 6 are the position's five bytes and the closing zero; the check above keeps the unsigned
  // subtraction from wrapping. A 10-byte body leaves 4 bytes here: the prefix and three
  // characters.
  body.ReadBytes(body.size() - 6, text);
  if (!text.empty()) text.remove_prefix(1);
  record.text = Windows1252ToUtf8(text.substr(0, text.find('\0')));
  return true;
}

bool ReadBody(ByteReader& body, Wk1Record& record) {
  switch (record.kind) {
    case Kind::Start: {
      int16_t version = 0;
      if (!body.ReadInt16(version)) return false;
      record.version = version;
      return true;
    }
    case Kind::ColumnWidth: {
      int16_t column = 0;
      uint8_t width = 0;
      if (!body.ReadInt16(column) || !body.ReadByte(width)) return false;
      record.column = column;
      record.width = width;
      return true;
    }
    case Kind::Blank:
      return ReadCellPosition(body, record);
    case Kind::Integer:
      return ReadInteger(body, record);
    case Kind::Number:
    case Kind::Formula:
      return ReadNumber(body, record);
    case Kind::Label:
      return ReadLabel(body, record);
    case Kind::End:
    case Kind::Other:
      return true;
  }
  return true;
}

}  // namespace

bool IsAcceptedWk1Version(int version) { return version >= 1028 && version <= 1030; }

Wk1RecordReader::Outcome Wk1RecordReader::Next(Wk1Record& record) {
  int16_t type = 0;
  // A length of 40000 arrives here as -25536, and the cast below restores it.
  int16_t length = 0;
  std::string_view body;
  if (!bytes_.ReadInt16(type) || !bytes_.ReadInt16(length)) return Outcome::Truncated;
  // The length is the unsigned reading of its two bytes.
  if (!bytes_.ReadBytes(static_cast<uint16_t>(length), body)) return Outcome::Truncated;
  record.kind = KindOf(type);
  // A reader of its own confines the field reads to this body. bytes_ already stands at the next
  // record, even when the outcome is Malformed.
  ByteReader bodyReader(body);
  return ReadBody(bodyReader, record) ? Outcome::Read : Outcome::Malformed;
}

}  // namespace corvane
