#include "core/sheet/sheet_file_reader.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/files/file_error.h"
#include "core/formats/csv_matrix_format.h"
#include "core/formats/dif_item_reader.h"
#include "core/formats/print_fields.h"
#include "core/formats/text_encoding.h"
#include "core/formats/text_lines.h"
#include "core/formats/text_matrix_line.h"
#include "core/formats/wide_refusal.h"
#include "core/formats/wk1_record_reader.h"
#include "core/formats/xlsx_matrix_format.h"
#include "core/sheet/sheet_wide_target.h"
#include "core/values/general_number.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

// Rows and columns count on no further than a file's own numbering reaches.
constexpr int kLastPosition = std::numeric_limits<int16_t>::max();

int Step(int position) { return std::min(position + 1, kLastPosition); }

}  // namespace

bool SheetFileReader::Read(InputFileType type, const std::string& name, std::string_view bytes) {
  fileRow_ = 0;
  fileColumn_ = offset_;
  filler_.Expect(bytes.size());
  ByteReader reader(bytes);
  bool ok = true;
  switch (type) {
    case InputFileType::Text:
      ok = ReadText(reader);
      break;
    case InputFileType::Dif:
      ok = ReadDif(reader, name);
      break;
    case InputFileType::Print:
      ok = ReadPrint(reader);
      break;
    case InputFileType::Wk1:
      ok = ReadWk1(reader, name);
      break;
    case InputFileType::Csv:
    case InputFileType::Xlsx:
      ok = ReadWide(type, reader, name);
      break;
    case InputFileType::Other:
      return true;
  }
  highestRow_ = std::max(highestRow_, fileRow_);
  offset_ = fileColumn_;
  first_ = false;
  bytesBefore_ += bytes.size();
  return ok;
}

bool SheetFileReader::FailToLoad(InputFileType type, int errorCode) {
  switch (type) {
    case InputFileType::Text:
      return ReadError(errorCode, " 1");
    case InputFileType::Dif:
      return ReadError(errorCode, " 2");
    case InputFileType::Print:
      return ReadError(errorCode, " 3");
    default:
      return ReadError(errorCode, "");
  }
}

void SheetFileReader::SetOutputs(bool text, bool dif, bool wk1, bool csv, bool xlsx) {
  OutputOptions& options = context_.state.outputOptions;
  options.text = text;
  options.dif = dif;
  options.print = wk1;
  options.csv = csv;
  options.xlsx = xlsx;
}

void SheetFileReader::See(int row, int column) {
  fileRow_ = std::max(fileRow_, row);
  fileColumn_ = std::max(fileColumn_, column);
}

// Text from a file is UTF-8 when it is, else Windows-1252; UTF-8 goes in as it stands.
void SheetFileReader::PlaceFileText(int row, int column, std::string_view bytes) {
  if (IsValidUtf8(bytes)) {
    filler_.Place(row, column, bytes);
  } else {
    filler_.Place(row, column, Windows1252ToUtf8(bytes));
  }
}

bool SheetFileReader::ReadError(int code, const char* suffix) {
  context_.messages.Show({FileErrorText(code), context_.state.errorTitle + suffix,
                          MessageIcon::Error, MessageButtons::Ok});
  return false;
}

bool SheetFileReader::RefuseWk1(const std::string& name) {
  context_.Show("File: " + TrimTrailingBlanks(name) + " is not a Lotus v. 1.0 or 2.2 file.",
                MessageIcon::Warning);
  return false;
}

// "row,column,text" lines; the text stays text, numbers included. A line
// that is not blank and lacks the two positions is a read error, reported
// once the whole file has been read.
bool SheetFileReader::ReadText(ByteReader& bytes) {
  SetOutputs(true, false, false);
  SkipUtf8Bom(bytes);
  SizeForText(bytes);
  int error = 0;
  std::string_view line;
  TextMatrixLine parsed;
  while (bytes.ReadLine(line)) {
    if (ParseTextMatrixLine(line, parsed)) {
      if (parsed.row >= 0 && parsed.column >= 0) {
        const int column = parsed.column + offset_;
        See(parsed.row, column);
        if (first_ || parsed.column >= 1) {
          PlaceFileText(parsed.row + 1, column + 1, TrimmedView(parsed.content));
        }
      }
    } else if (error == 0 && line.find_first_not_of(" \t") != std::string_view::npos) {
      error = file_error::kTypeMismatch;
    }
    Report(bytes.position());
  }
  return error == 0 || ReadError(error, " 1");
}

// The cells that a text file places, found before any is placed, size the
// grid once: a file written column by column would otherwise regrow it at
// every doubling, and a large sheet would hold two grids while it does.
void SheetFileReader::SizeForText(ByteReader bytes) {
  const int limit = filler_.limit();
  int rows = 0;
  int columns = 0;
  std::string_view line;
  TextMatrixLine parsed;
  while (bytes.ReadLine(line)) {
    if (!ParseTextMatrixLine(line, parsed) || parsed.row < 0 || parsed.column < 0) continue;
    const int column = parsed.column + offset_;
    const bool placed = first_ || parsed.column >= 1;
    if (!placed || parsed.row > limit || column > limit) continue;
    rows = std::max(rows, parsed.row);
    columns = std::max(columns, column);
  }
  filler_.GrowTo(rows, columns);
}

// The header sizes the grid at once; tuples then fill grid rows from 1,
// numbers shown in their signed form. The size is the header's, or what the
// data reached when a header understates it.
bool SheetFileReader::ReadDif(ByteReader& bytes, const std::string& name) {
  SetOutputs(false, true, false);
  SkipUtf8Bom(bytes);
  DifItemReader items(bytes);
  const DifItemReader::Header header = items.ReadHeader();
  filler_.GrowTo(header.tuples - 1, header.vectors + offset_ - 1);
  if (!header.hasData) {
    context_.messages.Show({"File: " + TrimTrailingBlanks(name) + " is not a valid DIF file.",
                            "Corvane - File Error 1", MessageIcon::Warning, MessageButtons::Ok});
    failureSized_ = true;
    failureRows_ = header.tuples;
    failureColumns_ = header.vectors + offset_;
    return false;
  }
  int row = 0;
  int column = offset_;
  const auto place = [&](std::string_view text) {
    column = Step(column);
    if (row < 1 || (!first_ && column == offset_ + 1)) return;
    See(row - 1, column - 1);
    filler_.Place(row, column, text);
  };
  bool ended = false;
  DifItemReader::Item item;
  while (!ended && items.Next(item)) {
    switch (item.kind) {
      case DifItemReader::Kind::Special:
        if (item.text == "BOT") {
          row = Step(row);
          column = offset_;
        }
        ended = item.text == "EOD";
        break;
      case DifItemReader::Kind::Text:
        place(DecodeFileText(item.text));
        break;
      case DifItemReader::Kind::Number:
        place(SignedNumber(item.number));
        break;
      case DifItemReader::Kind::Other:
        break;
    }
    Report(items.position());
  }
  if (ended) See(header.tuples - 1, header.vectors + offset_ - 1);
  const int error = items.error() != 0 ? items.error() : ended ? 0 : file_error::kInputPastEnd;
  return error == 0 || ReadError(error, " 2");
}

// One grid row a line, from grid row 1 (the column labels); field f goes to
// grid column f + offset + 1, field 0 being the row label.
bool SheetFileReader::ReadPrint(ByteReader& bytes) {
  SetOutputs(false, false, true);
  SkipUtf8Bom(bytes);
  // A line's fields stop two columns short of the limit, offset included.
  const int lastColumn = filler_.limit() - 2;
  std::vector<std::string_view> fields;
  std::string_view line;
  int row = 0;
  while (bytes.ReadLine(line)) {
    row = Step(row);
    SplitPrintFields(line, fields);
    for (size_t f = first_ ? 0 : 1; f < fields.size(); ++f) {
      const int column = static_cast<int>(f) + offset_;
      if (column > lastColumn) break;
      fileColumn_ = std::max(fileColumn_, column);
      if (fields[f].empty()) continue;
      See(row - 1, column);
      PlaceFileText(row, column + 1, fields[f]);
    }
    Report(bytes.position());
  }
  return true;
}

// Records up to the end record. Numbers go where they stand (a later file's
// column A, its row codes, left out); labels of column A go to the row
// label column and labels of row 1 to the column labels.
bool SheetFileReader::ReadWk1(ByteReader& bytes, const std::string& name) {
  SetOutputs(false, false, true);
  Wk1RecordReader records(bytes);
  Wk1Record record;
  const auto place = [&](const std::string& text) {
    if (record.row < 0 || record.column < 0) return;
    See(record.row, record.column + offset_);
    if (record.column == 0 && !first_) return;
    filler_.Place(record.row + 1, record.column + offset_ + 1, text);
  };
  const auto label = [&](const std::string& text) {
    if (record.row < 0 || record.column < 0) return;
    See(record.row, record.column + offset_);
    if (record.column == 0) {
      filler_.Place(record.row + 1, 1, text);
    } else if (record.row == 0) {
      filler_.Place(1, record.column + offset_ + 1, text);
    }
  };
  for (bool started = false;; started = true) {
    if (records.Next(record) != Wk1RecordReader::Outcome::Read) return RefuseWk1(name);
    Report(records.position());
    // A worksheet opens with its start record, of a version that this reader knows.
    if ((!started || record.kind == Wk1Record::Kind::Start) &&
        (record.kind != Wk1Record::Kind::Start || !IsAcceptedWk1Version(record.version))) {
      return RefuseWk1(name);
    }
    switch (record.kind) {
      case Wk1Record::Kind::End:
        return true;
      case Wk1Record::Kind::ColumnWidth:
        context_.state.numberFormat.width = record.width;
        break;
      case Wk1Record::Kind::Integer:
        place(SignedNumber(record.value));
        break;
      case Wk1Record::Kind::Number:
      case Wk1Record::Kind::Formula:
        place(GeneralNumber(record.value));
        break;
      case Wk1Record::Kind::Label:
        label(TrimBlanks(record.text));
        break;
      default:
        break;
    }
  }
}

// A CSV or XLSX table in the layout the user set (or found in the file):
// labels joined with "/", numbers in full. A data cell without a number
// refuses the file, naming it and the cell; the cells before it stay.
bool SheetFileReader::ReadWide(InputFileType type, ByteReader& bytes, const std::string& name) {
  const bool csv = type == InputFileType::Csv;
  SetOutputs(false, false, false, csv, !csv);
  SheetWideTarget target(filler_, offset_, first_);
  const ReadProgress progress = [this](size_t position) { Report(position); };
  const WideTableLayout& layout = context_.state.tableLayout;
  const FormatReadResult result =
      csv ? ReadCsvMatrix(bytes, target, progress, layout)
          : ReadXlsxMatrix(bytes, target, progress, layout, filler_.limit());
  See(target.highestRow(), target.highestColumn());
  if (result.status == FormatReadResult::Status::Ok) return true;
  context_.Show(WideRefusalSentence(result) + RefusalWhereabouts(name, result.place),
                MessageIcon::Warning);
  return false;
}

}  // namespace corvane
