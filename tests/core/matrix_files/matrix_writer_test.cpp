/*
 * Runs the matrix writer against a temporary folder and checks the files, messages and saved state
 * that each run leaves. Save fills the output options and the number format and hands over to
 * Write, which calls WriteMatrix and keeps its outcome in the fixture's fields; ReadBack then
 * loads the files through ReadMatrix so that ExpectSame can compare them with the source matrix.
 * The runs of one test share the options, the input list and the list of shown messages, so
 * messages are cleared before a second run and replies are queued before the write that asks for
 * them.
 */
#include "core/matrix_files/matrix_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/matrix_files/matrix_reader.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/locked_folder.h"
#include "tests/support/test_context.h"
#include "tests/support/test_random.h"

namespace corvane {
namespace {

using testing::TempFolder;
using testing::TestContext;

// A labelled matrix with some zero cells and values of every magnitude.
LabeledMatrix SampleMatrix(int rows, int columns, unsigned seed) {
  // The generator is seeded by the caller alone, so a failing matrix can be built again from the
  // seed that ExpectSame prints.
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> exponent(-8, 12);
  LabeledMatrix m(rows, columns);
  for (int r = 1; r <= rows; ++r) m.setRowLabel(r, "Row " + std::to_string(r));
  for (int c = 1; c <= columns; ++c) {
    m.setColumnLabel(c, "Column number " + std::to_string(c));
    for (int r = 1; r <= rows; ++r) {
      // Cells whose row and column add up to a multiple of 5 stay zero, for example (1,4) and
      // (2,3). The others lie below 1e12 in size and may have either sign.
      if ((r + c) % 5 != 0) m.at(r, c) = mantissa(random) * std::pow(10.0, exponent(random));
    }
  }
  return m;
}

// The test library builds a new fixture for each test, so files and options left by one test
// cannot cause replace questions or name clashes in another.
class MatrixWriterTest : public ::testing::Test {
 protected:
  void Save(const LabeledMatrix& m, bool text, bool wk1) {
    // The second to fourth flags select the text file, the WK1 worksheets and the DIF file. The
    // extension .OUT is replaced by that of each type, so RESULT.OUT becomes RESULT.txt or
    // RESULT.wk1.
    t.state.outputOptions = {false, text, wk1, false, folder.File("RESULT.OUT")};
    t.state.numberFormat.Set("F2", 12);
    Write(m);
  }

  // Writes under the output options' name, never over the files of input
  // list 0; keeps whether it was written, and the failure's message.
  void Write(const LabeledMatrix& m) {
    // The outcome is copied into plain fields so that tests can check it after the call. Exactly
    // one side is filled: a failure leaves fileList empty, a success leaves failure empty.
    const OrFailure<SavedMatrix> saved =
        WriteMatrix(t.context, m, t.state.outputOptions.name, t.state.inputFileLists[0]);
    written = saved.ok();
    fileList = saved.ok() ? saved.value().fileList : "";
    failure = saved.ok() ? "" : saved.failure().message;
  }

  // Reads the named files back side by side for the stated size.
  LabeledMatrix ReadBack(const std::vector<std::string>& names, int rows, int columns) {
    // This replaces input list 0, which Write passes on as the files not to overwrite. A later
    // Write in the same test therefore treats the files read here as its inputs.
    InputFileList& list = t.state.inputFileLists[0];
    list = {};
    for (size_t i = 0; i < names.size(); ++i) list.names[i] = folder.File(names[i]);
    // The index of the last name in use, not a count: three names give 2.
    list.last = static_cast<int>(names.size()) - 1;
    LabeledMatrix m(rows, columns);
    ReadMatrix(t.context, list, m);
    return m;
  }

  // The bounds come from the first matrix, so the second must be at least as large.
  static void ExpectSame(const LabeledMatrix& a, const LabeledMatrix& b, unsigned seed) {
    for (int r = 1; r <= a.rows(); ++r) {
      EXPECT_EQ(a.rowLabel(r), b.rowLabel(r));
      for (int c = 1; c <= a.columns(); ++c) {
        // The tolerance is relative to the expected value: 1000 may differ by 1e-11, while a zero
        // cell must read back as exactly zero. The first bad cell leaves this function, which
        // avoids a flood of messages but also skips the column labels.
        ASSERT_NEAR(a.at(r, c), b.at(r, c), std::fabs(a.at(r, c)) * 1e-14)
            << "cell " << r << "," << c << " seed " << seed;
      }
    }
    for (int c = 1; c <= a.columns(); ++c) EXPECT_EQ(a.columnLabel(c), b.columnLabel(c));
  }

  TempFolder folder;
  TestContext t;
  bool written = false;
  std::string fileList;  // the files written, as the closing message lists them
  std::string failure;   // the message of the failure returned
};

// A worksheet takes 254 matrix columns, so 600 columns fill files of 254, 254 and 92.
TEST_F(MatrixWriterTest, WideMatrixSplitsOverThreeWorksheetsAndReadsBack) {
  const testing::TestRandom random;
  const LabeledMatrix m = SampleMatrix(3, 600, random.seed());
  Save(m, false, true);
  EXPECT_TRUE(written);
  ASSERT_EQ(t.messages.shown.size(), 1u);
  const std::string list = folder.File("RESULT.wk1") + "\r" + folder.File("RESUL2.wk1") + "\r" +
                           folder.File("RESUL3.wk1") + "\r";
  EXPECT_EQ(
      t.messages.shown[0].text,
      "Corvane has arrived at a solution.\rThe solution is in matrix A(3,600) filed as:\r" + list);
  EXPECT_EQ(fileList, list);
  EXPECT_EQ(t.messages.shown[0].title, "Corvane - Solution");
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Information);
  // The state records the size of the whole matrix, not that of the last worksheet.
  EXPECT_EQ(t.state.sheetSize.rows, 3);
  EXPECT_EQ(t.state.sheetSize.columns, 600);
  // The names are indexed from 0, so the third worksheet is at 2 and the entry after it must be
  // empty.
  EXPECT_EQ(t.state.sheetInputNames[2], folder.File("RESUL3.wk1"));
  EXPECT_EQ(t.state.sheetInputNames[3], "");

  const LabeledMatrix third =
      ReadBack({"RESUL3.wk1"}, 3, 92);  // columns numbered from 1 in every file
  EXPECT_TRUE(written);
  // Two full worksheets hold 2 * 254 = 508 columns, so the third begins with column 509 of the
  // matrix.
  EXPECT_EQ(third.columnLabel(1), m.columnLabel(509));
  ExpectSame(m, ReadBack({"RESULT.wk1", "RESUL2.wk1", "RESUL3.wk1"}, 3, 600), random.seed());
  EXPECT_TRUE(written);
}

// The worksheet limit of 254 columns does not apply to text: all 600 columns go into one file, and
// no second file may appear.
TEST_F(MatrixWriterTest, TextFileHoldsAllColumnsAndReadsBack) {
  const testing::TestRandom random;
  const LabeledMatrix m = SampleMatrix(4, 600, random.seed());
  Save(m, true, false);
  EXPECT_TRUE(std::filesystem::exists(folder.File("RESULT.txt")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("RESUL2.txt")));
  ExpectSame(m, ReadBack({"RESULT.txt"}, 4, 600), random.seed());
}

// Task code -3 asks for small files. Ten columns are then split into seven and three, in the text
// files as well as the worksheets, and all text files are listed before the first worksheet.
TEST_F(MatrixWriterTest, SmallFilesSplitInTwo) {
  t.state.taskCode = -3;
  Save(SampleMatrix(2, 10, 1), true, true);
  const std::string expected = folder.File("RESULT.txt") + "\r" + folder.File("RESUL2.txt") + "\r" +
                               folder.File("RESULT.wk1") + "\r" + folder.File("RESUL2.wk1") + "\r";
  EXPECT_NE(t.messages.shown.at(0).text.find(expected), std::string::npos);
  // The label reads back with a blank after its 15 characters, so the expected text must keep that
  // blank.
  EXPECT_EQ(ReadBack({"RESULT.txt"}, 2, 7).columnLabel(7), "Column number 7 ");
  EXPECT_TRUE(written);
  EXPECT_EQ(ReadBack({"RESUL2.wk1"}, 2, 3).columnLabel(1), "Column number 8 ");
  EXPECT_TRUE(written);

  // Four columns fit in one small file. RESULT.txt still exists from the run above, yet the first
  // message is the closing one: the name given by the options is replaced without a question.
  t.messages.shown.clear();
  Save(SampleMatrix(2, 4, 1), true, false);
  EXPECT_EQ(t.messages.shown.at(0).text,
            "Corvane has arrived at a solution.\rThe solution is in matrix A(2,4) filed as:\r" +
                folder.File("RESULT.txt") + "\r");
}

TEST_F(MatrixWriterTest, EveryTypeAtOnceInItsOrderAndCsvXlsxAndDifInOneFile) {
  const testing::TestRandom random;
  const LabeledMatrix m = SampleMatrix(3, 600, random.seed());
  // The braces set only the leading flags and the name; CSV and XLSX are switched on by field name
  // below.
  t.state.outputOptions = {false, true, true, true, folder.File("RESULT.OUT")};
  t.state.outputOptions.csv = true;
  t.state.outputOptions.xlsx = true;
  Write(m);
  EXPECT_TRUE(written);
  std::string list;
  // The closing message lists the types in this fixed order. Only the worksheets need more than
  // one file for 600 columns.
  for (const char* name : {"RESULT.txt", "RESULT.wk1", "RESUL2.wk1", "RESUL3.wk1", "RESULT.csv",
                           "RESULT.xlsx", "RESULT.dif"}) {
    list += folder.File(name) + "\r";
  }
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(
      t.messages.shown[0].text,
      "Corvane has arrived at a solution.\rThe solution is in matrix A(3,600) filed as:\r" + list);
  // Counting the folder's entries also catches stray files that the list does not mention.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 7);
  const std::string csv = testing::ReadFileBytes(folder.File("RESULT.csv"));
  const std::string labelRow = csv.substr(0, csv.find('\r'));
  // The row starts with an empty field above the row labels, so 600 labels follow 600 commas. The
  // count works because no label contains a comma.
  EXPECT_EQ(std::count(labelRow.begin(), labelRow.end(), ','), 600)
      << "one file holds every column";
  ExpectSame(m, ReadBack({"RESULT.dif"}, 3, 600), random.seed());
}

// CSV files and workbooks follow the same split of seven and three columns as the other small
// files.
TEST_F(MatrixWriterTest, SmallFilesSplitCsvFilesAndWorkbooksInTwo) {
  t.state.taskCode = -3;
  t.state.outputOptions = {false, false, false, false, folder.File("RESULT.OUT")};
  t.state.outputOptions.csv = true;
  t.state.outputOptions.xlsx = true;
  Write(SampleMatrix(2, 10, 1));
  const std::string expected = folder.File("RESULT.csv") + "\r" + folder.File("RESUL2.csv") + "\r" +
                               folder.File("RESULT.xlsx") + "\r" + folder.File("RESUL2.xlsx") +
                               "\r";
  EXPECT_NE(t.messages.shown.at(0).text.find(expected), std::string::npos);
  const std::string second = testing::ReadFileBytes(folder.File("RESUL2.csv"));
  // The second file starts at column 8 and repeats the empty corner field. Unlike the labels read
  // back from text files and worksheets, these carry no blank at the end.
  EXPECT_EQ(second.substr(0, second.find('\r')),
            ",\"Column number 8\",\"Column number 9\",\"Column number 10\"");
}

// Nine worksheets of 254 columns hold 2286, so the last 14 of the 2300 columns are dropped. The
// warning comes before the closing message, and the run still counts as written.
TEST_F(MatrixWriterTest, StopsAfterNineWorksheets) {
  Save(SampleMatrix(1, 2300, 2), false, true);
  ASSERT_EQ(t.messages.shown.size(), 2u);
  EXPECT_EQ(t.messages.shown[0].text, "Saved 2286 columns in 9 files.  Will save no more.");
  EXPECT_EQ(t.messages.shown[0].title, "Corvane - Worksheets");
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
  EXPECT_NE(t.messages.shown[1].text.find(folder.File("RESUL9.wk1")), std::string::npos);
  EXPECT_TRUE(written);
}

TEST_F(MatrixWriterTest, GivingUpAfterAFileErrorClaimsNothing) {
  // The folder "missing" is never created, so the text file cannot be opened under this name.
  t.state.outputOptions = {false, true, false, false, folder.File("missing/RESULT.txt")};
  Write(SampleMatrix(2, 2, 3));
  EXPECT_FALSE(written);
  for (const Message& m : t.messages.shown) {
    EXPECT_EQ(m.text.find("arrived at a solution"), std::string::npos);
  }
  EXPECT_EQ(t.state.outputOptions.name, folder.File("missing/RESULT.txt"));
}

TEST_F(MatrixWriterTest, ARefusedFolderIsRescuedUnderAGeneratedNameForTheWholeSet) {
  testing::TemporaryHome home;
  testing::LockedFolder locked;
  // Where the account may write to any folder, as root can, the write would succeed and there
  // would be no rescue to test.
  if (!locked.locked()) GTEST_SKIP() << "no folder can be made unwritable here";
  t.state.outputOptions = {false, true, true, false, locked.path() + "/RESULT"};
  t.state.numberFormat.Set("F2", 12);
  const LabeledMatrix m = SampleMatrix(2, 300, 5);
  Write(m);
  EXPECT_TRUE(written);
  // One question for the text file; the worksheets then follow it to the new name.
  ASSERT_EQ(t.messages.shown.size(), 2u);
  EXPECT_EQ(t.messages.shown[0].text.substr(0, 17), "Permission denied");
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Question);
  const std::string& closing = t.messages.shown[1].text;
  // The generated name is not known beforehand, so it is cut out of the closing message: from the
  // home folder's path up to the next carriage return, which is the text file's line.
  const size_t start = closing.find(home.path().string());
  ASSERT_NE(start, std::string::npos) << closing;
  const std::string text = closing.substr(start, closing.find('\r', start) - start);
  EXPECT_TRUE(std::filesystem::path(text).filename().string().starts_with("ZEP"));
  // Dropping the four characters of ".txt" leaves the stem that the worksheets must share.
  const std::string stem = text.substr(0, text.size() - 4);
  // The second worksheet's name is computed with NumberedFileName because the generated stem may
  // itself end in 2, in which case the digit is added instead of replacing the last character.
  EXPECT_EQ(closing.substr(start),
            text + "\r" + stem + ".wk1\r" + NumberedFileName(stem, 2, ".wk1") + "\r");
  ExpectSame(m, ReadBack({text}, 2, 300), 5);
  // One text file and two worksheets, as 300 columns split into 254 and 46.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 3);
  EXPECT_EQ(t.state.outputOptions.name, locked.path() + "/RESULT");  // the user's name is kept
}

// The run's files: the text file, then three worksheets of which only the
// second holds numbers, so that a file size limit between the first
// worksheet's size and the second's fails the run in its third file.
TEST_F(MatrixWriterTest, AFullDiskMidwayLeavesEveryOldOutputAsItWas) {
  LabeledMatrix m(3, 600);
  // Columns 255 to 508 are exactly those of the second worksheet, which makes it larger than its
  // neighbours.
  for (int c = 255; c <= 508; ++c) {
    for (int r = 1; r <= 3; ++r) m.at(r, c) = 1234.5678 * r + c;
  }
  const std::vector<std::string> names = {"RESULT.txt", "RESULT.wk1", "RESUL2.wk1", "RESUL3.wk1"};
  const auto sizeOf = [&](const std::string& name) {
    return std::filesystem::file_size(folder.File(name));
  };
  // A trial run under no limit measures the worksheets, so the test does not depend on fixed file
  // sizes.
  Save(m, false, true);
  ASSERT_TRUE(written);
  const auto first = sizeOf("RESULT.wk1");
  const auto second = sizeOf("RESUL2.wk1");
  // A gap of more than 100 bytes puts the midpoint used as the limit over 50 bytes away from
  // either size.
  ASSERT_GT(second, first + 100);
  // The old contents replace the trial output, so any file touched by the next run shows up as a
  // difference.
  for (const std::string& name : names) testing::WriteFileBytes(folder.File(name), "old " + name);
  t.messages.shown.clear();
  t.messages.Answer(MessageAnswer::Yes);  // replace RESUL2.wk1
  t.messages.Answer(MessageAnswer::Yes);  // and RESUL3.wk1
  t.messages.Answer(MessageAnswer::No);   // no second try after the full disk
  {
    // The limit lasts only for this block, so the checks below run without it.
    testing::FileSizeLimit limit((first + second) / 2);
    // Only worksheets are asked for here; RESULT.txt stands by and must keep its contents too.
    t.state.outputOptions = {false, false, true, false, folder.File("RESULT.OUT")};
    Write(m);
  }
  EXPECT_FALSE(written);
  for (const std::string& name : names) {
    // RESULT.wk1 fits under the limit and must be unchanged all the same, so no finished file may
    // take its final name until the whole set has been written.
    EXPECT_EQ(testing::ReadFileBytes(folder.File(name)), "old " + name) << name;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 4)
      << "no temporary file is left behind";
  // The worksheets after the first are named by the writer: replacing them
  // was asked first.
  ASSERT_EQ(t.messages.shown.size(), 3u);
  EXPECT_EQ(t.messages.shown[0].text,
            "File " + folder.File("RESUL2.wk1") + " exists.\rReplace existing file?");
  EXPECT_EQ(t.messages.shown[1].text,
            "File " + folder.File("RESUL3.wk1") + " exists.\rReplace existing file?");
  EXPECT_NE(t.messages.shown[2].text.find("\rFile: " + folder.File("RESUL2.wk1") + "\r"),
            std::string::npos)
      << "names the file that failed: " << t.messages.shown[2].text;
}

TEST_F(MatrixWriterTest, AWorksheetThatIsAnInputEndsTheRunWithNothingWritten) {
  // The 300 columns need two worksheets, and the second one's name is the input file. The run must
  // be refused before RESULT.wk1, which is free to be replaced, is touched.
  const std::vector<std::string> names = {"RESULT.wk1", "RESUL2.wk1"};
  for (const std::string& name : names) testing::WriteFileBytes(folder.File(name), "old " + name);
  t.state.inputFileLists[0].names = {folder.File("RESUL2.wk1"), "", "", ""};
  t.state.inputFileLists[0].last = 0;
  Save(SampleMatrix(2, 300, 7), false, true);
  EXPECT_FALSE(written);
  EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{
                                    "File " + folder.File("RESUL2.wk1") +
                                    " is an input file of this run.\rChoose another output name."});
  // The caller gets the same text in the returned failure that the user was shown.
  EXPECT_EQ(failure, t.messages.Texts()[0]);
  for (const std::string& name : names) {
    EXPECT_EQ(testing::ReadFileBytes(folder.File(name)), "old " + name) << name;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

// The names of a set's later files come from the writer, not from the
// user: each gets the checks of the output name before anything is written.
// Each case writes the output "ww" beside an old w3.wk1 and an old a2.txt
// (the input of the run where `a2IsInput` says so, else a folder's name).
TEST_F(MatrixWriterTest, NamesTheWriterDerivesAreCheckedBeforeAnythingIsWritten) {
  namespace fs = std::filesystem;
  const std::string another = "\rChoose another output name.";
  const struct {
    const char* what;
    const char* output;
    // Chooses text output with task code -3; otherwise the case writes worksheets.
    bool smallFiles;
    bool a2IsInput;
    MessageAnswer answer;
    bool passes;
    // The first message shown, and also the returned failure when the case does not pass.
    std::string said;
  } cases[] = {
      {"an old worksheet kept", "ww", false, true, MessageAnswer::No, false,
       "File " + folder.File("w3.wk1") + " exists.\rReplace existing file?"},
      {"an old worksheet replaced", "ww", false, true, MessageAnswer::Yes, true,
       "File " + folder.File("w3.wk1") + " exists.\rReplace existing file?"},
      {"a small file's second half is an input", "ab", true, true, MessageAnswer::Yes, false,
       "File " + folder.File("a2.txt") + " is an input file of this run." + another},
      {"a small file's second half is a folder", "ab", true, false, MessageAnswer::Yes, false,
       "The name of file a2.txt is invalid.\rIt is the name of a folder."},
  };
  for (const auto& c : cases) {
    // The cases share one folder, so each starts by emptying it, including the folder that may
    // bear the name a2.txt.
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
    testing::WriteFileBytes(folder.File("w3.wk1"), "old w3");
    if (c.a2IsInput) {
      testing::WriteFileBytes(folder.File("a2.txt"), "the table");
    } else {
      fs::create_directory(folder.File("a2.txt"));
    }
    // The input list names a2.txt in every case. When that name belongs to a folder, the message
    // about the folder is the one expected.
    t.state.inputFileLists[0].names = {folder.File("a2.txt"), "", "", ""};
    t.state.inputFileLists[0].last = 0;
    t.state.taskCode = c.smallFiles ? -3 : 0;
    t.messages.shown.clear();
    t.messages.Answer(c.answer);
    t.state.outputOptions = {false, c.smallFiles, !c.smallFiles, false, folder.File(c.output)};
    Write(SampleMatrix(2, 600, 9));
    EXPECT_EQ(written, c.passes) << c.what;
    EXPECT_EQ(t.messages.shown.at(0).text, c.said) << c.what;
    EXPECT_EQ(failure, c.passes ? "" : c.said) << c.what;
    // The old worksheet may change only in the case that passes.
    EXPECT_EQ(testing::ReadFileBytes(folder.File("w3.wk1")) == "old w3", !c.passes) << c.what;
    EXPECT_EQ(fs::exists(folder.File("ww.wk1")), c.passes) << c.what;
    EXPECT_FALSE(fs::exists(folder.File("ab.txt"))) << c.what;
  }
}

// A worksheet holds 8,192 rows with its label row: one matrix row more is
// refused before any file of the run is written, and the message names the
// formats that hold it.
TEST_F(MatrixWriterTest, AWorksheetTakesAtMost8191MatrixRows) {
  LabeledMatrix tallest(8191, 1);
  // A value in the very last row shows that the row was stored and not cut off.
  tallest.at(8191, 1) = 5;
  Save(tallest, false, true);
  EXPECT_TRUE(written);
  EXPECT_EQ(ReadBack({"RESULT.wk1"}, 8191, 1).at(8191, 1), 5);

  t.messages.shown.clear();
  LabeledMatrix tooTall(8192, 1);
  // Text would come first in the order of writing, so a missing TALL.txt shows that the row check
  // precedes all output. The new name keeps the RESULT.wk1 written above out of the checks.
  t.state.outputOptions = {false, true, true, false, folder.File("TALL.OUT")};
  Write(tooTall);
  EXPECT_FALSE(written);
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text,
            "A WK1 worksheet holds at most 8,192 rows, the label row included; this matrix has "
            "8,192 rows.\rSave it as a text, CSV or XLSX file.");
  EXPECT_EQ(failure, t.messages.shown[0].text);
  EXPECT_EQ(t.messages.shown[0].title, "Corvane - Worksheets");
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
  EXPECT_FALSE(std::filesystem::exists(folder.File("TALL.wk1")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("TALL.txt")));
}

TEST(NumberedFileName, ReplacesTheLastCharacterOfTheStem) {
  // File 1 keeps the stem as it is; numbering starts with the second file.
  EXPECT_EQ(NumberedFileName("RESULT", 1, ".wk1"), "RESULT.wk1");
  EXPECT_EQ(NumberedFileName("RESULT", 2, ".wk1"), "RESUL2.wk1");
  // Only the file's own name changes, even when it is a single character; the folder part stays.
  EXPECT_EQ(NumberedFileName("/d/R", 9, ".txt"), "/d/9.txt");
  // Replacing the final 2 by 2 would give the first file's name again, so the digit is appended.
  // For file 3 the replacement already differs.
  EXPECT_EQ(NumberedFileName("ZEP00012", 2, ".wk1"), "ZEP000122.wk1");  // never file 1's name
  EXPECT_EQ(NumberedFileName("ZEP00012", 3, ".wk1"), "ZEP00013.wk1");
  // The last letter takes two bytes in UTF-8, and both must go, or a broken character would remain
  // before the digit.
  EXPECT_EQ(NumberedFileName("Ergebnis\u00e4", 2, ".wk1"), "Ergebnis2.wk1");  // a whole character
}

}  // namespace
}  // namespace corvane
