/*
 * Feeds ReadCsvMatrix tables held in strings and checks the labels, values, counts and errors that
 * come out. With a default layout the reader has to find the encoding, the separator, the decimal
 * mark and the label rows and columns by itself; a WideTableLayout with counts set replaces that
 * last finding. Tests that need the status, place, counts or progress go through ReadCsv. Those
 * that look at the reason or the labelsCut flag call ReadCsvMatrix directly on a ByteReader and a
 * CellStore. Matrix rows and columns count from 1, without the label lines.
 */
#include "core/formats/csv_matrix_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/values/label_text.h"
#include "tests/core/formats/read_bytes.h"

namespace corvane {
namespace {

using testing::ReadBytes;
using testing::ReadOutcome;
using Status = FormatReadResult::Status;

// ReadBytes calls its reader with three arguments, so the lambda carries the layout in as the
// fourth. The capture by reference is good for the length of this call, which is as long as a
// default layout lives.
ReadOutcome ReadCsv(std::string_view bytes, LabeledMatrix& matrix,
                    const WideTableLayout& layout = {}) {
  return ReadBytes(
      [&layout](ByteReader& reader, CellStore& cells, const ReadProgress& progress) {
        return ReadCsvMatrix(reader, cells, progress, layout);
      },
      bytes, matrix);
}

// One table of 2 x 2 in many spellings: each must give the same labels and values.
// The text as UTF-16 with its byte order mark, as spreadsheet programs save
// "Unicode text".
std::string Utf16(std::u16string_view text, bool bigEndian) {
  // The byte order mark is U+FEFF written in the byte order of the text that follows.
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  // Goes by 16-bit units, not characters. U+1F33E comes as the two units D83C and DF3E, so
  // big-endian it gives the bytes D8 3C DF 3E.
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

TEST(CsvMatrixFormat, ReadsTheWideLayoutInEverySpelling) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> rowLabels;
    std::vector<std::string> columnLabels;
    std::vector<double> values;  // row by row
  };
  // Where semicolons separate the cells, the comma is the decimal mark, so "3,5" reads as 3.5. The
  // lone byte E9 is not valid UTF-8 and is taken as Windows-1252, giving the same label as C3 A9.
  // Label parts are joined with a slash: "R1" above "Agri" makes "R1/Agri", while "R2" above an
  // empty cell stays "R2".
  const Case cases[] = {
      {"plain",
       ",Farm,Mill\r\nFarm,1,2\r\nMill,3.5,4\r\n",
       {"Farm", "Mill"},
       {"Farm", "Mill"},
       {1, 2, 3.5, 4}},
      {"LF, no last line end",
       ",Farm,Mill\nFarm,1,2\nMill,3.5,4",
       {"Farm", "Mill"},
       {"Farm", "Mill"},
       {1, 2, 3.5, 4}},
      {"quoted labels with commas",
       ",\"Agri,forest\",Mill\r\n\"Food, drink\",1,2\r\nMill,3.5,4\r\n",
       {"Food, drink", "Mill"},
       {"Agri,forest", "Mill"},
       {1, 2, 3.5, 4}},
      {"doubled quotes and a line break in quotes",
       ",\"say \"\"hi\"\"\",Mill\r\n\"two\r\nlines\",1,2\r\nMill,3.5,4\r\n",
       {"two\r\nlines", "Mill"},
       {"say \"hi\"", "Mill"},
       {1, 2, 3.5, 4}},
      {"quoted numbers",
       ",Farm,Mill\r\nFarm,\"1\",2\r\nMill,3.5,\"4\"\r\n",
       {"Farm", "Mill"},
       {"Farm", "Mill"},
       {1, 2, 3.5, 4}},
      {"semicolons and decimal commas",
       ";Farm;Mill\r\nFarm;1;2\r\nMill;3,5;4\r\n",
       {"Farm", "Mill"},
       {"Farm", "Mill"},
       {1, 2, 3.5, 4}},
      {"semicolons with commas in labels",
       ";Agri, forest;Mill\r\nFarm;1;2\r\nMill;3,5;4\r\n",
       {"Farm", "Mill"},
       {"Agri, forest", "Mill"},
       {1, 2, 3.5, 4}},
      {"tabs",
       "\tFarm\tMill\r\nFarm\t1\t2\r\nMill\t3.5\t4\r\n",
       {"Farm", "Mill"},
       {"Farm", "Mill"},
       {1, 2, 3.5, 4}},
      {"tabs with blank cells",
       "\tFarm\tMill\nFarm\t \t2\nMill\t3.5\t4\n",
       {"Farm", "Mill"},
       {"Farm", "Mill"},
       {0, 2, 3.5, 4}},
      {"byte order mark",
       "\xEF\xBB\xBF,Caf\xC3\xA9,Mill\r\nFarm,1,2\r\nMill,3.5,4\r\n",
       {"Farm", "Mill"},
       {"Caf\xC3\xA9", "Mill"},
       {1, 2, 3.5, 4}},
      {"Windows-1252",
       ",Caf\xE9,Mill\r\nFarm,1,2\r\nMill,3.5,4\r\n",
       {"Farm", "Mill"},
       {"Caf\xC3\xA9", "Mill"},
       {1, 2, 3.5, 4}},
      {"empty cells are 0, an empty trailing column is none",
       ",Farm,Mill,\r\nFarm,,2,\r\nMill,3.5,,\r\n",
       {"Farm", "Mill"},
       {"Farm", "Mill"},
       {0, 2, 3.5, 0}},
      {"blanks around cells",
       " , Farm , Mill \r\n Farm , 1 , 2 \r\nMill, 3.5 ,4\r\n",
       {"Farm", "Mill"},
       {"Farm", "Mill"},
       {1, 2, 3.5, 4}},
      {"numeric codes label the first row and column",
       ",101,102\r\n201,1,2\r\n202,3.5,4\r\n",
       {"201", "202"},
       {"101", "102"},
       {1, 2, 3.5, 4}},
      {"two header rows and two label columns joined",
       "Region,,R1,R2\r\n,sector,Agri,Agri\r\nR1,Agri,1,2\r\nR2,Agri,3.5,4\r\n",
       {"R1/Agri", "R2/Agri"},
       {"R1/Agri", "R2/Agri"},
       {1, 2, 3.5, 4}},
      // UTF-16 was once read as "6 rows, 0 columns".
      {"UTF-16, little-endian, tabs",
       Utf16(u"\tCaf\u00e9\tMill\r\nCaf\u00e9\t1\t2\r\nMill\t3.5\t4\r\n", false),
       {"Caf\u00e9", "Mill"},
       {"Caf\u00e9", "Mill"},
       {1, 2, 3.5, 4}},
      {"UTF-16, big-endian, a character beyond 16 bits",
       Utf16(u",\U0001F33E,Mill\r\nFarm,1,2\r\nMill,3.5,4\r\n", true),
       {"Farm", "Mill"},
       {"\U0001F33E", "Mill"},
       {1, 2, 3.5, 4}},
      {"an empty part is left out of the join",
       ",,R1,R2\r\n,,Agri,\r\nR1,Agri,1,2\r\n,Agri,3.5,4\r\n",
       {"R1/Agri", "Agri"},
       {"R1/Agri", "R2"},
       {1, 2, 3.5, 4}},
  };
  for (const Case& c : cases) {
    LabeledMatrix matrix(2, 2);
    const ReadOutcome outcome = ReadCsv(c.bytes, matrix);
    // An ASSERT leaves the test function, so the spellings after a failed one are not tried.
    ASSERT_EQ(outcome.status, Status::Ok) << c.what << ": " << outcome.place;
    EXPECT_EQ(outcome.highestRow, 2) << c.what;
    EXPECT_EQ(outcome.highestColumn, 2) << c.what;
    for (int i = 1; i <= 2; ++i) {
      // The expected text goes through FixedLabel to get the form in which the matrix gives its
      // labels back. The vectors count from 0 and the matrix from 1, hence i - 1.
      EXPECT_EQ(matrix.rowLabel(i), FixedLabel(c.rowLabels[static_cast<size_t>(i - 1)])) << c.what;
      EXPECT_EQ(matrix.columnLabel(i), FixedLabel(c.columnLabels[static_cast<size_t>(i - 1)]))
          << c.what;
    }
    EXPECT_EQ(matrix.at(1, 1), c.values[0]) << c.what;
    EXPECT_EQ(matrix.at(1, 2), c.values[1]) << c.what;
    EXPECT_EQ(matrix.at(2, 1), c.values[2]) << c.what;
    EXPECT_EQ(matrix.at(2, 2), c.values[3]) << c.what;
  }
}

// Progress is told in the file's bytes, not the decoded text's, and ends at its end.
TEST(CsvMatrixFormat, TellsTheProgressOfAUtf16FileInItsBytes) {
  std::u16string text = u",Farm,Mill\r\n";
  // Each row has 12 characters, or 24 bytes in UTF-16. With the header row and the byte order mark
  // the file has 480026 bytes, while the decoded text has about half as many; the last position
  // tells the two apart.
  for (int row = 0; row < 20000; ++row) text += u"Mill,3.5,4\r\n";
  const std::string bytes = Utf16(text, false);
  // Far smaller than the table: rows beyond the second find no place in the matrix, yet must not
  // stop the read.
  LabeledMatrix matrix(2, 2);
  const ReadOutcome outcome = ReadCsv(bytes, matrix);
  // With a single report the check of the order would prove nothing.
  ASSERT_GT(outcome.positions.size(), 1u);
  EXPECT_TRUE(std::is_sorted(outcome.positions.begin(), outcome.positions.end()));
  EXPECT_EQ(outcome.positions.back(), bytes.size());
  EXPECT_EQ(matrix.at(2, 2), 4);
}

TEST(CsvMatrixFormat, RefusesADataCellThatHoldsNoNumberWithItsPlace) {
  struct Case {
    std::string bytes;
    Status status;
    std::string reason;
    std::string place;
  };
  // Places count the lines and columns of the file, labels included, so the matrix cell (1, 2) is
  // named C2. The quoted "1,5" is one cell, but with the comma as separator the mark is a point,
  // so it is no number. 1e999 does read as a number and is refused for being infinite, with a
  // status of its own and an empty reason.
  const Case cases[] = {
      {",Farm,Mill\r\nFarm,1,x\r\nMill,3,4\r\n", Status::NotANumber,
       "The file holds the text \"x\" where a number should stand.", "row 2, column 3 (C2)"},
      {",Farm,Mill\r\nFarm,1,2\r\nMill,#N/A,4\r\n", Status::NotANumber,
       "The file holds the text \"#N/A\" where a number should stand.", "row 3, column 2 (B3)"},
      {",Farm,Mill\r\nFarm,1,2\r\nMill,2011-01-01,4\r\n", Status::NotANumber,
       "The file holds the text \"2011-01-01\" where a number should stand.",
       "row 3, column 2 (B3)"},
      {",Farm,Mill\r\nFarm,\"1,5\",2\r\nMill,3,4\r\n", Status::NotANumber,
       "The file holds the text \"1,5\" where a number should stand.", "row 2, column 2 (B2)"},
      {",Farm,Mill\r\nFarm,1,2\r\nMill,1e999,4\r\n", Status::NotFinite, "", "row 3, column 2 (B3)"},
      // Only blanks are trimmed: a tab beside a number in a comma-separated file stays.
      {",Farm,Mill\r\nFarm,1,\t2\r\nMill,3,4\r\n", Status::NotANumber,
       "The file holds the text \"\t2\" where a number should stand.", "row 2, column 3 (C2)"},
  };
  for (const Case& c : cases) {
    LabeledMatrix matrix(2, 2);
    ByteReader reader(c.bytes);
    CellStore cells(matrix, 2, 2, 0);
    // The two empty arguments are the progress and the layout: the reader must do without a
    // progress function, and detects the label lines.
    const FormatReadResult result = ReadCsvMatrix(reader, cells, {}, {});
    EXPECT_EQ(result.status, c.status) << c.bytes;
    EXPECT_EQ(result.reason, c.reason) << c.bytes;
    EXPECT_EQ(result.place, c.place) << c.bytes;
  }
}

TEST(CsvMatrixFormat, TheLayoutOverridesTheDetection) {
  // Sector codes in a second header row look like data to the detection.
  const std::string bytes = ",Agri,Mill\r\n,101,102\r\nFarm,1,2\r\nMill,3,4\r\n";
  LabeledMatrix detected(3, 2);
  // Only the first line is taken as labels. The codes 101 and 102 are numbers, so their line
  // counts as data and there are three data rows instead of two.
  EXPECT_EQ(ReadCsv(bytes, detected).highestRow, 3);

  LabeledMatrix matrix(2, 2);
  WideTableLayout layout;
  // The label columns are not set here and are still detected, so one count can be given without
  // the other.
  layout.labelRows = 2;
  const ReadOutcome outcome = ReadCsv(bytes, matrix, layout);
  EXPECT_EQ(outcome.status, Status::Ok);
  EXPECT_EQ(outcome.highestRow, 2);
  EXPECT_EQ(matrix.columnLabel(1), FixedLabel("Agri/101"));
  EXPECT_EQ(matrix.at(2, 2), 4);

  // The two label rows stay set. "Mill,3,4" now gives the label "Mill/3" and one value, 4, in the
  // only data column left.
  layout.labelColumns = 2;  // the first data column becomes a label column
  LabeledMatrix narrow(2, 1);
  const ReadOutcome labelled = ReadCsv(bytes, narrow, layout);
  EXPECT_EQ(labelled.highestColumn, 1);
  EXPECT_EQ(narrow.rowLabel(2), FixedLabel("Mill/3"));
  EXPECT_EQ(narrow.at(2, 1), 4);
}

// A file of bare numbers once could not be read: its first row and column
// were always labels. With no label rows (columns) the columns (rows) are
// labelled by number.
TEST(CsvMatrixFormat, ReadsBareNumbersWithoutLabelLines) {
  // A count of 0 is a real choice and must not be taken for "detect". The fields rowLabel2 and
  // columnLabel2 hold the labels of the second data row and column, where a number shows that
  // counting starts at 1.
  const struct {
    const char* what;
    std::string bytes;
    int labelRows;
    int labelColumns;
    int rows;
    int columns;
    const char* rowLabel2;
    const char* columnLabel2;
    double last;
  } cases[] = {
      {"CSV", "1,2,3\r\n4,5,6\r\n", 0, 0, 2, 3, "2", "2", 6},
      {"TSV", "1\t2\t3\n4\t5\t6\n", 0, 0, 2, 3, "2", "2", 6},
      {"labels on the left only", "Farm,1,2\r\nMill,3,4\r\n", 0, 1, 2, 2, "Mill", "2", 4},
      {"labels on top only", "Farm,Mill\r\n1,2\r\n3,4\r\n", 1, 0, 2, 2, "2", "Mill", 4},
  };
  for (const auto& c : cases) {
    LabeledMatrix matrix(c.rows, c.columns);
    WideTableLayout layout;
    layout.labelRows = c.labelRows;
    layout.labelColumns = c.labelColumns;
    const ReadOutcome outcome = ReadCsv(c.bytes, matrix, layout);
    ASSERT_EQ(outcome.status, Status::Ok) << c.what;
    EXPECT_EQ(outcome.highestRow, c.rows) << c.what;
    EXPECT_EQ(outcome.highestColumn, c.columns) << c.what;
    // Each case has 1 as its first data value, so a label line wrongly skipped or wrongly kept
    // shows here.
    EXPECT_EQ(matrix.at(1, 1), 1) << c.what;
    EXPECT_EQ(matrix.at(c.rows, c.columns), c.last) << c.what;
    // The number counts data rows, not lines: with labels on top only, the row "3,4" is the third
    // line of the file but is labelled "2".
    EXPECT_EQ(matrix.rowLabel(2), FixedLabel(c.rowLabel2)) << c.what;
    EXPECT_EQ(matrix.columnLabel(2), FixedLabel(c.columnLabel2)) << c.what;
  }
}

// With no label rows, a text in the first row stands where a number should.
TEST(CsvMatrixFormat, WithoutLabelRowsATextHeadIsRefused) {
  LabeledMatrix matrix(2, 2);
  WideTableLayout layout;
  // Set for the rows alone. The empty first cell is let through, and the text beside it, at B1, is
  // the one refused.
  layout.labelRows = 0;
  const ReadOutcome outcome = ReadCsv(",Farm\r\nFarm,1\r\n", matrix, layout);
  EXPECT_EQ(outcome.status, Status::NotANumber);
  EXPECT_EQ(outcome.place, "row 1, column 2 (B1)");
}

TEST(CsvMatrixFormat, SaysWhenALabelWasCut) {
  // A label keeps 16 characters. "Manufacturing in" has exactly 16 and is not reported as cut. The
  // limit applies after the joining: "Region one" and "Agriculture" each fit, but joined with a
  // slash they are cut to "Region one/Agric".
  const struct {
    std::string bytes;
    bool cut;
    std::string label;
  } cases[] = {
      {",Manufacturing industries\r\nFarm,1\r\n", true, "Manufacturing in"},
      {",Manufacturing in\r\nFarm,1\r\n", false, "Manufacturing in"},
      {"Region,,Region one\r\n,,Agriculture\r\nR1,Farm,1\r\n", true, "Region one/Agric"},
  };
  for (const auto& c : cases) {
    LabeledMatrix matrix(1, 1);
    ByteReader reader(c.bytes);
    CellStore cells(matrix, 1, 1, 0);
    EXPECT_EQ(ReadCsvMatrix(reader, cells, {}, {}).labelsCut, c.cut) << c.bytes;
    EXPECT_EQ(matrix.columnLabel(1), c.label) << c.bytes;
  }
}

TEST(CsvMatrixFormat, CountsTheRowsAndColumnsOfTheData) {
  // An empty file is a good read of no rows and no columns. Labels alone count as columns, so
  // ",A,B,C" gives 3. In "x,1,,,5" the 5 stands in the fourth data column, though the header names
  // one.
  const struct {
    std::string bytes;
    int rows;
    int columns;
  } cases[] = {
      {"", 0, 0},
      {",A,B,C\r\n", 0, 3},
      {",A\r\nx,1\r\ny\r\n\r\n", 2, 1},  // a row of a label only; blank lines are no rows
      {",A\r\nx,1,,,5\r\n", 1, 4},       // a number beyond the labelled columns counts
  };
  for (const auto& c : cases) {
    // Larger than the tables of all the cases, so the counts must come from the file and not from
    // the size of the matrix.
    LabeledMatrix matrix(5, 5);
    const ReadOutcome outcome = ReadCsv(c.bytes, matrix);
    EXPECT_EQ(outcome.status, Status::Ok) << c.bytes;
    EXPECT_EQ(outcome.highestRow, c.rows) << c.bytes;
    EXPECT_EQ(outcome.highestColumn, c.columns) << c.bytes;
  }
}

// A quote that never closes would swallow every line after it into one
// label, leaving a row of zeros: the file is refused at the quote's cell.
TEST(CsvMatrixFormat, AQuoteNeverClosedIsRefusedAtItsCell) {
  // The place is the cell where the quote opens, not the end of the file where its lack of a
  // partner is found out. In the last case that is the cell of "2, the third of the second line.
  const struct {
    std::string bytes;
    const char* place;
  } cases[] = {
      {"\"unclosed,1\r\n2,3\r\n", "row 1, column 1 (A1)"},
      {"a,b,c\nr1,1,2\n\"r2,3,4\n", "row 3, column 1 (A3)"},
      {",A,B\r\nx,1,\"2\r\ny,3,4\r\n", "row 2, column 3 (C2)"},
  };
  for (const auto& c : cases) {
    LabeledMatrix matrix(5, 5);
    const ReadOutcome outcome = ReadCsv(c.bytes, matrix);
    EXPECT_EQ(outcome.status, Status::Refused) << c.bytes;
    EXPECT_EQ(outcome.place, c.place) << c.bytes;
  }
  LabeledMatrix matrix(5, 5);
  ByteReader reader(std::string_view("\"open,1\n"));
  CellStore cells(matrix, 5, 5, 0);
  EXPECT_EQ(ReadCsvMatrix(reader, cells, {}, {}).reason,
            "The file has a quote that is never closed.");
}

}  // namespace
}  // namespace corvane
