/*
 * Converts between worksheet records and a labelled matrix. The reader takes one record at a time
 * from Wk1RecordReader, and Store passes its content to the CellStore while row and column carry
 * the current position from record to record. The writer goes the other way through
 * Wk1RecordWriter, row labels first and then column by column.
 */
#include "core/formats/wk1_format.h"

#include <string_view>

#include "core/files/file_error.h"
#include "core/formats/read_place.h"
#include "core/formats/wk1_record_reader.h"

namespace corvane {
namespace {

using Kind = Wk1Record::Kind;
using Status = FormatReadResult::Status;

constexpr int kRowLabelWidth = 20;

bool IsAcceptedStart(const Wk1Record& record) {
  return record.kind == Kind::Start && IsAcceptedWk1Version(record.version);
}

// Cell records move the current position; values and labels are stored by
// it. False for a number that is not finite, which is not stored.
bool Store(const Wk1Record& record, CellStore& cells, int& row, int& column) {
  switch (record.kind) {
    case Kind::Integer:
    case Kind::Number:
    case Kind::Formula:
      // The position is set before the value is tried, so that the caller can name the place of a
      // number that was refused.
      row = record.row;
      column = record.column;
      return cells.Value(row, column, record.value);
    case Kind::Label:
      row = record.row;
      column = record.column;
      cells.Label(row, column, record.text);
      return true;
    default:  // a blank cell leaves the position where it was
      return true;
  }
}

}  // namespace

FormatReadResult ReadWk1Matrix(ByteReader& bytes, CellStore& cells, const ReadProgress& progress) {
  Wk1RecordReader records(bytes);
  Wk1Record record;
  // Bytes that end within the first record also count as another format, not as a truncated file.
  if (records.Next(record) != Wk1RecordReader::Outcome::Read || !IsAcceptedStart(record)) {
    return {Status::NotThisFormat, 0, RecordPlace(0)};
  }
  if (progress) progress(records.position());
  int row = 0;
  int column = 0;
  while (record.kind != Kind::End) {
    // Taken before Next moves on, so that an error names the start of the record it concerns.
    const size_t start = records.position();
    switch (records.Next(record)) {
      case Wk1RecordReader::Outcome::Truncated:
        return {Status::InputError, file_error::kInputPastEnd, RecordPlace(start)};
      case Wk1RecordReader::Outcome::Malformed:
        return {Status::InputError, file_error::kTypeMismatch, RecordPlace(start)};
      case Wk1RecordReader::Outcome::Read:
        break;
    }
    if (record.kind == Kind::Start && !IsAcceptedStart(record)) {
      return {Status::NotThisFormat, 0, RecordPlace(start)};
    }
    if (!Store(record, cells, row, column)) {
      return {Status::NotFinite, 0, CellPlace(row, column)};
    }
    // Runs for each record after the first, the end record included; one that is no value or label
    // counts the last position again, which is (0, 0) before any cell.
    cells.See(row, column);
    if (progress) progress(records.position());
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
    // Written once, along with the first row label, so a matrix without rows gets no width for
    // this column.
    if (r == 1) writer.ColumnWidth(0, kRowLabelWidth);
  }
  const uint8_t cellFormat = Wk1FormatByte(format);
  for (int c = firstColumn; c <= lastColumn; ++c) {
    // File columns start at 1 whichever part of the matrix is written: matrix columns 5 to 7 go to
    // 1 to 3.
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
