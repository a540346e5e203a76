/*
 * Reads files of several formats through ReadMatrix, the way an input list of the program is read,
 * and checks the matrix, the size found, the messages and the progress display. The fixture's Read
 * fills input list 0, allocates the matrix to the stated size and keeps the result; the tests then
 * look at matrix, at read and at what the TestContext recorded. Messages and captions pile up from
 * one read to the next, so loops that count them clear them first. The last test calls
 * CheckFoundSize by itself, without a file.
 */
#include "core/matrix_files/matrix_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>

#include "core/values/label_text.h"
#include "tests/support/test_context.h"
#include "tests/support/workbook_bytes.h"

namespace corvane {
namespace {

using testing::TempFolder;
using testing::TestContext;
using testing::WriteFileBytes;

// Holds one state, one matrix and one result, which a second Read in the same test replaces. A
// test that compares two reads has to copy the matrix in between.
class MatrixReaderTest : public ::testing::Test {
 protected:
  // Some messages carry this title, such as the one on a wrong size; others bring their own, such
  // as "Corvane - Data Error".
  MatrixReaderTest() { t.state.errorTitle = "Corvane Error"; }

  // Names the files of input list 0 and reads them for the stated size;
  // what the reader made of them is kept in `read`.
  FoundSize Read(const std::vector<std::string>& names, int rows, int columns) {
    InputFileList& list = t.state.inputFileLists[0];
    // Clears the list first, so a read of one file after a read of two does not find the second
    // name again.
    list = {};
    for (size_t i = 0; i < names.size(); ++i) list.names[i] = names[i];
    // The index of the last file, not their number: two names give 1.
    list.last = static_cast<int>(names.size()) - 1;
    // The matrix carries the stated size into ReadMatrix, which compares it with what the files
    // hold.
    matrix.Allocate(rows, columns);
    read = ReadMatrix(t.context, list, matrix);
    return read.found;
  }

  // The path starts from CORVANE_SOURCE_DIR, which the build has to define, and not from the
  // directory the tests are run in.
  static std::string Fixture(const std::string& name) {
    return std::string(CORVANE_SOURCE_DIR) + "/tests/core/matrix_files/fixtures/" + name;
  }
  static std::string SampleFile(const std::string& name) {
    return std::string(CORVANE_SOURCE_DIR) + "/data/samples/" + name;
  }

  // Returns the full path, so that a call can stand directly in the list given to Read. The same
  // name used twice overwrites the earlier file.
  std::string File(const std::string& name, const std::string& bytes) {
    WriteFileBytes(folder.File(name), bytes);
    return folder.File(name);
  }

  TempFolder folder;
  TestContext t;
  LabeledMatrix matrix;
  MatrixRead read;
};

TEST_F(MatrixReaderTest, ReadsTextFilesSideBySide) {
  // A line of this form is row, column, value. Column 0 makes it a row label and row 0 a column
  // label, so " 2 , 0 ,Mills" labels row 2 and " 0 , 2 ,Mills" column 2.
  const std::string left =
      File("LEFT.TXT",
           " 1 , 0 ,Farms\r\n 2 , 0 ,Mills\r\n 0 , 1 ,Farms\r\n 0 , 2 ,Mills\r\n"
           "1,1,10\r\n2,2,20\r\n");
  const std::string right = File("right.txt", " 0 , 0 ,Corner\r\n 0 , 1 ,Exports\r\n1,1,5.5\r\n");
  // The second file goes on after the two columns of the first: its own column 1 becomes column 3,
  // so its 1,1,5.5 is stored at (1, 3).
  const FoundSize found = Read({left, right}, 2, 3);
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(found.rows, 2);
  EXPECT_EQ(found.columns, 3);
  EXPECT_EQ(matrix.at(1, 1), 10);
  EXPECT_EQ(matrix.at(2, 2), 20);
  EXPECT_EQ(matrix.at(1, 3), 5.5);
  EXPECT_EQ(matrix.rowLabel(2), "Mills           ");
  EXPECT_EQ(matrix.columnLabel(2),
            "Mills           ");  // the corner of the second file changes nothing
  EXPECT_EQ(matrix.columnLabel(3), "Exports         ");
  EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(MatrixReaderTest, ReportsTheSizeFound) {
  std::string bytes;
  // Rows run to 22 against the 20 stated, while column 25 is as stated; the message therefore
  // speaks of rows alone.
  for (int r = 1; r <= 22; ++r) bytes += std::to_string(r) + ",25,1\r\n";
  const FoundSize found = Read({File("BIG.TXT", bytes)}, 20, 25);
  EXPECT_FALSE(read.ok());
  // Unlike a refused file, one of another size still returns the size found along with the
  // failure.
  EXPECT_EQ(found.rows, 22);
  EXPECT_EQ(found.columns, 25);
  EXPECT_TRUE(found.differs);
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text,
            "Data are inconsistent with the indicated number of rows.\r Found 22 rows.\r");
  EXPECT_EQ(t.messages.shown[0].title, "Corvane Error");
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
  EXPECT_EQ(read.failure->message, t.messages.shown[0].text) << "the failure names its message";
}

TEST_F(MatrixReaderTest, ValuesBeyondTheStatedSizeAreCountedNotStored) {
  // The 7 at (12, 3) lies beyond the 10 stated rows and raises the size found to 12. The line
  // after it is inside the size and is stored as usual, which also brings the columns to the 10
  // stated.
  const FoundSize found = Read({File("A.TXT", "12,3,7\r\n10,10,1\r\n")}, 10, 10);
  EXPECT_EQ(found.rows, 12);
  EXPECT_EQ(matrix.at(10, 10), 1);
  // Row 11 can be looked at because the matrix has one row more than its stated size.
  EXPECT_EQ(matrix.at(11, 3), 0);  // the scratch row stays untouched
  EXPECT_EQ(t.messages.shown.at(0).text,
            "Data are inconsistent with the indicated number of rows.\r Found 12 rows.\r");
}

TEST_F(MatrixReaderTest, BothSizesWrong) {
  // Too small a table is reported like too large a one, and both sizes share a single message,
  // rows first.
  Read({File("A.TXT", "2,2,1\r\n")}, 3, 3);
  EXPECT_EQ(t.messages.shown.at(0).text,
            "Data are inconsistent with the indicated number of rows.\r Found 2 rows.\r"
            "Data are inconsistent with the indicated number of columns.\r Found 2 columns.");
}

// A refused file ends the read with one message, which names the file and
// where reading stopped on its last line; no size is found or offered, and
// the files after it are not read.
TEST_F(MatrixReaderTest, ARefusedFileIsReportedOnceWithItsPlace) {
  // The text may hold {}, which the loop replaces with the path of the file, as that is known only
  // when the temporary folder exists.
  struct Case {
    std::string name;
    std::string bytes;
    std::string text;  // the message, up to the line that names the file
    std::string place;
    std::string title;
    MessageIcon icon;
  };
  const std::string kDifHead =
      "TABLE\r\n0,1\r\n\"x\"\r\nVECTORS\r\n0,2\r\n\"\"\r\nTUPLES\r\n0,2\r\n\"\"\r\n";
  // The cases with NaN and infinity replace bytes 496 to 503 of this sample, so another sample
  // file would need another offset. A double is stored low byte first: the last two bytes f8 7f
  // make a NaN, f0 ff minus infinity.
  const std::string sample = testing::ReadFileBytes(SampleFile("japan2011.wk1"));
  const std::string kNotFinite = "The file holds a number that is not finite (NaN or infinity).";
  // Worksheet bytes hold zeros, at which a plain literal would end, so each string states its
  // length and has to be recounted when it changes. A record is two bytes of type, two of length
  // and its contents: the first one here takes 2 + 2 + 2 bytes, so the next begins at byte 6.
  const Case cases[] = {
      {"BAD.DIF", kDifHead + "LABEL\r\n0,0\r\n\"\"\r\n", "File: {} is not a valid DIF file.",
       "line 10", "Corvane - File Error 1", MessageIcon::Warning},
      {"BAD.WK1", std::string("\x00\x00\x02\x00\x07\x04\x01\x00\x00\x00", 10),
       "File: {} is not a Lotus v. 1.0 or 2.2 file.", "record at byte 0", "Corvane - File Error",
       MessageIcon::Warning},
      {"LATE.WK1", std::string("\x00\x00\x02\x00\x06\x04\x00\x00\x02\x00\x07\x04", 12),
       "File: {} is not a Lotus v. 1.0 or 2.2 file.", "record at byte 6", "Corvane - File Error",
       MessageIcon::Warning},
      // A worksheet whose bytes stop after its first record.
      {"CUT.WK1", std::string("\x00\x00\x02\x00\x06\x04", 6), "Input past end of file",
       "record at byte 6", "Corvane Error", MessageIcon::Error},
      {"SHORT.WK1", std::string("\x00\x00\x02\x00\x06\x04\x0e\x00\x03\x00\x7f\x01\x00", 13),
       "Type mismatch", "record at byte 6", "Corvane Error", MessageIcon::Error},
      {"ITEM.DIF", kDifHead + "DATA\r\n0,0\r\n\"\"\r\n-1,0\r\nBOT\r\n0,x\r\nV\r\n-1,0\r\nEOD\r\n",
       "Type mismatch", "line 15", "Corvane Error", MessageIcon::Error},
      {"HUGE.TXT", "1,0,Farm\r\n2,3,1e999\r\n", kNotFinite, "line 2, row 2, column 3",
       "Corvane - Data Error", MessageIcon::Warning},
      {"NEGATIVE.TXT", "5,5,-1E400\n", kNotFinite, "line 1, row 5, column 5",
       "Corvane - Data Error", MessageIcon::Warning},
      // The sample worksheet with NaN, then an infinity, in the value of its first data cell.
      {"NAN.WK1",
       sample.substr(0, 496) + std::string("\0\0\0\0\0\0\xf8\x7f", 8) + sample.substr(504),
       kNotFinite, "row 1, column 1", "Corvane - Data Error", MessageIcon::Warning},
      {"INF.WK1",
       sample.substr(0, 496) + std::string("\0\0\0\0\0\0\xf0\xff", 8) + sample.substr(504),
       kNotFinite, "row 1, column 1", "Corvane - Data Error", MessageIcon::Warning},
      // A spreadsheet's formula whose stored result is NaN.
      {"FORMULA.WK1", testing::ReadFileBytes(Fixture("small.err-formula.handmade.wk1")), kNotFinite,
       "row 2, column 2", "Corvane - Data Error", MessageIcon::Warning},
  };
  // A sound file listed after the faulty one. Its name must not turn up in the captions, which
  // would mean that reading went on.
  const std::string next = File("NEXT.TXT", "1,1,1\r\n");
  for (const Case& c : cases) {
    t.messages.shown.clear();
    t.progress.captions.clear();
    const std::string name = File(c.name, c.bytes);
    // 19 x 23 is the size of the sample worksheet, so its damaged copies are refused for their
    // number and not for their size.
    const FoundSize found = Read({name, next}, 19, 23);
    EXPECT_FALSE(read.ok()) << c.name;
    // Stays 0 even where sound lines came first, as in HUGE.TXT, whose label in row 1 precedes the
    // number that overflows to infinity.
    EXPECT_EQ(found.rows, 0) << c.name;
    EXPECT_EQ(found.columns, 0) << c.name;
    EXPECT_FALSE(found.differs) << c.name;
    ASSERT_EQ(t.messages.shown.size(), 1u) << c.name;
    EXPECT_EQ(read.failure->message, t.messages.shown[0].text) << c.name;
    std::string text = c.text;
    // Not every text has the placeholder; "Type mismatch", for one, names the file just in the
    // line added below.
    if (const size_t at = text.find("{}"); at != std::string::npos) text.replace(at, 2, name);
    EXPECT_EQ(t.messages.shown[0].text, text + "\rFile: " + name + ", " + c.place + ".");
    EXPECT_EQ(t.messages.shown[0].title, c.title) << c.name;
    EXPECT_EQ(t.messages.shown[0].icon, c.icon) << c.name;
    // The bar and the busy state have to be put back on the way out of a failure as well.
    EXPECT_FALSE(t.progress.barVisible);
    EXPECT_FALSE(t.progress.busy);
    for (const std::string& caption : t.progress.captions) {
      EXPECT_EQ(caption.find("NEXT.TXT"), std::string::npos) << c.name;
    }
    // Goes from 0 to one past the size, so that a NaN or infinity left in the outer rows and
    // columns is found too.
    for (int r = 0; r <= matrix.rows() + 1; ++r) {
      for (int col = 0; col <= matrix.columns() + 1; ++col) {
        ASSERT_TRUE(std::isfinite(matrix.at(r, col))) << c.name;
      }
    }
  }
}

// A named pipe with no writer would hold an ordinary open for ever.
TEST_F(MatrixReaderTest, RefusesAPipeAtOnce) {
  const std::string pipe = folder.File("PIPE.TXT");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // A directory is the second kind of thing that is no regular file; its name ends in .TXT so that
  // it looks like an input file.
  const std::string inside = folder.File("SUB.TXT");
  std::filesystem::create_directory(inside);
  for (const std::string& name : {pipe, inside}) {
    t.messages.shown.clear();
    const FoundSize found = Read({name}, 2, 2);
    EXPECT_FALSE(read.ok());
    EXPECT_FALSE(found.differs);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    // Nothing was read, so the message names the file without a place in it.
    EXPECT_EQ(t.messages.shown[0].text, "Not a regular file\rFile: " + name + ".");
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Error);
  }
}

TEST_F(MatrixReaderTest, ShowsItsProgressAndRestoresTheWindow) {
  t.progress.caption = "IO Model";
  // 1000 lines, enough for the bar to be moved more than once.
  std::string bytes;
  for (int r = 1; r <= 50; ++r) {
    for (int c = 1; c <= 20; ++c) bytes += std::to_string(r) + "," + std::to_string(c) + ",1.5\r\n";
  }
  const std::string name = File("P.TXT", bytes);
  Read({name}, 50, 20);
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(t.progress.captions.front(), "Reading " + name + "...");
  // The caption set before the read is back, after captions that named the file.
  EXPECT_EQ(t.progress.caption, "IO Model");
  EXPECT_FALSE(t.progress.busy);
  EXPECT_FALSE(t.progress.barVisible);
  ASSERT_GE(t.progress.barValues.size(), 2u);
  EXPECT_EQ(t.progress.barValues.back(), 100);
  // The bar moves by at least 4 at a time, so that a long file does not redraw it for every line.
  // The loop leaves out the last step, which goes to 100 from wherever the bar stood and may be
  // shorter.
  for (size_t i = 1; i + 1 < t.progress.barValues.size(); ++i) {
    EXPECT_GE(t.progress.barValues[i] - t.progress.barValues[i - 1], 4);
  }
}

// Each label is UTF-8 when it is valid UTF-8, else Windows-1252, on its own.
TEST_F(MatrixReaderTest, DecodesEachLabelOnItsOwn) {
  // The byte e9 alone is no valid UTF-8 and is read as é of Windows-1252, while c2 b5 is valid and
  // is read as µ, not as two characters. The literal is broken before the e of Straße, which would
  // otherwise count as a digit of the escape.
  const std::string text(
      " 1 , 0 ,Caf\xe9\r\n 2 , 0 ,Stra\xc3\x9f"
      "e\r\n 0 , 1 ,\xc2\xb5g\r\n2,1,2\r\n");
  const std::string dif =
      "TABLE\n0,1\n\"\"\nVECTORS\n0,2\n\"\"\nTUPLES\n0,3\n\"\"\nDATA\n0,0\n\"\"\n"
      "-1,0\nBOT\n1,0\n\"\"\n1,0\n\"\xc2\xb5g\"\n-1,0\nBOT\n1,0\n\"Caf\xe9\"\n0,1\nV\n"
      "-1,0\nBOT\n1,0\n\"Stra\xc3\x9f"
      "e\"\n0,2\nV\n-1,0\nEOD\n";
  for (const auto& [name, bytes] : {std::pair{"L.TXT", text}, {"L.DIF", dif}}) {
    const FoundSize found = Read({File(name, bytes)}, 2, 1);
    EXPECT_TRUE(read.ok()) << name;
    EXPECT_EQ(found.rows, 2);
    // The width counts characters, not bytes: Café has 4 characters in 5 bytes and gets 12 blanks.
    EXPECT_EQ(matrix.rowLabel(1), "Café            ") << name;
    EXPECT_EQ(matrix.rowLabel(2), "Straße          ") << name;
    EXPECT_EQ(matrix.columnLabel(1), "µg              ") << name;
  }
}

// Files that spreadsheet programs wrote read exactly as the same table in text form.
TEST_F(MatrixReaderTest, SpreadsheetFilesReadLikeTheTextTable) {
  // The files are read side by side as one table; text names the same table in text form, whose
  // reading serves as the expected result.
  struct Case {
    std::vector<std::string> files;
    std::string text;
    int rows, columns;
  };
  const Case cases[] = {
      {{Fixture("small.lo.dif")}, Fixture("small.txt"), 5, 4},
      {{Fixture("small.gn.dif")}, Fixture("small.txt"), 5, 4},
      // The last tuple leaves out its trailing empty cells; the widest tuple counts.
      {{Fixture("small.short-last-row.dif")}, Fixture("small.txt"), 5, 4},
      {{Fixture("japan2011.lo.dif")}, SampleFile("japan2011.txt"), 19, 23},
      {{Fixture("japan2011-left.lo.dif"), Fixture("japan2011-right.lo.dif")},
       SampleFile("japan2011.txt"),
       19,
       23},
      {{Fixture("small.csv")}, Fixture("small.txt"), 5, 4},
      {{Fixture("small.semicolon-decimal-comma.csv")}, Fixture("small.txt"), 5, 4},
      {{Fixture("small.lo.xlsx")}, Fixture("small.txt"), 5, 4},
      {{Fixture("japan2011.csv")}, SampleFile("japan2011.txt"), 19, 23},
      {{Fixture("japan2011.lo.xlsx")}, SampleFile("japan2011.txt"), 19, 23},
      {{Fixture("japan2011.gn.xlsx")}, SampleFile("japan2011.txt"), 19, 23},
  };
  for (const Case& c : cases) {
    const std::string shown = c.files[0];
    t.messages.shown.clear();
    const FoundSize found = Read(c.files, c.rows, c.columns);
    EXPECT_TRUE(read.ok()) << shown;
    EXPECT_TRUE(t.messages.shown.empty()) << shown;
    EXPECT_EQ(found.rows, c.rows) << shown;
    EXPECT_EQ(found.columns, c.columns) << shown;
    // A copy, because the next Read overwrites matrix. From here to the end of the loop body the
    // name read means this copy and hides the fixture's result.
    const LabeledMatrix read = matrix;
    Read({c.text}, c.rows, c.columns);
    for (int r = 1; r <= c.rows; ++r) {
      EXPECT_EQ(read.rowLabel(r), matrix.rowLabel(r)) << shown << " row " << r;
      for (int col = 1; col <= c.columns; ++col) {
        EXPECT_EQ(read.at(r, col), matrix.at(r, col)) << shown << " at " << r << "," << col;
      }
    }
    for (int col = 1; col <= c.columns; ++col) {
      EXPECT_EQ(read.columnLabel(col), matrix.columnLabel(col)) << shown << " column " << col;
    }
  }
}

// Sector codes and a year that a spreadsheet stored as numbers in the label
// row and column become their labels.
TEST_F(MatrixReaderTest, NumbersInTheLabelRowAndColumnBecomeLabels) {
  const FoundSize found = Read({Fixture("codes.lo.dif")}, 5, 4);
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(found.columns, 4);
  // A number in a label place is written out without decimals: 101 and not 101.0.
  const std::string columns[] = {"101", "102", "Households", "Exports"};
  const std::string rows[] = {"101", "102", "2011", "Profit", "Taxes"};
  // The arrays count from 0, the matrix from 1. FixedLabel brings the short text to the width at
  // which the matrix keeps its labels.
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(matrix.columnLabel(c), FixedLabel(columns[c - 1]));
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(matrix.rowLabel(r), FixedLabel(rows[r - 1]));
  EXPECT_EQ(matrix.at(1, 1), 10);
  EXPECT_EQ(matrix.at(0, 1), 0);  // a label, not a value
}

// A multi-regional table: two header rows (region, sector) and two label
// columns, joined into one label; two final demand columns, a value added row.
TEST_F(MatrixReaderTest, JoinsTheHeaderRowsAndLabelColumnsOfAWideTable) {
  // The layout is left as it was built, so the reader has to find the two header rows and two
  // label columns itself. They are not part of the size: 2 regions x 3 sectors and 2 final demand
  // columns make 8, and 6 sector rows and value added make 7.
  const FoundSize found = Read({Fixture("mrio-two-headers.csv")}, 7, 8);
  EXPECT_TRUE(read.ok());
  EXPECT_TRUE(t.messages.shown.empty());
  EXPECT_EQ(found.rows, 7);
  EXPECT_EQ(found.columns, 8);
  const std::string columns[] = {"R1/Agri", "R1/Manu", "R1/Serv",         "R2/Agri",
                                 "R2/Manu", "R2/Serv", "R1/Final demand", "R2/Final demand"};
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(matrix.columnLabel(c), FixedLabel(columns[c - 1]));
  EXPECT_EQ(matrix.rowLabel(1), FixedLabel("R1/Agri"));
  EXPECT_EQ(matrix.rowLabel(6), FixedLabel("R2/Serv"));
  EXPECT_EQ(matrix.rowLabel(7), FixedLabel("VA/Value added"));
  EXPECT_EQ(matrix.at(1, 1), 31.63);
  EXPECT_EQ(matrix.at(6, 8), 131.17);
  EXPECT_EQ(matrix.at(7, 6), 120.76);
  EXPECT_EQ(matrix.at(7, 7), 0);  // an empty cell
  // No label was cut: the longest, R1/Final demand, has 15 of the 16 characters.
  EXPECT_TRUE(t.messages.notes.empty());
}

TEST_F(MatrixReaderTest, WideTablesSideBySideFollowTheStatesLayout) {
  const std::string left = File("left.csv", ",,Farm\r\n,,101\r\nR1,Farm,1\r\nR1,Mill,2\r\n");
  const std::string right = File("right.csv", ",,Exports\r\n,,901\r\nR1,Farm,3\r\nR1,Mill,4\r\n");
  // The second header row holds numbers, 101 and 901, which could as well be data, so the layout
  // states that there are two label rows. It applies to both files of the list.
  t.state.tableLayout.labelRows = 2;
  const FoundSize found = Read({left, right}, 2, 2);
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(found.columns, 2);
  EXPECT_EQ(matrix.columnLabel(1), FixedLabel("Farm/101"));
  EXPECT_EQ(matrix.columnLabel(2), FixedLabel("Exports/901"));
  EXPECT_EQ(matrix.rowLabel(2), FixedLabel("R1/Mill"));
  EXPECT_EQ(matrix.at(2, 2), 4);
}

TEST_F(MatrixReaderTest, NotesOnceThatLabelsWereCut) {
  const std::string left =
      File("a.csv", ",Agriculture and fishing\r\nManufacturing industries,1\r\n");
  // Its row label is empty and must not wipe out the one that the first file gave row 1. Its
  // column label is too long as well, so labels are cut in both files and still one note is made.
  const std::string right = File("b.csv", ",Financial services\r\n,2\r\n");
  Read({left, right}, 1, 2);
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(t.messages.notes,
            std::vector<std::string>{"Labels longer than 16 characters were cut to 16."});
  EXPECT_EQ(matrix.rowLabel(1), "Manufacturing in");
  EXPECT_TRUE(t.messages.shown.empty());
}

// Each refusal of a wide table is one message that names the file and, for a cell, its place.
TEST_F(MatrixReaderTest, RefusesAWideTableWithOneMessage) {
  // A fault in a cell is titled a data error and adds its place after the file's name; a fault of
  // the workbook as a whole is a file error and names the file alone.
  const struct {
    const char* name;
    std::string bytes;
    std::string text;
    std::string title;
  } cases[] = {
      {"TEXT.CSV", ",Farm,Mill\r\nFarm,n/a,1\r\nMill,2,3\r\n",
       "The file holds the text \"n/a\" where a number should stand.\rFile: {}, row 2, column 2 "
       "(B2).",
       "Corvane - Data Error"},
      {"NOT.XLSX", ",Farm\r\nFarm,1\r\n", "The file is not an XLSX workbook.\rFile: {}.",
       "Corvane - File Error"},
      {"EMPTY.XLSX", testing::WorkbookBytes({{"Sheet1", testing::SheetXml("")}}),
       "The sheet \"Sheet1\" of the workbook is empty.\rFile: {}.", "Corvane - File Error"},
      {"BROKEN.XLSX", testing::WorkbookBytes({{"Sheet1", "<worksheet><row>"}}),
       "The workbook part xl/worksheets/sheet1.xml is not well-formed XML (no element found at "
       "line 1).\rFile: {}.",
       "Corvane - File Error"},
  };
  for (const auto& c : cases) {
    t.messages.shown.clear();
    const std::string name = File(c.name, c.bytes);
    const FoundSize found = Read({name}, 2, 2);
    EXPECT_FALSE(read.ok()) << c.name;
    EXPECT_EQ(found.rows, 0) << c.name;
    ASSERT_EQ(t.messages.shown.size(), 1u) << c.name;
    std::string text = c.text;
    // Each text here has the placeholder, so the position is used unchecked. A text without it
    // would make replace throw.
    text.replace(text.find("{}"), 2, name);
    EXPECT_EQ(t.messages.shown[0].text, text);
    EXPECT_EQ(t.messages.shown[0].title, c.title) << c.name;
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning) << c.name;
  }
}

// The sheet a workbook is read from comes from the state's layout.
TEST_F(MatrixReaderTest, ReadsTheSheetTheLayoutNames) {
  // Table has no labels at all, yet B2 is still data cell (1, 1): row 1 and column A are kept for
  // labels even when they are empty.
  const std::string name =
      File("two.xlsx",
           testing::WorkbookBytes(
               {{"Notes", testing::SheetXml("")},
                {"Table", testing::SheetXml("<row r=\"2\"><c r=\"B2\"><v>9</v></c></row>")}}));
  t.state.tableLayout.sheet = "Table";
  Read({name}, 1, 1);
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(matrix.at(1, 1), 9);
  t.state.tableLayout.sheet = "Other";
  Read({name}, 1, 1);
  // Nothing was cleared between the two reads, so a count of one also shows that the first gave no
  // message.
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text, "The workbook has no sheet \"Other\".\rFile: " + name + ".");
}

TEST(CheckFoundSize, ReportsEveryLimitBroken) {
  struct Case {
    int rows, columns;
    std::string message;
  };
  // Rows and columns must lie between 3 and 1024. The part on rows ends in two line breaks even
  // when it stands alone, the part on columns in none, and 2 x 2000 joins both into one message.
  const Case cases[] = {
      {5, 5, ""},
      {2, 5, "The file does not have enough rows.\r\r"},
      {2000, 5, "The file has too many rows.\r\r"},
      {5, 1, "The file does not have enough columns."},
      {2, 2000, "The file does not have enough rows.\r\rThe file has too many columns."},
  };
  for (const Case& c : cases) {
    testing::RecordingMessages messages;
    const bool acceptable = CheckFoundSize(messages, c.rows, c.columns, 3, 3, 1024, 1024);
    EXPECT_EQ(acceptable, c.message.empty());
    // An acceptable size has no message to look at; shown[0] below would not exist.
    if (c.message.empty()) continue;
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.message);
    EXPECT_EQ(messages.shown[0].title, "File Size Error");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
  }
}

}  // namespace
}  // namespace corvane
