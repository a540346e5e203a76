/*
 * Reads files of several formats into a grid through ReadIntoGrid and checks the cells, the
 * returned size, the run's options and the messages. Most tests write a small file into a
 * temporary folder, name it in input list 0 through SheetReading and compare whole matrix rows;
 * others use stored fixtures. Several files join side by side, the first one supplying the row
 * labels. A refused or broken file yields a failed read and one message, and cells read before the
 * fault stay in the grid.
 */
#include "core/sheet/sheet_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/files/file_error.h"
#include "core/files/strip_extension.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::TempFolder;
using testing::TestContext;

// Built from the source folder, so the fixtures are found whatever the current folder is.
std::string Fixture(const std::string& folder, const std::string& name) {
  return std::string(CORVANE_SOURCE_DIR) + "/tests/core/" + folder + "/fixtures/" + name;
}

// A sheet read from files named in input list 0.
struct SheetReading {
  TestContext t;
  TempFolder folder;
  SheetCells cells;

  std::string File(const std::string& name, const std::string& bytes) {
    const std::string path = folder.File(name);
    testing::WriteFileBytes(path, bytes);
    return path;
  }
  // Fills the list from its first place and sets `last` to the index of the last name, one less
  // than their number. There must be no more names than the list has places.
  SheetRead Read(const std::vector<std::string>& names) {
    InputFileList& list = t.state.inputFileLists[0];
    for (size_t i = 0; i < names.size(); ++i) list.names[i] = names[i];
    list.last = static_cast<int>(names.size()) - 1;
    return ReadIntoGrid(t.context, cells);
  }
  // The texts of matrix row r, columns 0..C.
  std::vector<std::string> Row(int r) const {
    // The matrix sits one row and one column inside the grid: matrix cell (r, c) is grid cell (r +
    // 1, c + 1). So matrix cell (1, 1) is Text(2, 2), and the loop starts at grid column 1, which
    // holds the row labels.
    std::vector<std::string> texts;
    for (int c = 1; c < cells.columns(); ++c) texts.emplace_back(cells.Text(r + 1, c));
    return texts;
  }
  // The texts of every matrix row, 0..R.
  std::vector<std::vector<std::string>> Rows() const {
    std::vector<std::vector<std::string>> rows;
    // One more than the matrix rows, because row 0 holds the column headings.
    for (int r = 0; r < cells.matrixRows() + 1; ++r) rows.push_back(Row(r));
    return rows;
  }
};

TEST(SheetReader, ReadsTheTwoLinesOfATextFileAsTheyStand) {
  SheetReading s;
  // The format and the options start with other values, so the checks below show that the read
  // replaces them.
  s.t.state.numberFormat.Set("F2", 9);
  s.t.state.outputOptions = {false, false, true, true, "OLD"};
  // A line holds row, column and text; row 0 is the headings. The blanks around the fields of the
  // second line must not reach the cell.
  const SheetRead read = s.Read({s.File("OUT.TXT", "0,1,Output\r\n 1 , 1 , 12.5 \r\n")});
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(read.rows, 1);
  EXPECT_EQ(read.columns, 1);
  // One matrix row, the heading row and the grid's outer row 0 make three.
  EXPECT_EQ(s.cells.rows(), 3);
  EXPECT_EQ(s.cells.columns(), 3);
  EXPECT_EQ(s.Row(0), (std::vector<std::string>{"", "Output"}));
  EXPECT_EQ(s.Row(1), (std::vector<std::string>{"", "12.5"}));
  const OutputOptions& options = s.t.state.outputOptions;
  EXPECT_TRUE(options.text);
  EXPECT_FALSE(options.dif);
  EXPECT_FALSE(options.print);
  // The output name becomes the path of the file read, without its extension.
  EXPECT_EQ(options.name, s.folder.File("OUT"));
  EXPECT_EQ(s.t.state.sheetSize.rows, 1);
  EXPECT_EQ(s.t.state.sheetSize.columns, 1);
  EXPECT_EQ(s.t.state.numberFormat.pattern, "");
  EXPECT_EQ(s.t.state.numberFormat.width, 12);
  EXPECT_TRUE(s.t.messages.shown.empty());
}

// The bar moves by more than three points at a time over the bytes of all
// the files, and is hidden at the end.
TEST(SheetReader, ShowsTheProgressOverAllFilesInStepsOfThreePoints) {
  SheetReading s;
  std::string left;
  std::string right;
  for (int r = 1; r <= 400; ++r) left += std::to_string(r) + ",1,1.5\n";
  for (int r = 1; r <= 200; ++r) right += std::to_string(r) + ",1,2.5\n";
  ASSERT_TRUE(s.Read({s.File("a.txt", left), s.File("b.txt", right)}).ok);
  const std::vector<int>& bar = s.t.progress.barValues;
  ASSERT_GE(bar.size(), 10u);
  // The comparison runs across the change of file, so a bar that started again at the second file
  // would fail here.
  for (size_t i = 1; i < bar.size(); ++i) EXPECT_GT(bar[i], bar[i - 1] + 3) << i;
  // The bar may stop short of 100, since a rise of three points or less is not shown.
  EXPECT_GE(bar.back(), 96);
  EXPECT_LE(bar.back(), 100);
  EXPECT_FALSE(s.t.progress.barVisible);
  EXPECT_FALSE(s.t.progress.busy);
}

// Zeros, text in data positions and the corner stay; the second file's row labels do not.
TEST(SheetReader, JoinsTwoTextFilesSideBySideKeepingTheFirstFilesRowLabels) {
  SheetReading s;
  const std::string left = "0,0,Corner\n1,0,Farm\n2,0,Mill\n0,1,A\n0,2,B\n0,3,C\n1,1,0\n2,3,n/a\n";
  // The first file has three columns, so column 1 here becomes column 4 and cell (2, 3) becomes
  // (2, 6). The labels in column 0, "Other" and "Rows", are dropped.
  const std::string right = "1,0,Other\n2,0,Rows\n0,1,D\n0,2,E\n0,3,F\n1,1,4\n2,3,9.5\n";
  const SheetRead read = s.Read({s.File("L.txt", left), s.File("R.txt", right)});
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.rows, 2);
  EXPECT_EQ(read.columns, 6);
  EXPECT_EQ(s.Row(0), (std::vector<std::string>{"Corner", "A", "B", "C", "D", "E", "F"}));
  EXPECT_EQ(s.Row(1), (std::vector<std::string>{"Farm", "0", "", "", "4", "", ""}));
  EXPECT_EQ(s.Row(2), (std::vector<std::string>{"Mill", "", "", "n/a", "", "", "9.5"}));
}

// The tables that two spreadsheet programs wrote as DIF read as their
// texts, numbers in the signed form.
TEST(SheetReader, ReadsTheDifFilesOfSpreadsheetProgramsCellByCell) {
  // In the signed form a blank stands where a minus would, and a fraction has no zero before its
  // point: 0.5 reads as " .5".
  const std::vector<std::vector<std::string>> small = {
      {"", "Farm", "Factory", "Households", "Exports"},
      {"Farm", " 10", " 20", " 60", " 10"},
      {"Factory", " 15.5", " 30", " 40", " 14.5"},
      {"Wages", " 50", " 40", "", ""},
      {"Profit", " 20", " 9.5", "", ""},
      {"Taxes", " 4.5", " .5", "", ""},
  };
  for (const std::string name : {"small.gn.dif", "small.lo.dif"}) {
    SheetReading s;
    const SheetRead read = s.Read({Fixture("matrix_files", name)});
    ASSERT_TRUE(read.ok) << name;
    EXPECT_EQ(read.rows, 5) << name;
    EXPECT_EQ(read.columns, 4) << name;
    EXPECT_EQ(s.Rows(), small) << name;
    EXPECT_TRUE(s.t.state.outputOptions.dif);
    EXPECT_FALSE(s.t.state.outputOptions.text);
  }
  SheetReading s;
  ASSERT_TRUE(s.Read({Fixture("sheet", "quirks.lo.dif")}).ok);
  EXPECT_EQ(s.Row(0),
            (std::vector<std::string>{"", "Café", "Say \"hi\"", "Households", "Exports"}));
  EXPECT_EQ(s.Row(1),
            (std::vector<std::string>{"Farm", " .333333333333333", " 1234567.891", " 60", " 10"}));
  // A numeric row label takes the signed form as well, hence " 2011" with its blank.
  EXPECT_EQ(s.Row(2), (std::vector<std::string>{" 2011", " 15.5", " 0", " 40", " 14.5"}));
  EXPECT_EQ(s.Row(3), (std::vector<std::string>{"Wages", " 1.5E-07", " 40", "", "TRUE"}));
  EXPECT_EQ(s.Row(4), (std::vector<std::string>{"Profit", " 20", "#N/A", "", ""}));
  EXPECT_EQ(s.Row(5), (std::vector<std::string>{"Taxes", "-4.5", " .5", "", ""}));
}

TEST(SheetReader, RefusesADifFileWithoutItsDataTopic) {
  SheetReading s;
  // The header is complete up to the topic that should be DATA, so the sizes are known when the
  // file is refused: 9 rows from TUPLES and 7 columns from VECTORS are still returned.
  const std::string bytes = "TABLE\n0,1\n\"\"\nVECTORS\n0,7\n\"\"\nTUPLES\n0,9\n\"\"\nDATUM\n0,0\n";
  const SheetRead read = s.Read({s.File("bad.dif", bytes)});
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.rows, 9);
  EXPECT_EQ(read.columns, 7);
  ASSERT_EQ(s.t.messages.shown.size(), 1u);
  const Message& shown = s.t.messages.shown[0];
  EXPECT_EQ(shown.text, "File: " + s.folder.File("bad.dif") + " is not a valid DIF file.");
  EXPECT_EQ(shown.title, "Corvane - File Error 1");
  EXPECT_EQ(shown.icon, MessageIcon::Warning);
}

// A read error is reported after the whole file, under the title with the
// number of the file's kind; the cells read so far stay in the grid.
TEST(SheetReader, ReportsReadErrorsWithTheNumberOfTheFilesKind) {
  // The data stop after the value 3, with no end mark, so the reader runs out of input. By then
  // cell (1, 1) is stored and must remain.
  const std::string noEnd =
      "TABLE\n0,1\n\"\"\nVECTORS\n0,2\n\"\"\nTUPLES\n0,2\n\"\"\nDATA\n0,0\n\"\"\n"
      "-1,0\nBOT\n1,0\n\"\"\n1,0\n\"Out\"\n-1,0\nBOT\n1,0\n\"Farm\"\n0,3\nV\n";
  // In a.txt the line "seven" is no row number, which gives the type mismatch; the 7 of the line
  // before it stays. The number in the title follows the kind of file: 1 for text, 2 for DIF, 3
  // for print files.
  const struct {
    std::string name;
    std::string bytes;  // none: the file is missing
    int code;
    std::string title;
    std::string cell;  // matrix cell (1, 1) after the read
  } cases[] = {
      {"a.txt", "0,1,Out\n1,1,7\nseven\n2,1,8\n", file_error::kTypeMismatch, "Sheet Error 1", "7"},
      {"b.dif", noEnd, file_error::kInputPastEnd, "Sheet Error 2", " 3"},
      {"c.txt", "", file_error::kPathNotFound, "Sheet Error 1", ""},
      {"d.dif", "", file_error::kPathNotFound, "Sheet Error 2", ""},
      {"e.prn", "", file_error::kPathNotFound, "Sheet Error 3", ""},
  };
  for (const auto& c : cases) {
    SheetReading s;
    s.t.state.errorTitle = "Sheet Error";
    // For a case without bytes the path is built and no file is written, so opening it fails.
    const std::string path = c.bytes.empty() ? s.folder.File(c.name) : s.File(c.name, c.bytes);
    const SheetRead read = s.Read({path});
    EXPECT_FALSE(read.ok) << c.name;
    ASSERT_EQ(s.t.messages.shown.size(), 1u) << c.name;
    EXPECT_EQ(s.t.messages.shown[0].text, FileErrorText(c.code)) << c.name;
    EXPECT_EQ(s.t.messages.shown[0].title, c.title) << c.name;
    EXPECT_EQ(s.t.messages.shown[0].icon, MessageIcon::Error) << c.name;
    EXPECT_EQ(s.cells.Text(2, 2), c.cell) << c.name;
    EXPECT_FALSE(s.t.progress.barVisible) << c.name;
  }
}

TEST(SheetReader, ReadsPrintFilesWithQuotedFieldsAndJoinsThem) {
  SheetReading s;
  // The comma inside quotes belongs to the label, so that line has three fields. Quotes and outer
  // blanks are taken off: " 3 " reads as 3 and "4" in quotes as 4.
  const std::string left = ",Farm,Mill\r\n\"Food, drink\",1,2\r\nWages, 3 ,\"4\"\r\n";
  // The comma at the end of the heading line makes a third, unnamed column, which holds the 6. The
  // file has one data line, so its columns stay empty in row 2.
  const std::string right = "Row,\"Shop\",Bank,\r\nDropped,5,,6\r\n";
  const SheetRead read = s.Read({s.File("L.PRN", left), s.File("R.prn", right)});
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.rows, 2);
  EXPECT_EQ(read.columns, 5);
  EXPECT_EQ(s.Row(0), (std::vector<std::string>{"", "Farm", "Mill", "Shop", "Bank", ""}));
  EXPECT_EQ(s.Row(1), (std::vector<std::string>{"Food, drink", "1", "2", "5", "", "6"}));
  EXPECT_EQ(s.Row(2), (std::vector<std::string>{"Wages", "3", "4", "", "", ""}));
  EXPECT_TRUE(s.t.state.outputOptions.print);
  EXPECT_FALSE(s.t.state.outputOptions.text);
}

// Builds one worksheet record: the type and the length of the body, two bytes each with the low
// byte first, and then the body. The length comes from `body`, so it is right by construction; a
// test that needs a wrong one has to cut the bytes afterwards.
std::string Record(int type, const std::string& body) {
  std::string bytes;
  for (int value : {type, static_cast<int>(body.size())}) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
  }
  return bytes + body;
}

std::string Int16(int value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// The start of a cell record's body: a format byte, then the column and the row. The column comes
// first, the reverse of the grid's order, and both count from 0.
std::string Cell(int column, int row) {
  return std::string(1, '\x7F') + Int16(column) + Int16(row);
}

TEST(SheetReader, RefusesWorksheetsOfOtherVersionsAndWorksheetsCutShort) {
  const std::string label = Record(15, Cell(1, 0) + "^Farm" + std::string(1, '\0'));
  // Each case spoils one thing in a worksheet that is otherwise the same. In the last, nine bytes
  // are the four of the record's head and the five of the cell, so the text that the length
  // promises is not there.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"version 1031", Record(0, Int16(1031)) + label + Record(1, "")},
      {"no start record", label + Record(1, "")},
      {"no end record", Record(0, Int16(1030)) + label},
      {"a record cut short", Record(0, Int16(1030)) + label.substr(0, 9)},
  };
  for (const auto& c : cases) {
    SheetReading s;
    const SheetRead read = s.Read({s.File("old.wk1", c.bytes)});
    EXPECT_FALSE(read.ok) << c.what;
    ASSERT_EQ(s.t.messages.shown.size(), 1u) << c.what;
    EXPECT_EQ(s.t.messages.shown[0].text,
              "File: " + s.folder.File("old.wk1") + " is not a Lotus v. 1.0 or 2.2 file.")
        << c.what;
    // The title has no number here, unlike that of the read errors above.
    EXPECT_EQ(s.t.messages.shown[0].title, s.t.state.errorTitle) << c.what;
    EXPECT_EQ(s.t.messages.shown[0].icon, MessageIcon::Warning) << c.what;
  }
}

// Copies the double's bytes in the machine's own order; the worksheet format wants the low byte
// first, so the tests count on a little-endian machine.
std::string Number(int column, int row, double value) {
  std::string bytes(8, '\0');
  std::memcpy(bytes.data(), &value, 8);
  return Record(14, Cell(column, row) + bytes);
}

// `text` has to bring its alignment mark along as its first character (', ^ or "), which the
// reader takes off. The zero byte ends the string.
std::string Label(int column, int row, const std::string& text) {
  return Record(15, Cell(column, row) + text + std::string(1, '\0'));
}

// Integers in the signed form, numbers in the general one; a later file's
// column A numbers are row codes and left out, its labels go to the row labels.
TEST(SheetReader, ReadsWorksheetsSideBySide) {
  SheetReading s;
  // Cell (1, 1) comes twice, as the integer 7 and as a label; the number must win. The record of
  // type 8 sets a column width of 15, which turns up as the number format's width below.
  const std::string left = Record(0, Int16(1030)) + Label(0, 1, "'Farm") + Label(1, 0, "^Out") +
                           Record(13, Cell(1, 1) + Int16(7)) + Label(1, 1, "^ignored") +
                           Record(8, Int16(1) + "\x0F") + Record(1, "");
  // The number 101 in column A is left out, so row 1 keeps "Farm". The label "Mill" fills row 2,
  // for which the first file has none.
  const std::string right = Record(0, Int16(1028)) + Number(0, 1, 101) + Label(0, 2, "\"Mill") +
                            Label(1, 0, "^Use") + Number(1, 2, 0.25) + Record(1, "");
  const SheetRead read = s.Read({s.File("a.wk1", left), s.File("b.WK1", right)});
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.rows, 2);
  EXPECT_EQ(read.columns, 2);
  EXPECT_EQ(s.Row(0), (std::vector<std::string>{"", "Out", "Use"}));
  EXPECT_EQ(s.Row(1), (std::vector<std::string>{"Farm", " 7", ""}));
  // The general form of 0.25 has neither a sign place nor a zero before the point, while the
  // integer above it keeps the blank.
  EXPECT_EQ(s.Row(2), (std::vector<std::string>{"Mill", "", ".25"}));
  EXPECT_EQ(s.t.state.numberFormat.width, 15);
  EXPECT_TRUE(s.t.state.outputOptions.print);
}

// The wide tables of spreadsheet programs read as their labels and numbers;
// the numbers in their shortest exact form, empty cells empty.
TEST(SheetReader, ReadsCsvAndXlsxTablesCellByCell) {
  // The same table as in the DIF test, but here numbers have no sign place and 0.5 keeps its zero.
  const std::vector<std::vector<std::string>> small = {
      {"", "Farm", "Factory", "Households", "Exports"},
      {"Farm", "10", "20", "60", "10"},
      {"Factory", "15.5", "30", "40", "14.5"},
      {"Wages", "50", "40", "", ""},
      {"Profit", "20", "9.5", "", ""},
      {"Taxes", "4.5", "0.5", "", ""},
  };
  for (const std::string name : {"small.csv", "small.lo.xlsx"}) {
    SheetReading s;
    // Starts with options of other kinds switched on, so that the checks see them switched off
    // again.
    s.t.state.outputOptions = {false, true, true, true, "OLD"};
    const SheetRead read = s.Read({Fixture("matrix_files", name)});
    ASSERT_TRUE(read.ok) << name;
    EXPECT_EQ(read.rows, 5) << name;
    EXPECT_EQ(read.columns, 4) << name;
    EXPECT_EQ(s.Rows(), small) << name;
    const OutputOptions& options = s.t.state.outputOptions;
    const bool csv = name.ends_with(".csv");
    EXPECT_EQ(options.csv, csv) << name;
    EXPECT_EQ(options.xlsx, !csv) << name;
    EXPECT_FALSE(options.text || options.dif || options.print) << name;
    EXPECT_EQ(options.name, StripExtension(Fixture("matrix_files", name))) << name;
    EXPECT_EQ(s.t.state.sheetSize.columns, 4) << name;
    EXPECT_TRUE(s.t.messages.shown.empty()) << name;
  }
}

// Every digit of a number stays; labels over several rows and columns are
// joined with "/", the corner's too.
TEST(SheetReader, KeepsEveryDigitAndJoinsLabelLines) {
  SheetReading s;
  // The first number needs all 17 digits to read back as the same double. The second has more
  // digits than a double can hold and comes back as 1234567890.1234567. 17976931348623157e292 is
  // the largest double, written so that its digits alone do not show the size.
  const std::string bytes =
      "Sector,A,B,C\n"
      "x,0.30000000000000004,1234567890.123456789,1e-300\n"
      "y,-0.1,17976931348623157e292,2.5E+20\n";
  ASSERT_TRUE(s.Read({s.File("digits.csv", bytes)}).ok);
  EXPECT_EQ(s.Row(0), (std::vector<std::string>{"Sector", "A", "B", "C"}));
  EXPECT_EQ(s.Row(1),
            (std::vector<std::string>{"x", "0.30000000000000004", "1234567890.1234567", "1e-300"}));
  EXPECT_EQ(s.Row(2),
            (std::vector<std::string>{"y", "-0.1", "1.7976931348623157e+308", "2.5e+20"}));

  SheetReading m;
  // Two heading lines and two label columns: each pair becomes one text, such as "R1/Agri", and
  // the sheet still has a single heading row and label column.
  const SheetRead read = m.Read({Fixture("matrix_files", "mrio-two-headers.csv")});
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.rows, 7);
  EXPECT_EQ(read.columns, 8);
  const std::vector<std::string> top = m.Row(0);
  EXPECT_EQ(top[0], "region/sector");
  EXPECT_EQ(top[1], "R1/Agri");
  EXPECT_EQ(top[8], "R2/Final demand");
  EXPECT_EQ(m.Row(1)[0], "R1/Agri");
  EXPECT_EQ(m.Row(1)[1], "31.63");
  EXPECT_EQ(m.Row(1)[6], "43.8");
  EXPECT_EQ(m.Row(7)[0], "VA/Value added");
  EXPECT_EQ(m.Row(7)[8], "");
}

// A label is kept up to a length, cut between two characters, never inside one.
TEST(SheetReader, CutsLongLabelsBetweenCharacters) {
  std::string u;
  for (int i = 0; i < 40; ++i) u += "\xC3\x9C";  // U+00DC, two bytes
  SheetReading s;
  ASSERT_TRUE(s.Read({s.File("long.csv", ",a" + u + "\nr,1\n")}).ok);
  // The one-byte "a" puts the start of each two-byte letter at an odd offset, so a whole text can
  // end only at an odd length. The label has 81 bytes, of which 63 stay: the "a" and 31 letters.
  EXPECT_EQ(s.Row(0)[1], "a" + u.substr(0, 62));
}

// Later files sit to the right of the first; their row labels and corner are left out.
TEST(SheetReader, JoinsCsvFilesSideBySideKeepingTheFirstFilesRowLabels) {
  SheetReading s;
  const std::string left = "Corner,A,B\nr1,1,2\nr2,3,4\n";
  // One row more than the first file, so the sheet grows to three rows. The label "q3" is dropped
  // like the others, which leaves the label of row 3 empty.
  const std::string right = "Other,C\nq1,5\nq2,6\nq3,7\n";
  const SheetRead read = s.Read({s.File("L.csv", left), s.File("R.CSV", right)});
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.rows, 3);
  EXPECT_EQ(read.columns, 3);
  EXPECT_EQ(s.Row(0), (std::vector<std::string>{"Corner", "A", "B", "C"}));
  EXPECT_EQ(s.Row(1), (std::vector<std::string>{"r1", "1", "2", "5"}));
  EXPECT_EQ(s.Row(2), (std::vector<std::string>{"r2", "3", "4", "6"}));
  EXPECT_EQ(s.Row(3), (std::vector<std::string>{"", "", "", "7"}));
}

// The wide reader's reason, the file and the place, under the sheet's
// title; the cells read before the fault stay.
TEST(SheetReader, RefusesWideTablesNamingTheFileAndTheCell) {
  // The place counts the file's own rows and columns from 1, heading and labels included, so
  // "oops" in matrix cell (2, 1) is at B3. "nan" must be refused as text, although common number
  // parsers accept it.
  const struct {
    std::string name;
    std::string bytes;
    std::string sheet;  // the workbook's sheet the layout names
    std::string text;   // the message, up to the file's name
    std::string place;  // after the name
    std::string cell;   // matrix cell (1, 1) after the read
  } cases[] = {
      {"bad.csv", "c,A\nr,1\ns,oops\n", "",
       "The file holds the text \"oops\" where a number should stand.", ", row 3, column 2 (B3).",
       "1"},
      {"nan.csv", "c,A,B\nr,1,nan\n", "",
       "The file holds the text \"nan\" where a number should stand.", ", row 2, column 3 (C2).",
       "1"},
      {"broken.xlsx", "PK\x03\x04 not a workbook", "", "The file is not an XLSX workbook.", ".",
       ""},
      {"small.lo.xlsx", "", "Nope", "The workbook has no sheet \"Nope\".", ".", ""},
  };
  for (const auto& c : cases) {
    SheetReading s;
    s.t.state.errorTitle = "Sheet Error";
    s.t.state.tableLayout.sheet = c.sheet;
    // A case without bytes uses the stored workbook, which is sound; there the sheet name alone
    // causes the refusal.
    const std::string path =
        c.bytes.empty() ? Fixture("matrix_files", c.name) : s.File(c.name, c.bytes);
    const SheetRead read = s.Read({path});
    EXPECT_FALSE(read.ok) << c.name;
    ASSERT_EQ(s.t.messages.shown.size(), 1u) << c.name;
    EXPECT_EQ(s.t.messages.shown[0].text, c.text + "\rFile: " + path + c.place) << c.name;
    EXPECT_EQ(s.t.messages.shown[0].title, "Sheet Error") << c.name;
    EXPECT_EQ(s.t.messages.shown[0].icon, MessageIcon::Warning) << c.name;
    EXPECT_EQ(s.cells.Text(2, 2), c.cell) << c.name;
    EXPECT_FALSE(s.t.progress.barVisible) << c.name;
  }
}

// Positions beyond what the sheet can hold are not placed: the sheet is not
// the file, so the read fails rather than take the file's name.
TEST(SheetReader, RefusesCellsBeyondTheSheetsLimit) {
  SheetReading s;
  // One cell is too far down and one too far right; neither may make the grid grow. The cell
  // before them is kept although the read fails.
  const SheetRead read = s.Read({s.File("far.txt", "1,1,5\n30000,2,far\n2,30000,far\n")});
  EXPECT_FALSE(read.ok);
  ASSERT_EQ(s.t.messages.shown.size(), 1u);
  EXPECT_EQ(s.t.messages.shown[0].text,
            "The file holds cells beyond row 1024 or column 1024, which the sheet cannot hold; "
            "they were not read.");
  EXPECT_EQ(s.cells.Text(2, 2), "5");
  // The limit of 1024 counts matrix rows; the heading row and the outer row come on top.
  EXPECT_LE(s.cells.rows(), 1026);
  EXPECT_LE(s.cells.columns(), 1026);
}

// The sheet holds as many rows and columns as the program's account limit.
TEST(SheetReader, HoldsToTheAccountLimit) {
  const std::string far = "0,3500,Last\n3500,0,Bottom\n3500,3500,9.5\n";
  // The file's last row and column are both 3500, so 3499 and 3500 test the limit on either side:
  // a position equal to the limit still fits.
  const struct {
    int limit;
    std::string refusal;  // "" when the file fits
  } cases[] = {
      {1024,
       "The file holds cells beyond row 1024 or column 1024, which the sheet cannot hold; "
       "they were not read."},
      {3499,
       "The file holds cells beyond row 3499 or column 3499, which the sheet cannot hold; "
       "they were not read."},
      {3500, ""},
      {16383, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("limit " + std::to_string(c.limit));
    SheetReading s;
    s.t.state.accountLimit = c.limit;
    const SheetRead read = s.Read({s.File("far.txt", far)});
    EXPECT_EQ(read.ok, c.refusal.empty());
    if (!c.refusal.empty()) {
      ASSERT_EQ(s.t.messages.shown.size(), 1u);
      EXPECT_EQ(s.t.messages.shown[0].text, c.refusal);
      EXPECT_LE(s.cells.rows(), c.limit + 2);
      EXPECT_LE(s.cells.columns(), c.limit + 2);
      continue;
    }
    EXPECT_TRUE(s.t.messages.shown.empty());
    EXPECT_EQ(read.rows, 3500);
    EXPECT_EQ(read.columns, 3500);
    EXPECT_EQ(s.t.state.sheetSize.rows, 3500);
    // The grid follows the file and not the limit: it has 3502 rows with a limit of 3500 and also
    // with 16383.
    EXPECT_EQ(s.cells.rows(), 3502);
    EXPECT_EQ(s.cells.columns(), 3502);
    // Matrix cell (0, 3500), moved by one in both directions.
    EXPECT_EQ(s.cells.Text(1, 3501), "Last");
    EXPECT_EQ(s.cells.Text(3501, 1), "Bottom");
    EXPECT_EQ(s.cells.Text(3501, 3501), "9.5");
  }
}

// A print line's fields stop two columns short of the limit.
TEST(SheetReader, PrintLinesReachTwoColumnsShortOfTheLimit) {
  std::string line = "r";
  for (int f = 1; f <= 1500; ++f) line += "," + std::to_string(f);
  // With a limit of 1024 the fields after 1022 are dropped, and the read succeeds all the same,
  // unlike that of a text file with cells too far out. With 2000 the 1500 fields all fit.
  const struct {
    int limit;
    int columns;
  } cases[] = {{1024, 1022}, {2000, 1500}};
  for (const auto& c : cases) {
    SCOPED_TRACE("limit " + std::to_string(c.limit));
    SheetReading s;
    s.t.state.accountLimit = c.limit;
    const SheetRead read = s.Read({s.File("wide.prn", line + "\n")});
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.columns, c.columns);
    // Field f holds the number f, so the last column's text shows that fields were cut at the end
    // and not shifted.
    EXPECT_EQ(s.cells.Text(1, c.columns + 1), std::to_string(c.columns));
  }
}

}  // namespace
}  // namespace corvane
