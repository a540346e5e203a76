#include "core/formats/wk1_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/files/file_error.h"
#include "core/formats/wk1_record_reader.h"
#include "core/values/label_text.h"
#include "tests/core/formats/read_bytes.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::IsUntouched;
using testing::ReadBytes;
using testing::ReadOutcome;
using Status = FormatReadResult::Status;

ReadOutcome ReadWk1(std::string_view bytes, LabeledMatrix& matrix, int offset = 0) {
  return ReadBytes(ReadWk1Matrix, bytes, matrix, offset);
}

std::string Hex(std::string_view hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 3) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

// Little-endian pieces for hand-made records.
std::string I16(int value) {
  const auto bits = static_cast<uint16_t>(value);
  return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}
std::string F64(double value) {
  std::string bytes(8, '\0');
  std::memcpy(bytes.data(), &value, 8);  // the test machines are little-endian
  return bytes;
}
std::string Record(int type, const std::string& body) {
  return I16(type) + I16(static_cast<int>(body.size())) + body;
}
std::string Cell(int row, int column) { return std::string(1, '\x7F') + I16(column) + I16(row); }
std::string Bof(int version = 1028) { return Record(0, I16(version)); }
std::string Eof() { return Record(1, ""); }
std::string Label(int row, int column, const std::string& prefixed) {
  return Record(15, Cell(row, column) + prefixed + '\0');
}
std::string Number(int row, int column, double value) {
  return Record(14, Cell(row, column) + F64(value));
}

template <typename Write>
std::string WriteToBytes(Write write) {
  testing::TempFolder folder;
  const std::string path = folder.File("out.wk1");
  OutputFile file;
  EXPECT_EQ(file.Open(path), 0);
  write(file);
  EXPECT_EQ(file.Commit(), 0);
  return testing::ReadFileBytes(path);
}

TEST(Wk1RecordWriter, WritesTheWorkedExampleByteForByte) {
  NumberFormat f2;
  f2.Set("F2", 12);
  const std::string bytes = WriteToBytes([&f2](OutputFile& file) {
    Wk1RecordWriter writer(file);
    writer.Label(0, 1, '^', kWk1DefaultFormat, "Food");
    writer.Number(3, 1, Wk1FormatByte(f2), 2.5);
  });
  EXPECT_EQ(bytes, Hex("0F 00 0B 00 7F 01 00 00 00 5E 46 6F 6F 64 00 "
                       "0E 00 0D 00 02 01 00 03 00 00 00 00 00 00 00 04 40 "));
}

TEST(Wk1RecordWriter, FormatByteFollowsTheNumberFormatCode) {
  const std::pair<std::string, int> cases[] = {
      {"F2", 2}, {"F0", 0}, {"C2", 34}, {"P1", 49}, {"", 127}, {"X3", 127},
  };
  for (const auto& [code, byte] : cases) {
    NumberFormat format;
    format.Set(code, 12);
    EXPECT_EQ(Wk1FormatByte(format), byte) << code;
  }
}

TEST(Wk1RecordWriter, LabelsAreTrimmedConvertedAndCut) {
  const std::string bytes = WriteToBytes([](OutputFile& file) {
    Wk1RecordWriter writer(file);
    writer.Label(1, 0, '\'', kWk1DefaultFormat, "  Gêneros × €  ");
    writer.Label(2, 0, '\'', kWk1DefaultFormat, std::string(300, 'x'));
    writer.ColumnWidth(3, 400);
  });
  EXPECT_EQ(bytes, Label(1, 0, "'G\xEAneros \xD7 \x80") + Label(2, 0, "'" + std::string(240, 'x')) +
                       Record(8, I16(3) + "\xFF"));
}

TEST(Wk1MatrixWriter, WritesLabelsWidthsAndNonZeroNumbers) {
  LabeledMatrix matrix(2, 3);
  matrix.setRowLabel(1, "A");
  matrix.setRowLabel(2, "Z");
  matrix.setColumnLabel(2, "B");
  matrix.setColumnLabel(3, "C");
  matrix.at(1, 2) = 2.5;
  NumberFormat format;
  format.Set("F2", 9);
  std::vector<int> columnsDone;
  const std::string bytes = WriteToBytes([&](OutputFile& file) {
    WriteWk1Matrix(file, matrix, 2, 3, format, [&columnsDone](int c) { columnsDone.push_back(c); });
  });
  EXPECT_EQ(bytes, Hex("00 00 02 00 04 04 "                    // BOF 1028
                       "0F 00 08 00 7F 00 00 01 00 27 41 00 "  // 'A at row 1, column A
                       "08 00 03 00 00 00 14 "                 // column A 20 wide
                       "0F 00 08 00 7F 00 00 02 00 27 5A 00 "  // 'Z at row 2
                       "0F 00 08 00 7F 01 00 00 00 5E 42 00 "  // ^B at row 0, column 1
                       "08 00 03 00 01 00 09 "                 // column 1 9 wide
                       "0E 00 0D 00 02 01 00 01 00 00 00 00 00 00 00 04 40 "  // 2.5 at (1, 1)
                       "0F 00 08 00 7F 02 00 00 00 5E 43 00 "                 // ^C, all zeros
                       "08 00 03 00 02 00 09 "                                //
                       "01 00 00 00 "));                                      // EOF
  EXPECT_EQ(columnsDone, (std::vector<int>{2, 3}));
}

TEST(Wk1MatrixWriter, FilesOfWorksheetWidthReadBackSideBySide) {
  constexpr int kRows = 3;
  constexpr int kColumns = 600;
  LabeledMatrix original(kRows, kColumns);
  for (int r = 1; r <= kRows; ++r) original.setRowLabel(r, "Gêneros " + std::to_string(r));
  for (int c = 1; c <= kColumns; ++c) {
    original.setColumnLabel(c, "C" + std::to_string(c));
    for (int r = 1; r <= kRows; ++r) original.at(r, c) = c % 7 == 0 ? 0 : r * 1000.0 / c;
  }
  NumberFormat format;
  LabeledMatrix back(kRows, kColumns);
  int offset = 0;
  for (const auto& [first, last] : {std::pair{1, 254}, std::pair{255, 508}, std::pair{509, 600}}) {
    const std::string bytes = WriteToBytes([&, first = first, last = last](OutputFile& file) {
      WriteWk1Matrix(file, original, first, last, format, {});
    });
    const ReadOutcome outcome = ReadWk1(bytes, back, offset);
    ASSERT_EQ(outcome.status, Status::Ok);
    EXPECT_EQ(outcome.highestRow, kRows);
    EXPECT_EQ(outcome.highestColumn, last - first + 1);
    offset += outcome.highestColumn;
  }
  EXPECT_EQ(offset, kColumns);
  for (int r = 1; r <= kRows; ++r) {
    EXPECT_EQ(back.rowLabel(r), original.rowLabel(r));
    for (int c = 1; c <= kColumns; ++c) EXPECT_EQ(back.at(r, c), original.at(r, c));
  }
  for (int c = 1; c <= kColumns; ++c) EXPECT_EQ(back.columnLabel(c), original.columnLabel(c));
}

TEST(Wk1RecordReader, GivesTheFieldsOfTheWrittenRecords) {
  using Kind = Wk1Record::Kind;
  const std::string bytes = WriteToBytes([](OutputFile& file) {
    Wk1RecordWriter writer(file);
    writer.Bof(kWk1SheetVersion);
    writer.ColumnWidth(4, 17);
    writer.Label(2, 3, '^', kWk1DefaultFormat, "Café");
    writer.Number(5, 6, 2, -1.25);
    writer.Eof();
  });
  ByteReader byteReader(bytes);
  Wk1RecordReader reader(byteReader);
  Wk1Record record;
  const auto next = [&reader, &record](Kind kind) {
    EXPECT_EQ(reader.Next(record), Wk1RecordReader::Outcome::Read);
    EXPECT_EQ(record.kind, kind);
  };
  next(Kind::Start);
  EXPECT_EQ(record.version, 1030);
  next(Kind::ColumnWidth);
  EXPECT_EQ(record.column, 4);
  EXPECT_EQ(record.width, 17);
  next(Kind::Label);
  EXPECT_EQ(record.row, 2);
  EXPECT_EQ(record.column, 3);
  EXPECT_EQ(record.text, "Café");
  next(Kind::Number);
  EXPECT_EQ(record.row, 5);
  EXPECT_EQ(record.column, 6);
  EXPECT_EQ(record.value, -1.25);
  next(Kind::End);
  EXPECT_EQ(reader.Next(record), Wk1RecordReader::Outcome::Truncated);
}

TEST(Wk1Reader, ReadsEachCellRecordByItsPosition) {
  LabeledMatrix matrix(4, 4);
  matrix.setColumnLabel(2, "Kept");
  const std::string file =
      Bof(1030) + Record(13, Cell(2, 3) + I16(7)) + Record(13, Cell(4, 1) + I16(-3)) +
      Record(16, Cell(3, 1) + F64(6.25) + I16(3) + "abc") +  // a formula's value
      Record(16, Cell(3, 2) + F64(1.5) + I16(0)) +           // one of no bytes
      Number(1, 0, 55) +                                     // a row code in column A
      Label(1, 1, "\"Right") + Label(0, 1, "\"Right") + Label(0, 3, "\\Repeat") +
      Label(0, 4, "^  Centred  ") + Label(2, 0, "'Agri\xE9") + Label(0, 0, "'Corner") +
      Record(8, I16(2) + "\x30") + Record(12, Cell(1, 4).substr(0, 5)) + Record(99, "zz") + Eof();
  const ReadOutcome outcome = ReadWk1(file, matrix);
  EXPECT_EQ(outcome.status, Status::Ok);
  EXPECT_EQ(matrix.at(2, 3), 7.0);
  EXPECT_EQ(matrix.at(4, 1), -3.0);
  EXPECT_EQ(matrix.at(3, 1), 6.25);
  EXPECT_EQ(matrix.at(3, 2), 1.5);
  EXPECT_EQ(matrix.at(1, 0), 0);
  EXPECT_EQ(matrix.rowLabel(1), FixedLabel("55"));  // the row code names its row
  EXPECT_EQ(matrix.at(1, 1), 0);                    // a label in a data position
  EXPECT_EQ(matrix.columnLabel(1), FixedLabel("Right"));
  EXPECT_EQ(matrix.columnLabel(2), FixedLabel("Kept"));
  EXPECT_EQ(matrix.columnLabel(3), FixedLabel("Repeat"));
  EXPECT_EQ(matrix.columnLabel(4), FixedLabel("Centred"));
  EXPECT_EQ(matrix.rowLabel(2), FixedLabel("Agrié"));
  EXPECT_EQ(matrix.rowLabel(0), FixedLabel(""));
  EXPECT_EQ(matrix.columnLabel(0), FixedLabel(""));
  EXPECT_EQ(outcome.highestRow, 4);
  EXPECT_EQ(outcome.highestColumn, 4);
  EXPECT_EQ(outcome.positions.size(), 16u);  // one report per record
  EXPECT_EQ(outcome.positions.back(), file.size());
}

TEST(Wk1Reader, BlankAndOtherRecordsLeaveThePositionWhereItWas) {
  LabeledMatrix matrix(9, 9);
  const ReadOutcome outcome =
      ReadWk1(Bof() + Number(2, 2, 1) + Record(12, Cell(9, 9).substr(0, 5)) + Eof(), matrix);
  EXPECT_EQ(outcome.highestRow, 2);
  EXPECT_EQ(outcome.highestColumn, 2);
}

TEST(Wk1Reader, IgnoresNegativePositionsAndCountsOnesBeyondTheSize) {
  LabeledMatrix matrix(3, 3);
  const ReadOutcome outcome =
      ReadWk1(Bof() + Number(-1, 2, 5) + Number(2, -32768, 5) + Label(0, -2, "'x") +
                  Number(32767, 1, 5) + Label(0, 20, "'Far") + Eof(),
              matrix);
  EXPECT_EQ(outcome.status, Status::Ok);
  EXPECT_TRUE(IsUntouched(matrix));
  EXPECT_EQ(outcome.highestRow, 32767);
  EXPECT_EQ(outcome.highestColumn, 20);
}

TEST(Wk1Reader, RefusesFilesThatDoNotStartWithAnAcceptedVersion) {
  const std::string files[] = {
      "",
      "\x00",
      Bof(1031) + Eof(),
      Bof(1027) + Eof(),
      Record(0, "\x04") + Eof(),  // a start record too short for its version
      Number(1, 1, 2) + Eof(),
      "Hello, world",
      Bof() + Number(1, 1, 2) + Bof(0x0600) + Eof(),
  };
  for (const std::string& file : files) {
    LabeledMatrix matrix(2, 2);
    EXPECT_EQ(ReadWk1(file, matrix).status, Status::NotThisFormat);
  }
  for (int version : {1028, 1029, 1030}) {
    LabeledMatrix matrix(2, 2);
    EXPECT_EQ(ReadWk1(Bof(version) + Eof(), matrix).status, Status::Ok) << version;
  }
}

TEST(Wk1Reader, FilesCutShortAreInputErrors) {
  const std::string whole = Bof() + Label(0, 1, "^Food") + Number(1, 1, 2.5) + Eof();
  struct Case {
    std::string bytes;
    int code;
    std::string place;  // the record that could not be read
  };
  const Case cases[] = {
      {Bof() + Label(0, 1, "^Food"), file_error::kInputPastEnd, "record at byte 21"},  // no end
      {whole.substr(0, whole.size() - 6), file_error::kInputPastEnd, "record at byte 21"},
      {whole.substr(0, 8), file_error::kInputPastEnd, "record at byte 6"},
      {Bof() + I16(14) + I16(-1) + "abc", file_error::kInputPastEnd, "record at byte 6"},
      {Bof() + Record(14, Cell(1, 1) + "abc") + Eof(), file_error::kTypeMismatch,
       "record at byte 6"},
      {Bof() + Record(15, Cell(1, 1)) + Eof(), file_error::kTypeMismatch, "record at byte 6"},
      {Bof() + Record(16, Cell(1, 1) + F64(1)) + Eof(), file_error::kTypeMismatch,
       "record at byte 6"},
      {Bof() + Record(13, Cell(1, 1)) + Eof(), file_error::kTypeMismatch, "record at byte 6"},
      {Bof() + Record(12, "\x01") + Eof(), file_error::kTypeMismatch, "record at byte 6"},
      {Bof() + Record(8, I16(1)) + Eof(), file_error::kTypeMismatch, "record at byte 6"},
  };
  for (const Case& c : cases) {
    LabeledMatrix matrix(2, 2);
    const ReadOutcome outcome = ReadWk1(c.bytes, matrix);
    EXPECT_EQ(outcome.status, Status::InputError);
    EXPECT_EQ(outcome.errorCode, c.code);
    EXPECT_EQ(outcome.place, c.place);
  }
  EXPECT_EQ(FileErrorText(file_error::kInputPastEnd), "Input past end of file");
}

// No workspace may hold NaN or an infinity, wherever in the file it stands.
TEST(Wk1Reader, StopsAtANumberThatIsNotFinite) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string record;
    std::string place;
  };
  const Case cases[] = {
      {Number(2, 3, nan), "row 2, column 3"},
      {Number(2, 3, inf), "row 2, column 3"},
      {Number(1, 2, -inf), "row 1, column 2"},
      {Record(16, Cell(3, 1) + F64(nan) + I16(0)), "row 3, column 1"},  // a formula's result
      {Number(0, 2, nan), "row 0, column 2"},                           // the label row
      {Number(99, 99, inf), "row 99, column 99"},                       // beyond the size
  };
  for (const Case& c : cases) {
    LabeledMatrix matrix(3, 3);
    const ReadOutcome outcome =
        ReadWk1(Bof() + Number(1, 1, 4) + c.record + Number(3, 3, 5) + Eof(), matrix);
    EXPECT_EQ(outcome.status, Status::NotFinite) << c.place;
    EXPECT_EQ(outcome.place, c.place);
    EXPECT_EQ(matrix.at(1, 1), 4);
    EXPECT_EQ(matrix.at(3, 3), 0);  // the read stopped there
    for (int r = 0; r <= 4; ++r) {
      for (int col = 0; col <= 4; ++col) EXPECT_TRUE(std::isfinite(matrix.at(r, col)));
    }
    EXPECT_EQ(matrix.columnLabel(2), FixedLabel(""));
  }
}

TEST(Wk1Reader, StopsAtTheEndRecord) {
  LabeledMatrix matrix(2, 2);
  const std::string file = Bof() + Eof() + "trailing junk";
  const ReadOutcome outcome = ReadWk1(file, matrix);
  EXPECT_EQ(outcome.status, Status::Ok);
  EXPECT_EQ(outcome.positions.back(), file.size() - 13);
}

}  // namespace
}  // namespace corvane
