#include "core/matrix_files/matrix_reader.h"

#include <gtest/gtest.h>

#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::TempFolder;
using testing::TestContext;
using testing::WriteFileBytes;

class MatrixReaderTest : public ::testing::Test {
 protected:
  MatrixReaderTest() { t.state.errorTitle = "Corvane Error"; }

  // Names the files of input list 0 and reads them for the stated size.
  FoundSize Read(const std::vector<std::string>& names, int rows, int columns) {
    InputFileList& list = t.state.inputFileLists[0];
    list = {};
    for (size_t i = 0; i < names.size(); ++i) list.names[i] = names[i];
    list.last = static_cast<int>(names.size()) - 1;
    matrix.Allocate(rows, columns);
    return ReadMatrix(t.context, matrix);
  }

  std::string File(const std::string& name, const std::string& bytes) {
    WriteFileBytes(folder.File(name), bytes);
    return folder.File(name);
  }

  TempFolder folder;
  TestContext t;
  LabeledMatrix matrix;
};

TEST_F(MatrixReaderTest, ReadsTextFilesSideBySide) {
  const std::string left =
      File("LEFT.TXT",
           " 1 , 0 ,Farms\r\n 2 , 0 ,Mills\r\n 0 , 1 ,Farms\r\n 0 , 2 ,Mills\r\n"
           "1,1,10\r\n2,2,20\r\n");
  const std::string right = File("right.txt", " 0 , 0 ,Corner\r\n 0 , 1 ,Exports\r\n1,1,5.5\r\n");
  const FoundSize found = Read({left, right}, 2, 3);
  EXPECT_EQ(t.state.errorFlag, 0);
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
  for (int r = 1; r <= 22; ++r) bytes += std::to_string(r) + ",25,1\r\n";
  const FoundSize found = Read({File("BIG.TXT", bytes)}, 20, 25);
  EXPECT_EQ(t.state.errorFlag, -1);
  EXPECT_EQ(found.rows, 22);
  EXPECT_EQ(found.columns, 25);
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text,
            "Data are inconsistent with the indicated number of rows.\r Found 22 rows.\r");
  EXPECT_EQ(t.messages.shown[0].title, "Corvane Error");
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
}

TEST_F(MatrixReaderTest, ValuesBeyondTheStatedSizeAreCountedNotStored) {
  const FoundSize found = Read({File("A.TXT", "12,3,7\r\n10,10,1\r\n")}, 10, 10);
  EXPECT_EQ(found.rows, 12);
  EXPECT_EQ(matrix.at(10, 10), 1);
  EXPECT_EQ(matrix.at(11, 3), 0);  // the scratch row stays untouched
  EXPECT_EQ(t.messages.shown.at(0).text,
            "Data are inconsistent with the indicated number of rows.\r Found 12 rows.\r");
}

TEST_F(MatrixReaderTest, BothSizesWrong) {
  Read({File("A.TXT", "2,2,1\r\n")}, 3, 3);
  EXPECT_EQ(t.messages.shown.at(0).text,
            "Data are inconsistent with the indicated number of rows.\r Found 2 rows.\r"
            "Data are inconsistent with the indicated number of columns.\r Found 2 columns.");
}

TEST_F(MatrixReaderTest, FormatFailuresEndTheReadWithTheirOwnTitles) {
  struct Case {
    std::string name;
    std::string bytes;
    std::string text;
    std::string title;
  };
  const std::string wk1Version1031("\x00\x00\x02\x00\x07\x04\x01\x00\x00\x00", 10);
  const Case cases[] = {
      {"BAD.DIF",
       "TABLE\r\n0,1\r\n\"x\"\r\nVECTORS\r\n0,2\r\n\"\"\r\nTUPLES\r\n0,2\r\n\"\"\r\nLABEL\r\n0,"
       "0\r\n\"\"\r\n",
       " is not a valid DIF file.", "Corvane - File Error 1"},
      {"BAD.WK1", wk1Version1031, " is not a Lotus v. 1.0 or 2.2 file.", "Corvane - File Error"},
  };
  for (const Case& c : cases) {
    t.messages.shown.clear();
    t.state.errorFlag = 0;
    const std::string name = File(c.name, c.bytes);
    const FoundSize found = Read({name}, 2, 2);
    EXPECT_EQ(t.state.errorFlag, -1) << c.name;
    EXPECT_EQ(found.rows, 0);
    EXPECT_EQ(found.columns, 0);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "File: " + name + c.text);
    EXPECT_EQ(t.messages.shown[0].title, c.title);
    EXPECT_FALSE(t.progress.barVisible);
    EXPECT_FALSE(t.progress.busy);
  }
}

TEST_F(MatrixReaderTest, InputErrorsEndTheReadBeforeTheNextFile) {
  struct Case {
    std::string name;
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      // A worksheet whose bytes stop after its first record.
      {"CUT.WK1", std::string("\x00\x00\x02\x00\x06\x04", 6), "Input past end of file"},
      {"ITEM.DIF",
       "TABLE\r\n0,1\r\n\"x\"\r\nVECTORS\r\n0,2\r\n\"\"\r\nTUPLES\r\n0,2\r\n\"\"\r\nDATA\r\n0,"
       "0\r\n\"\"\r\n-1,0\r\nBOT\r\n0,x\r\nV\r\nEOD\r\n",
       "Type mismatch"},
  };
  const std::string next = File("NEXT.TXT", "1,1,1\r\n");
  for (const Case& c : cases) {
    t.messages.shown.clear();
    t.progress.captions.clear();
    t.state.errorFlag = 0;
    const FoundSize found = Read({File(c.name, c.bytes), next}, 1, 1);
    EXPECT_EQ(t.state.errorFlag, -1) << c.name;
    EXPECT_EQ(found.rows, 0);
    EXPECT_EQ(found.columns, 0);
    ASSERT_EQ(t.messages.shown.size(), 1u) << c.name;
    EXPECT_EQ(t.messages.shown[0].text, c.text);
    EXPECT_EQ(t.messages.shown[0].title, "Corvane Error");
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Error);
    for (const std::string& caption : t.progress.captions) {
      EXPECT_EQ(caption.find("NEXT.TXT"), std::string::npos) << c.name;
    }
  }
}

TEST_F(MatrixReaderTest, ShowsItsProgressAndRestoresTheWindow) {
  t.progress.caption = "IO Model";
  std::string bytes;
  for (int r = 1; r <= 50; ++r) {
    for (int c = 1; c <= 20; ++c) bytes += std::to_string(r) + "," + std::to_string(c) + ",1.5\r\n";
  }
  const std::string name = File("P.TXT", bytes);
  Read({name}, 50, 20);
  EXPECT_EQ(t.state.errorFlag, 0);
  EXPECT_EQ(t.progress.captions.front(), "Reading " + name + "...");
  EXPECT_EQ(t.progress.caption, "IO Model");
  EXPECT_FALSE(t.progress.busy);
  EXPECT_FALSE(t.progress.barVisible);
  ASSERT_GE(t.progress.barValues.size(), 2u);
  EXPECT_EQ(t.progress.barValues.back(), 100);
  for (size_t i = 1; i + 1 < t.progress.barValues.size(); ++i) {
    EXPECT_GE(t.progress.barValues[i] - t.progress.barValues[i - 1], 4);
  }
}

TEST_F(MatrixReaderTest, ReadsWindowsLatinLabels) {
  const FoundSize found = Read({File("L.TXT", std::string(" 1 , 0 ,Caf\xe9\r\n1,1,2\r\n"))}, 1, 1);
  EXPECT_EQ(found.rows, 1);
  EXPECT_EQ(matrix.rowLabel(1), "Café            ");
}

TEST(CheckFoundSize, ReportsEveryLimitBroken) {
  struct Case {
    int rows, columns;
    std::string message;
  };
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
    if (c.message.empty()) continue;
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.message);
    EXPECT_EQ(messages.shown[0].title, "File Size Error");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
  }
}

}  // namespace
}  // namespace corvane
