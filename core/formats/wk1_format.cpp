#include "core/formats/wk1_format.h"

#include <string_view>

#include "core/files/file_error.h"
#include "core/formats/text_encoding.h"

namespace corvane {
namespace {

enum RecordType : int {
  kBof = 0,
  kEof = 1,
  kBlank = 12,
  kInteger = 13,
  kNumber = 14,
  kLabel = 15,
  kFormula = 16,
};

constexpr int kRowLabelWidth = 20;

bool IsAcceptedVersion(int16_t version) { return version >= 1028 && version <= 1030; }

FormatReadResult Failure(FormatReadResult::Status status, int code = 0) { return {status, code}; }

// One record's body; its reads never leave the record.
struct Record {
  int type = 0;
  ByteReader body{std::string_view()};
};

// The position and content of a cell record, as far as the reader uses them.
class CellReader {
 public:
  CellReader(CellStore& cells, int& row, int& column) : cells_(cells), row_(row), column_(column) {}

  // False when the body is too short for the record's fields.
  bool Read(Record& record) {
    switch (record.type) {
      case kBlank:
        return ReadPosition(record.body, nullptr, nullptr);
      case kInteger: {
        int16_t value = 0;
        if (!ReadPosition(record.body, &row_, &column_) || !record.body.ReadInt16(value)) {
          return false;
        }
        cells_.Value(row_, column_, value);
        return true;
      }
      case kNumber:
        return ReadNumber(record.body, false);
      case kFormula:
        return ReadNumber(record.body, true);
      case kLabel:
        return ReadLabel(record.body);
      default:
        return true;
    }
  }

 private:
  static bool ReadPosition(ByteReader& body, int* row, int* column) {
    uint8_t format = 0;
    int16_t c = 0;
    int16_t r = 0;
    if (!body.ReadByte(format) || !body.ReadInt16(c) || !body.ReadInt16(r)) return false;
    if (row != nullptr) *row = r;
    if (column != nullptr) *column = c;
    return true;
  }

  bool ReadNumber(ByteReader& body, bool formula) {
    double value = 0;
    int16_t formulaLength = 0;
    if (!ReadPosition(body, &row_, &column_) || !body.ReadDouble(value)) return false;
    // The formula itself is skipped with the rest of the record.
    if (formula && !body.ReadInt16(formulaLength)) return false;
    cells_.Value(row_, column_, value);
    return true;
  }

  bool ReadLabel(ByteReader& body) {
    std::string_view text;
    if (!ReadPosition(body, &row_, &column_) || body.size() < 6) return false;
    body.ReadBytes(body.size() - 6, text);  // the prefix and the text; a zero byte follows
    if (!text.empty()) text.remove_prefix(1);
    text = text.substr(0, text.find('\0'));
    cells_.Label(row_, column_, Windows1252ToUtf8(text));
    return true;
  }

  CellStore& cells_;
  int& row_;
  int& column_;
};

// Reads the next record; false when the bytes end before it is whole.
bool ReadRecord(ByteReader& bytes, Record& record) {
  int16_t type = 0;
  int16_t length = 0;
  std::string_view body;
  if (!bytes.ReadInt16(type) || !bytes.ReadInt16(length)) return false;
  // Lengths above 32767 occur only as the unsigned reading of the field.
  if (!bytes.ReadBytes(static_cast<uint16_t>(length), body)) return false;
  record.type = type;
  record.body = ByteReader(body);
  return true;
}

bool HasAcceptedVersion(Record& record) {
  int16_t version = 0;
  return record.body.ReadInt16(version) && IsAcceptedVersion(version);
}

}  // namespace

FormatReadResult ReadWk1Matrix(ByteReader& bytes, CellStore& cells, const ReadProgress& progress) {
  Record record;
  if (!ReadRecord(bytes, record) || record.type != kBof || !HasAcceptedVersion(record)) {
    return Failure(FormatReadResult::Status::NotThisFormat);
  }
  if (progress) progress(bytes.position());
  int row = 0;
  int column = 0;
  CellReader cellReader(cells, row, column);
  while (record.type != kEof) {
    if (!ReadRecord(bytes, record)) {
      return Failure(FormatReadResult::Status::InputError, file_error::kInputPastEnd);
    }
    if (record.type == kBof && !HasAcceptedVersion(record)) {
      return Failure(FormatReadResult::Status::NotThisFormat);
    }
    if (!cellReader.Read(record)) {
      return Failure(FormatReadResult::Status::InputError, file_error::kTypeMismatch);
    }
    cells.See(row, column);
    if (progress) progress(bytes.position());
  }
  return {};
}

void WriteWk1Matrix(OutputFile& file, const LabeledMatrix& matrix, int firstColumn, int lastColumn,
                    const NumberFormat& format,
                    const std::function<void(int column)>& afterColumn) {
  Wk1RecordWriter writer(file);
  writer.Bof(kWk1MatrixVersion);
  for (int r = 1; r <= matrix.rows(); ++r) {
    writer.Label(r, 0, '\'', kWk1DefaultFormat, matrix.rowLabel(r));
    if (r == 1) writer.ColumnWidth(0, kRowLabelWidth);
  }
  const uint8_t cellFormat = Wk1FormatByte(format);
  for (int c = firstColumn; c <= lastColumn; ++c) {
    const int v = c - firstColumn + 1;
    writer.Label(0, v, '^', kWk1DefaultFormat, matrix.columnLabel(c));
    writer.ColumnWidth(v, format.width);
    for (int r = 1; r <= matrix.rows(); ++r) {
      const double value = matrix.at(r, c);
      if (value != 0) writer.Number(r, v, cellFormat, value);
    }
    if (afterColumn) afterColumn(c);
  }
  writer.Eof();
}

}  // namespace corvane
