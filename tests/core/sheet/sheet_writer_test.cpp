/*
 * Checks saving a sheet from the grid to text, DIF, WK1, CSV and XLSX files, mostly by opening the
 * result again. A test fills a SheetCells, sets the output options in the program state and calls
 * WriteFromGrid with a SaveScope. It then compares the bytes on disk, the parsed WK1 records or
 * the grid that ReadIntoGrid gives back. Writer and reader share that state: the writer takes its
 * file types and name from outputOptions and leaves the name there without its extension, while
 * the reader takes its files from inputFileLists, which must be set before the read. The last
 * tests cover files that cannot be written, both when the user gives up and when he tries again.
 */
#include "core/sheet/sheet_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/formats/byte_reader.h"
#include "core/formats/wk1_record_reader.h"
#include "core/sheet/sheet_reader.h"
#include "core/values/general_number.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::TempFolder;
using testing::TestContext;

// A sheet of rows x columns matrix cells; cell (r, c) holds "r.c" but for the labels.
SheetCells NumberedSheet(int rows, int columns) {
  // Grid indexes run one ahead of matrix indexes and index 0 stays unused, so 2 data rows need 4:
  // the unused one, the labels and the data.
  SheetCells cells(rows + 2, columns + 2);
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= columns; ++c) {
      std::string text = std::to_string(r) + "." + std::to_string(c);
      if (r == 0) text = "C" + std::to_string(c);
      // Coming after the column label, this wins in the corner, which holds "R0" and not "C0". The
      // worksheet and retry tests look for that text.
      if (c == 0) text = "R" + std::to_string(r);
      cells.SetText(r + 1, c + 1, text);
    }
  }
  return cells;
}

// Bundles a context with a folder of its own, so a test can save, inspect the state and read back
// through the same context.
struct SheetSaving {
  TestContext t;
  TempFolder folder;

  SheetWrite Write(const SheetCells& cells, const SaveScope& scope, bool text, bool dif, bool wk1,
                   const std::string& name = "SHEET.TXT") {
    // The options take wk1 before dif, the reverse of this method's parameters. The two flags
    // after the name, CSV and XLSX, are left out here and set by the tests that need them.
    t.state.outputOptions = {false, text, wk1, dif, folder.File(name)};
    return WriteFromGrid(t.context, cells, scope, 100);
  }
};

// Parses a worksheet into its records up to and including the End record. Reading also stops at
// the first outcome other than Read, so a file cut short shows itself by a last record of another
// kind.
std::vector<Wk1Record> Records(const std::string& path) {
  const std::string bytes = testing::ReadFileBytes(path);
  ByteReader reader(bytes);
  Wk1RecordReader records(reader);
  std::vector<Wk1Record> all;
  Wk1Record record;
  while (records.Next(record) == Wk1RecordReader::Outcome::Read) {
    all.push_back(record);
    if (record.kind == Wk1Record::Kind::End) break;
  }
  return all;
}

// A range keeps its place only in the text file: its first row and column
// become the labels; the DIF file holds the whole sheet.
TEST(SheetWriter, WritesASavedRangeAsTextAndTheWholeSheetAsDif) {
  SheetSaving s;
  SheetCells cells = NumberedSheet(6, 5);
  cells.SetText(5, 4, "");     // matrix (4, 3): left out
  cells.SetText(6, 5, " x ");  // matrix (5, 4): trimmed
  // Of 6 rows and 5 columns, rows 3 to 5 and columns 2 to 4 are saved. Matrix (3, 2) therefore
  // lands at 0 , 0 in the text file, which runs down one column before the next.
  const SheetWrite written = s.Write(cells, SaveScope::Range(6, 5, 3, 5, 2, 4), true, true, false);
  EXPECT_TRUE(written.ok);
  // With two types saved, the title is that of the DIF file, the later one.
  EXPECT_EQ(written.title, s.folder.File("SHEET.dif"));
  EXPECT_EQ(s.t.state.outputOptions.name, s.folder.File("SHEET"));
  EXPECT_EQ(testing::ReadFileBytes(s.folder.File("SHEET.txt")),
            " 0 , 0 ,3.2\r\n 1 , 0 ,4.2\r\n 2 , 0 ,5.2\r\n"
            " 0 , 1 ,3.3\r\n 2 , 1 ,5.3\r\n"
            " 0 , 2 ,3.4\r\n 1 , 2 ,4.4\r\n 2 , 2 ,x\r\n");
  const std::string dif = testing::ReadFileBytes(s.folder.File("SHEET.dif"));
  // Both counts include the labels: 5 + 1 columns and 6 + 1 rows.
  EXPECT_NE(dif.find("VECTORS\r\n0,6\r\n"), std::string::npos);
  EXPECT_NE(dif.find("TUPLES\r\n0,7\r\n"), std::string::npos);
  // Row 6 and column 1 lie outside the range, so finding them proves that the DIF file ignores it.
  EXPECT_NE(dif.find("\"R6\"\r\n0,6.1\r\nV\r\n"), std::string::npos);
}

TEST(SheetWriter, ReadsBackTheDifFileItWroteWithSignedNumbers) {
  SheetSaving s;
  SheetCells cells(4, 4);
  cells.SetText(1, 2, "Farm");
  cells.SetText(1, 3, "Say \"hi\", Café");
  cells.SetText(2, 1, "Wages");
  cells.SetText(2, 2, "1.5");
  cells.SetText(2, 3, "-2");
  cells.SetText(3, 1, "Taxes");
  cells.SetText(3, 3, "0.25");
  ASSERT_TRUE(s.Write(cells, SaveScope::Whole(2, 2), false, true, false).ok);
  SheetCells back;
  s.t.state.inputFileLists[0].names[0] = s.folder.File("SHEET.dif");
  // This is the index of the last name in use, not a count: 0 means one file.
  s.t.state.inputFileLists[0].last = 0;
  const SheetRead read = ReadIntoGrid(s.t.context, back);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.rows, 2);
  EXPECT_EQ(read.columns, 2);
  // Numbers from a DIF file come back with a blank in place of a plus sign and without a zero
  // before the point: "0.25" returns as " .25". The data cell left empty returns as " 0", while
  // the empty corner label stays empty.
  const std::vector<std::string> expected = {
      "", "Farm", "Say \"hi\", Café", "Wages", " 1.5", "-2", "Taxes", " 0", " .25"};
  std::vector<std::string> texts;
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) texts.emplace_back(back.Text(r, c));
  }
  EXPECT_EQ(texts, expected);
}

// 301 saved columns (labels included): 254 in name.wk1, the remaining 47
// after the row labels in the name with its last character replaced by 2,
// each numbered from 0, version 1030. Opened side by side they give the
// sheet back.
TEST(SheetWriter, SpreadsWideSheetsOverWorksheetsOf254Columns) {
  SheetSaving s;
  const SheetCells cells = NumberedSheet(2, 300);
  const SheetWrite written = s.Write(cells, SaveScope::Whole(2, 300), false, false, true, "name");
  ASSERT_TRUE(written.ok);
  EXPECT_EQ(written.title, s.folder.File("name.wk1"));
  // The first file holds matrix columns 0 to 253. The second holds the row labels again and then
  // columns 254 to 300, which makes 1 + 47 = 48.
  const struct {
    std::string file;
    int columns;
    std::string firstLabel;
  } files[] = {{"name.wk1", 254, "R0"}, {"nam2.wk1", 48, "R0"}};
  for (const auto& f : files) {
    const std::vector<Wk1Record> records = Records(s.folder.File(f.file));
    // Guards the fixed indexes 1 and 2 used below.
    ASSERT_GE(records.size(), 3u) << f.file;
    EXPECT_EQ(records.front().kind, Wk1Record::Kind::Start);
    EXPECT_EQ(records.front().version, 1030);
    EXPECT_EQ(records.back().kind, Wk1Record::Kind::End);
    int widths = 0;
    int highest = 0;
    for (const Wk1Record& record : records) {
      if (record.kind == Wk1Record::Kind::ColumnWidth) ++widths;
      if (record.kind == Wk1Record::Kind::Number || record.kind == Wk1Record::Kind::Label) {
        highest = std::max(highest, record.column);
      }
    }
    EXPECT_EQ(widths, f.columns) << f.file;
    // Columns count from 0 within a file, so the highest is one below the number of widths.
    EXPECT_EQ(highest, f.columns - 1) << f.file;
    EXPECT_EQ(records[1].kind, Wk1Record::Kind::ColumnWidth) << f.file;  // before the first cell
    EXPECT_EQ(records[2].text, f.firstLabel) << f.file;
  }
  EXPECT_FALSE(std::filesystem::exists(s.folder.File("nam3.wk1")));

  SheetCells back;
  // The order matters: the columns of the second file are placed after those of the first.
  s.t.state.inputFileLists[0].names = {s.folder.File("name.wk1"), s.folder.File("nam2.wk1"), "",
                                       ""};
  s.t.state.inputFileLists[0].last = 1;
  const SheetRead read = ReadIntoGrid(s.t.context, back);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.columns, 300);
  EXPECT_EQ(read.rows, 2);
  for (int c = 1; c <= 301; ++c) {
    for (int r = 1; r <= 3; ++r) {
      const std::string text(cells.Text(r, c));
      const bool label = r == 1 || c == 1;
      // Labels return as the same text, but data passes through a number. Matrix (1, 10) holds
      // "1.10", is stored as 1.1 and loses its last zero, so the expected text has to take the
      // same way.
      EXPECT_EQ(back.Text(r, c), label ? text : GeneralNumber(std::stod(text))) << r << "," << c;
    }
  }
}

// Text and zero are labels (left-aligned in column 0, centred elsewhere); other values numbers.
TEST(SheetWriter, WritesZeroAndTextCellsAsWorksheetLabels) {
  SheetSaving s;
  s.t.state.numberFormat.Set("F2", 12);
  SheetCells cells(4, 4);
  cells.SetText(1, 1, "0");
  cells.SetText(1, 2, "2011");
  cells.SetText(2, 1, "Farm");
  cells.SetText(2, 2, "0");
  cells.SetText(2, 3, " 12.5");
  cells.SetText(3, 3, "n/a");
  cells.SetWidth(2, 1450);
  ASSERT_TRUE(s.Write(cells, SaveScope::Whole(2, 2), false, false, true, "Z.wk1").ok);
  const std::string bytes = testing::ReadFileBytes(s.folder.File("Z.wk1"));
  // The length has to be given because the bytes contain zeros. Without it the string would end at
  // the first one and the search would match a single byte. The apostrophe marks the left-aligned
  // label, the caret below the centred one.
  EXPECT_NE(bytes.find(std::string("\x0F\x00\x08\x00\x7F\x00\x00\x00\x00'0\x00", 12)),
            std::string::npos);
  EXPECT_NE(bytes.find(std::string("\x0F\x00\x08\x00\x7F\x01\x00\x01\x00^0\x00", 12)),
            std::string::npos);
  const std::vector<Wk1Record> records = Records(s.folder.File("Z.wk1"));
  std::vector<std::string> cellsWritten;
  for (const Wk1Record& record : records) {
    const std::string at = std::to_string(record.row) + "," + std::to_string(record.column) + ":";
    if (record.kind == Wk1Record::Kind::Label) cellsWritten.push_back(at + "L" + record.text);
    if (record.kind == Wk1Record::Kind::Number) {
      cellsWritten.push_back(at + "N" + std::to_string(record.value));
    }
    if (record.kind == Wk1Record::Kind::ColumnWidth) {
      cellsWritten.push_back("W" + std::to_string(record.column) + "=" +
                             std::to_string(record.width));
    }
  }
  // Cells come column by column, with the width ahead of its column, and the three empty cells
  // leave no record. The column label "2011" counts as a value and becomes a number. Grid column
  // 2, given its own width, is column 1 here and gets 15; the others get 13.
  EXPECT_EQ(cellsWritten,
            (std::vector<std::string>{"W0=13", "0,0:L0", "1,0:LFarm", "W1=15", "0,1:N2011.000000",
                                      "1,1:L0", "W2=13", "1,2:N12.500000", "2,2:Ln/a"}));
  EXPECT_NE(bytes.find(std::string("\x0E\x00\x0D\x00\x02\x02\x00\x01\x00", 9)), std::string::npos);
}

// Reads the sheet back from one file, as an Open of it would.
SheetRead ReadBack(TestContext& t, const std::string& path, SheetCells& cells) {
  // Clears names left by an earlier read, since a test may read several times with one context.
  t.state.inputFileLists[0] = {};
  t.state.inputFileLists[0].names[0] = path;
  t.state.inputFileLists[0].last = 0;
  return ReadIntoGrid(t.context, cells);
}

// Every cell of the labels and the data, row by row.
std::vector<std::string> Texts(const SheetCells& cells) {
  std::vector<std::string> texts;
  for (int r = 1; r < cells.rows(); ++r) {
    for (int c = 1; c < cells.columns(); ++c) texts.emplace_back(cells.Text(r, c));
  }
  return texts;
}

// A sheet saved as CSV or XLSX opens again cell for cell: labels with
// quotes, commas and accents, numbers in full, empty cells empty.
TEST(SheetWriter, SavesCsvAndXlsxThatOpenAgainCellForCell) {
  SheetCells cells(5, 5);
  // Sixteen texts for a 4 by 4 block with labels. The long fraction and the extreme exponents
  // would show a loss of digits, and "0" beside "" shows that zero and empty stay apart.
  const std::vector<std::string> texts = {
      "Sector",
      "Farm",
      "Say \"hi\", Café",
      "2011",
      "Wages",
      "1.5",
      "-0.30000000000000004",
      "0.1",
      "Taxes",
      "",
      "1e-300",
      "123456789012.5",
      "Profit",
      "0.25",
      "6.02214076e+23",
      "0",
  };
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) cells.SetText(r + 1, c + 1, texts[static_cast<size_t>(r * 4 + c)]);
  }
  for (const bool csv : {true, false}) {
    SheetSaving s;
    // The last two flags are CSV and XLSX, and one is set per pass.
    s.t.state.outputOptions = {false, false, false, false, s.folder.File("SHEET.TXT"), csv, !csv};
    const SheetWrite written = WriteFromGrid(s.t.context, cells, SaveScope::Whole(3, 3), 100);
    ASSERT_TRUE(written.ok) << csv;
    const std::string path = s.folder.File(csv ? "SHEET.csv" : "SHEET.xlsx");
    EXPECT_EQ(written.title, path);
    EXPECT_EQ(s.t.state.outputOptions.name, s.folder.File("SHEET"));
    // The ".TXT" in the given name is merely cut off; it does not ask for a text file.
    EXPECT_FALSE(std::filesystem::exists(s.folder.File("SHEET.txt")));
    SheetCells back;
    const SheetRead read = ReadBack(s.t, path, back);
    ASSERT_TRUE(read.ok) << csv;
    EXPECT_EQ(read.rows, 3);
    EXPECT_EQ(read.columns, 3);
    EXPECT_EQ(Texts(back), texts) << csv;
  }
}

// A range keeps its first row and column as the labels; numbers are written
// in their exact value whatever their text (" 1.5" from a DIF file, "2E-07"),
// and a text in a data cell stays text: quoted in CSV, a text cell in XLSX.
TEST(SheetWriter, WritesTheSavedRangeOfCsvAndXlsxWithTextCellsAsText) {
  SheetCells cells = NumberedSheet(5, 4);
  cells.SetText(4, 3, " 1.5");   // matrix (3, 2)
  cells.SetText(4, 4, "2E-07");  // matrix (3, 3)
  cells.SetText(5, 3, "n/a");    // matrix (4, 2)
  cells.SetText(5, 4, "");       // matrix (4, 3)
  // Rows 2 to 4 and columns 1 to 3 are saved, so "2.1" becomes the corner and matrix (4, 2)
  // becomes row 3, column 2 of the file, the B3 named in the message below.
  const SaveScope range = SaveScope::Range(5, 4, 2, 4, 1, 3);
  SheetSaving s;
  s.t.state.outputOptions = {false, false, false, false, s.folder.File("PART"), true, true};
  ASSERT_TRUE(WriteFromGrid(s.t.context, cells, range, 100).ok);
  EXPECT_EQ(testing::ReadFileBytes(s.folder.File("PART.csv")),
            "\"2.1\",\"2.2\",\"2.3\"\r\n"
            "\"3.1\",1.5,2e-07\r\n"
            "\"4.1\",\"n/a\",\r\n");
  SheetCells back;
  s.t.state.errorTitle = "Sheet Error";
  // Writing text into a data cell succeeds, but reading it back as a sheet is refused.
  EXPECT_FALSE(ReadBack(s.t, s.folder.File("PART.xlsx"), back).ok);
  ASSERT_EQ(s.t.messages.shown.size(), 1u);
  EXPECT_EQ(s.t.messages.shown[0].text,
            "The file holds the text \"n/a\" where a number should stand.\rFile: " +
                s.folder.File("PART.xlsx") + ", row 3, column 2 (B3).");
  // Cells read before the refused one stay in the grid.
  EXPECT_EQ(back.Text(2, 2), "1.5");
  EXPECT_EQ(back.Text(2, 3), "2e-07");

  // Replaces the offending text with a number, so the second save under the same name can be
  // opened.
  cells.SetText(5, 3, "4.2");
  ASSERT_TRUE(WriteFromGrid(s.t.context, cells, range, 100).ok);
  SheetCells again;
  ASSERT_TRUE(ReadBack(s.t, s.folder.File("PART.xlsx"), again).ok);
  EXPECT_EQ(Texts(again), (std::vector<std::string>{"2.1", "2.2", "2.3", "3.1", "1.5", "2e-07",
                                                    "4.1", "4.2", ""}));
}

// A CSV or XLSX file that cannot be written goes to the recovery with its name.
TEST(SheetWriter, GivesUpOnAWideFileTheRecoveryCannotHelp) {
  for (const bool csv : {true, false}) {
    SheetSaving s;
    s.t.messages.Answer(MessageAnswer::No);
    // The folder "no/such" does not exist, so the file cannot be created.
    s.t.state.outputOptions = {false, false, false, false, s.folder.File("no/such/SHEET"),
                               csv,   !csv};
    const SheetWrite written =
        WriteFromGrid(s.t.context, NumberedSheet(1, 1), SaveScope::Whole(1, 1), 100);
    const std::string name = csv ? "SHEET.csv" : "SHEET.xlsx";
    EXPECT_FALSE(written.ok) << name;
    // After a failure the title names the file that failed.
    EXPECT_EQ(written.title, s.folder.File("no/such/" + name));
    ASSERT_FALSE(s.t.messages.shown.empty()) << name;
    EXPECT_NE(s.t.messages.shown[0].text.find(name), std::string::npos) << name;
    // The progress bar must be taken down on the failing path too.
    EXPECT_FALSE(s.t.progress.barVisible) << name;
  }
}

TEST(SheetWriter, GivesUpWhenTheRecoveryCannotHelp) {
  SheetSaving s;
  s.t.messages.Answer(MessageAnswer::No);
  s.t.state.outputOptions = {false, true, false, false, s.folder.File("no/such/SHEET")};
  const SheetWrite written =
      WriteFromGrid(s.t.context, NumberedSheet(1, 1), SaveScope::Whole(1, 1), 100);
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(written.title, s.folder.File("no/such/SHEET.txt"));
  // The name loses its extension even when nothing was saved.
  EXPECT_EQ(s.t.state.outputOptions.name, s.folder.File("no/such/SHEET"));
  ASSERT_FALSE(s.t.messages.shown.empty());
  EXPECT_NE(s.t.messages.shown[0].text.find("SHEET.txt"), std::string::npos);
  EXPECT_FALSE(s.t.progress.barVisible);
}

// The user makes room on the disk while asked to try again: the failed text
// file is written again from its start and the DIF file follows.
TEST(SheetWriter, WritesTheFailedTypeAgainWhenTheUserRetries) {
  TempFolder folder;
  testing::FileSizeLimit limit(64);
  // Stands in for the user. It keeps a reference to the limit, so the limit must be declared first
  // and outlive it.
  struct MakingRoom final : Messages {
    explicit MakingRoom(testing::FileSizeLimit& l) : limit(l) {}
    MessageAnswer Show(const Message& message) override {
      shown.push_back(message);
      // The limit has to go before the answer is returned, because the writer tries again right
      // after it.
      limit.Lift();
      return MessageAnswer::Yes;
    }
    testing::FileSizeLimit& limit;
    std::vector<Message> shown;
  } messages(limit);
  ProgramState state;
  SilentProgress progress;
  RunContext context{state, messages, progress};
  state.outputOptions = {false, true, false, true, folder.File("FULL")};
  const SheetWrite written =
      WriteFromGrid(context, NumberedSheet(9, 9), SaveScope::Whole(9, 9), 100);
  EXPECT_TRUE(written.ok);
  EXPECT_EQ(written.title, folder.File("FULL.dif"));
  // One message means that the second try and the DIF file both went through without a further
  // question.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("Try Again?"), std::string::npos);
  const std::string text = testing::ReadFileBytes(folder.File("FULL.txt"));
  // The first cell at the very start and the last cell further on show a whole file, not one
  // resumed where the first try broke off.
  EXPECT_EQ(text.substr(0, 12), " 0 , 0 ,R0\r\n");
  EXPECT_NE(text.find(" 9 , 9 ,9.9\r\n"), std::string::npos);
  EXPECT_NE(testing::ReadFileBytes(folder.File("FULL.dif")).find("EOD"), std::string::npos);
}

}  // namespace
}  // namespace corvane
