/*
 * Checks the writing and reading of DIF, a text format in which a cell or mark takes two lines: a
 * pair of type and number, then a text. WriteGrid runs WriteDifGrid on a grid of texts and returns
 * the bytes of the file; ReadDif runs ReadDifMatrix on bytes and tells what came out. One test
 * joins the two, and the others compare with files spelled out line by line. Row 0 and column 0 of
 * a file hold the labels, so the data positions match the matrix's rows and columns, which count
 * from 1.
 */
#include "core/formats/dif_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/file_error.h"
#include "core/values/label_text.h"
#include "tests/core/formats/read_bytes.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::IsUntouched;
using testing::ReadBytes;
using testing::ReadOutcome;
using Status = FormatReadResult::Status;

ReadOutcome ReadDif(std::string_view bytes, LabeledMatrix& matrix, int offset = 0) {
  return ReadBytes(ReadDifMatrix, bytes, matrix, offset);
}

// Items of a DIF file as lines joined with CR LF.
std::string Lines(std::initializer_list<std::string_view> lines) {
  // The last line gets its line end too, so texts made here can be put together with + and the
  // line numbers add up.
  std::string text;
  for (std::string_view line : lines) (text += line) += "\r\n";
  return text;
}

const std::string kHeader = Lines({"TABLE", "0,1", "\"EXCEL\"", "VECTORS", "0,3", "\"\"", "TUPLES",
                                   "0,3", "\"\"", "DATA", "0,0", "\"\""});

// Here rows and columns are the highest indexes, not counts: 2 and 2 write a grid of 3 x 3, and 0
// and 0 write the one cell at the corner.
std::string WriteGrid(int rows, int columns, const std::vector<std::vector<std::string>>& grid,
                      std::vector<int>* rowsDone = nullptr) {
  testing::TempFolder folder;
  const std::string path = folder.File("out.dif");
  OutputFile file;
  EXPECT_EQ(file.Open(path), 0);
  WriteDifGrid(
      file, rows, columns,
      [&grid](int r, int c) { return grid[static_cast<size_t>(r)][static_cast<size_t>(c)]; },
      [rowsDone](int r) {
        if (rowsDone != nullptr) rowsDone->push_back(r);
      });
  EXPECT_EQ(file.Commit(), 0);
  return testing::ReadFileBytes(path);
}

// The first row and column are labels. The data cells are texts as well, and the writer takes the
// number at the start of each: "1 234,5" becomes 1234, while "" and "n/a" become 0.
const std::vector<std::vector<std::string>> kGrid = {
    {"Title", "Food", "Say \"hi\""},
    {"Agriculture", "1 234,5", ""},
    {"Industry", "-2E-07", "n/a"},
};

TEST(DifWriter, WritesTheHeaderThenOneTuplePerRow) {
  std::vector<int> rowsDone;
  // A label is written as the pair 1,0 and the quoted text, a data cell as 0 with its number and
  // then V. A BOT mark opens each row, and one EOD mark ends the file.
  EXPECT_EQ(WriteGrid(2, 2, kGrid, &rowsDone), kHeader + Lines({"-1,0",
                                                                "BOT",
                                                                "1,0",
                                                                "\"Title\"",
                                                                "1,0",
                                                                "\"Food\"",
                                                                "1,0",
                                                                "\"Say \"\"hi\"\"\"",  //
                                                                "-1,0",
                                                                "BOT",
                                                                "1,0",
                                                                "\"Agriculture\"",
                                                                "0,1234",
                                                                "V",
                                                                "0,0",
                                                                "V",  //
                                                                "-1,0",
                                                                "BOT",
                                                                "1,0",
                                                                "\"Industry\"",
                                                                "0,-2E-07",
                                                                "V",
                                                                "0,0",
                                                                "V",  //
                                                                "-1,0",
                                                                "EOD"}));
  // The label row is reported too, as row 0.
  EXPECT_EQ(rowsDone, (std::vector<int>{0, 1, 2}));
}

TEST(DifWriter, KeepsATextWithLineBreaksOnOneLine) {
  const std::string text = WriteGrid(0, 0, {{"Two\r\nlines"}});
  // CR and LF each turn into a blank, so two stand between the words. A line break kept in the
  // text would shift the pairs of lines that follow.
  EXPECT_NE(text.find("\r\n\"Two  lines\"\r\n"), std::string::npos);
}

TEST(DifWriter, WhatItWritesReadsBackAsTheGrid) {
  LabeledMatrix matrix(2, 2);
  // The texts that were no plain numbers come back as the numbers written for them, not as texts.
  // The corner "Title" has no place in the matrix.
  const ReadOutcome outcome = ReadDif(WriteGrid(2, 2, kGrid), matrix);
  EXPECT_EQ(outcome.status, Status::Ok);
  EXPECT_EQ(outcome.highestRow, 2);
  EXPECT_EQ(outcome.highestColumn, 2);
  EXPECT_EQ(matrix.columnLabel(1), FixedLabel("Food"));
  EXPECT_EQ(matrix.columnLabel(2), FixedLabel("Say \"hi\""));
  EXPECT_EQ(matrix.rowLabel(1), FixedLabel("Agriculture"));
  EXPECT_EQ(matrix.rowLabel(2), FixedLabel("Industry"));
  EXPECT_EQ(matrix.at(1, 1), 1234);
  EXPECT_EQ(matrix.at(1, 2), 0);
  EXPECT_EQ(matrix.at(2, 1), -2e-7);
  EXPECT_EQ(matrix.at(2, 2), 0);
}

TEST(DifReader, AcceptsLowerCaseTopicsButOnlyCapitalMarks) {
  // A topic is known in small letters, but a mark must be spelled BOT or EOD. The small "bot" and
  // "eod" are passed over without ending the row or the file.
  const std::string file =
      Lines({"table", "0,1", "\"\"", "vectors",  "0,2", "\"\"", "tuples", "0,2", "\"\"",
             "data",  "0,0", "\"\"", "-1,0",     "BOT", "1,0",  "\"\"",   "1,0", "\"Food\"",  //
             "-1,0",  "bot", "1,0",  "\"Agri\"", "0,5", "V",                                  //
             "-1,0",  "eod", "-1,0", "EOD",      "0,9", "V"});
  LabeledMatrix matrix(3, 5);
  const ReadOutcome outcome = ReadDif(file, matrix);
  EXPECT_EQ(outcome.status, Status::Ok);
  // "bot" started no row: its cells went on in row 0, where only texts count.
  EXPECT_EQ(matrix.columnLabel(2), FixedLabel("Agri"));
  EXPECT_TRUE(matrix.rowLabel(1) == FixedLabel(""));
  EXPECT_EQ(matrix.at(0, 3), 0);
  EXPECT_EQ(outcome.highestRow, 0);
  // Position 3 is the number 5, which went on in row 0. The 9 after EOD is not read, or it would
  // have made this 4.
  EXPECT_EQ(outcome.highestColumn, 3);
}

TEST(DifReader, StoresByPositionAndIgnoresTheIndicator) {
  // A cell's place is its count since the last BOT: in the second tuple "Agri" is at 0, 1.5 at 1
  // and "Text" at 2. The line after a number, such as NA or TRUE, has no say in whether the number
  // is stored.
  const std::string file =
      kHeader + Lines({"-1,0", "BOT", "1,0", "\"Corner\"", "1,0",   "\"Food\"",                  //
                       "-1,0", "BOT", "1,0", "\"Agri\"",   "0,1.5", "NA",       "1,0",  "Text",  //
                       "-1,0", "BOT", "0,7", "V",          "0,2.5", "TRUE",     "-1,0", "EOD"});
  LabeledMatrix matrix(3, 3);
  // Set beforehand to show that the text in this position leaves the old value alone rather than
  // clearing it.
  matrix.at(1, 2) = 99;
  const ReadOutcome outcome = ReadDif(file, matrix);
  EXPECT_EQ(outcome.status, Status::Ok);
  EXPECT_EQ(matrix.columnLabel(1), FixedLabel("Food"));
  EXPECT_EQ(matrix.rowLabel(1), FixedLabel("Agri"));
  EXPECT_EQ(matrix.at(1, 1), 1.5);                 // indicator NA, stored all the same
  EXPECT_EQ(matrix.at(1, 2), 99);                  // a text in a data position stores nothing
  EXPECT_EQ(matrix.at(2, 0), 0);                   // a number in the label column is no value
  EXPECT_EQ(matrix.rowLabel(2), FixedLabel("7"));  // but its label
  EXPECT_EQ(matrix.at(2, 1), 2.5);
  // The rows end with the last tuple; the widest tuple gives the columns.
  EXPECT_EQ(outcome.highestRow, 2);
  EXPECT_EQ(outcome.highestColumn, 2);
  // Marks count as items: 3 in the first tuple, 4 in the second, 3 in the third and the EOD make
  // 11.
  EXPECT_EQ(outcome.positions.size(), 11u);  // one report per data item
  EXPECT_EQ(outcome.positions.back(), file.size());
}

// Spreadsheets store numeric labels (a sector code, a year) as numbers; in
// the label row and column they become labels in the general number form.
TEST(DifReader, NumbersInTheLabelRowAndColumnBecomeLabels) {
  // The first tuple is the label row with 0, 101 and 1.50; the next two begin with 2011 and -0.25
  // in the label column.
  const std::string file =
      kHeader + Lines({"-1,0",   "BOT", "0,0", "V", "0,101", "V",   "0,1.50",  "V", "-1,0", "BOT",
                       "0,2011", "V",   "0,3", "V", "-1,0",  "BOT", "0,-0.25", "V", "-1,0", "EOD"});
  LabeledMatrix matrix(2, 2);
  const ReadOutcome outcome = ReadDif(file, matrix);
  EXPECT_EQ(outcome.status, Status::Ok);
  EXPECT_EQ(matrix.columnLabel(1), FixedLabel("101"));
  // The label is made from the value, not copied from the file: 1.50 loses its last zero, and
  // -0.25 below loses the zero before the point.
  EXPECT_EQ(matrix.columnLabel(2), FixedLabel("1.5"));
  EXPECT_EQ(matrix.rowLabel(1), FixedLabel("2011"));
  EXPECT_EQ(matrix.rowLabel(2), FixedLabel("-.25"));
  EXPECT_EQ(matrix.rowLabel(0), FixedLabel(""));  // the corner stays no label
  EXPECT_EQ(matrix.at(1, 1), 3);
  // A number used as a label is not stored as a value as well.
  EXPECT_EQ(matrix.at(0, 1), 0);
}

// A tuple may leave out its trailing empty cells, the last one too.
TEST(DifReader, TheWidestTupleGivesTheColumns) {
  // The last tuple has a label and one number, so columns taken from it would come to 1. The
  // tuples above it reach position 3, and the cells left out stay 0.
  const std::string file =
      kHeader +
      Lines({"-1,0", "BOT", "1,0", "\"\"",  "1,0", "\"A\"", "1,0",  "\"B\"", "1,0", "\"C\"",
             "-1,0", "BOT", "1,0", "\"R\"", "0,1", "V",     "0,2",  "V",     "0,3", "V",  //
             "-1,0", "BOT", "1,0", "\"S\"", "0,4", "V",     "-1,0", "EOD"});
  LabeledMatrix matrix(2, 3);
  const ReadOutcome outcome = ReadDif(file, matrix);
  EXPECT_EQ(outcome.status, Status::Ok);
  EXPECT_EQ(outcome.highestRow, 2);
  EXPECT_EQ(outcome.highestColumn, 3);
  EXPECT_EQ(matrix.at(2, 1), 4);
  EXPECT_EQ(matrix.at(2, 3), 0);
}

// The last tuple counts even though no mark follows it.
TEST(DifReader, ReadsAFileWithoutEndMarkToItsEnd) {
  const std::string file = kHeader + Lines({"-1,0", "BOT", "1,0", "\"\"", "1,0", "\"Food\"", "-1,0",
                                            "BOT", "1,0", "\"Agri\"", "0,4", "V"});
  LabeledMatrix matrix(1, 1);
  const ReadOutcome outcome = ReadDif(file, matrix);
  EXPECT_EQ(outcome.status, Status::Ok);
  EXPECT_EQ(matrix.at(1, 1), 4);
  EXPECT_EQ(outcome.highestRow, 1);
  EXPECT_EQ(outcome.highestColumn, 1);
}

TEST(DifReader, RefusesAFileWhoseFourthTopicIsNotData) {
  // The last file does have a DATA topic, but as the fifth, after LABEL, and that is not accepted
  // either.
  const std::string files[] = {
      "",
      "\x01\x02junk",
      Lines({"TABLE", "0,1", "\"\""}),
      Lines({"TABLE", "0,1", "\"\"", "VECTORS", "0,2", "\"\"", "TUPLES", "0,2", "\"\"", "LABEL",
             "1,0", "\"x\"", "DATA", "0,0", "\"\""}),
  };
  for (const std::string& file : files) {
    LabeledMatrix matrix(2, 2);
    const ReadOutcome outcome = ReadDif(file, matrix);
    EXPECT_EQ(outcome.status, Status::NotThisFormat) << file;
    // The place must begin with "line "; the number after it is left open.
    EXPECT_EQ(outcome.place.rfind("line ", 0), 0u) << file;
    EXPECT_TRUE(IsUntouched(matrix));
    EXPECT_EQ(outcome.highestRow, 0);
    EXPECT_EQ(outcome.highestColumn, 0);
  }
}

TEST(DifReader, MalformedItemsFailTheReadAfterReadingOn) {
  // The pair must be two numbers, no more and no fewer, and both finite. An empty line is not
  // skipped but stands as a malformed pair.
  const std::string bad[] = {"0,x", "x,0", "0", "", "0,1,2", "0,1e999"};
  for (const std::string& item : bad) {
    const std::string file =
        kHeader + Lines({"-1,0", "BOT", "1,0", "\"\"", "1,0", "\"Food\"", "-1,0", "BOT", "1,0",
                         "\"Agri\"", item, "V", "0,3", "V", "-1,0", "EOD"});
    LabeledMatrix matrix(1, 2);
    const ReadOutcome outcome = ReadDif(file, matrix);
    EXPECT_EQ(outcome.status, Status::InputError) << item;
    EXPECT_EQ(outcome.errorCode, file_error::kTypeMismatch) << item;
    EXPECT_EQ(outcome.place, "line 23") << item;  // the line of the malformed pair
    EXPECT_EQ(FileErrorText(outcome.errorCode), "Type mismatch");
    EXPECT_EQ(outcome.positions.back(), file.size()) << item;  // read on to the end mark
    // What was read before the malformed item stays in the matrix, unlike after a bad header.
    EXPECT_EQ(matrix.columnLabel(1), FixedLabel("Food"));
  }
}

// The topics are right, so the file is known as DIF and the fault lies in its content: the status
// is InputError, not NotThisFormat.
TEST(DifReader, AMalformedHeaderCountIsAnInputError) {
  const std::string file = Lines({"TABLE", "0,1", "\"\"", "VECTORS", "0,many", "\"\"", "TUPLES",
                                  "0,2", "\"\"", "DATA", "0,0", "\"\"", "-1,0", "EOD"});
  LabeledMatrix matrix(1, 1);
  EXPECT_EQ(ReadDif(file, matrix).status, Status::InputError);
}

TEST(DifReader, HugeFilesOfMarksStopAtTheLargestPosition) {
  std::string file = kHeader;
  // These 40000 marks would lead to row 39999, but the counting stops at 32767, the largest 16-bit
  // signed number. The lines here end in LF alone, which is read as well.
  for (int i = 0; i < 40000; ++i) file += "-1,0\nBOT\n";
  file += "0,1\nV\n-1,0\nEOD\n";
  LabeledMatrix matrix(2, 2);
  const ReadOutcome outcome = ReadDif(file, matrix);
  EXPECT_EQ(outcome.status, Status::Ok);
  EXPECT_EQ(outcome.highestRow, 32767);
  EXPECT_TRUE(IsUntouched(matrix));
}

}  // namespace
}  // namespace corvane
