/*
 * Compares the exact bytes that WriteCsvMatrix puts in a file. The fixture's Write opens a file in
 * a temporary folder, writes the chosen columns, commits and reads the bytes back, while the row
 * callback fills rowsDone.
 */
#include "core/formats/csv_matrix_writer.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::TempFolder;

class CsvMatrixWriterTest : public ::testing::Test {
 protected:
  // The bytes written for columns first..last, and the rows reported done.
  std::string Write(const LabeledMatrix& m, int first, int last) {
    OutputFile file;
    EXPECT_EQ(file.Open(folder.File("M.csv")), 0);
    WriteCsvMatrix(file, m, first, last, [this](int row) { rowsDone.push_back(row); });
    // The file is read back after Commit, when the writing is done.
    EXPECT_EQ(file.Commit(), 0);
    return testing::ReadFileBytes(folder.File("M.csv"));
  }

  TempFolder folder;
  std::vector<int> rowsDone;
};

TEST_F(CsvMatrixWriterTest, WritesTheLabelRowAndColumnAndEveryNumberInFull) {
  LabeledMatrix m(3, 3);
  m.setRowLabel(1, "Farm");
  m.setRowLabel(2, "Wages, \"net\"");
  m.setColumnLabel(1, "Farm");
  m.setColumnLabel(2, "Exports");
  m.at(1, 1) = 0.1;
  m.at(1, 2) = 1.0 / 3;
  m.at(2, 1) = -0.0;
  m.at(2, 2) = 1.7976931348623157e308;
  m.at(3, 1) = 5e-324;
  m.at(3, 2) = -1e-300;
  m.at(1, 3) = 99;
  // Labels are quoted, with inner quotes doubled, and an unset one gives "". Numbers have just the
  // digits needed to read back as the same double, and -0 keeps its sign. Column 3 lies beyond the
  // last column asked for, so its 99 is missing.
  EXPECT_EQ(Write(m, 1, 2),
            ",\"Farm\",\"Exports\"\r\n"
            "\"Farm\",0.1,0.3333333333333333\r\n"
            "\"Wages, \"\"net\"\"\",-0,1.7976931348623157e+308\r\n"
            "\"\",5e-324,-1e-300\r\n");
  EXPECT_EQ(rowsDone, (std::vector<int>{1, 2, 3}));
}

TEST_F(CsvMatrixWriterTest, WritesTheChosenColumnsOnly) {
  LabeledMatrix m(1, 3);
  m.setRowLabel(1, "   padded   ");
  for (int c = 1; c <= 3; ++c) {
    m.setColumnLabel(c, "C" + std::to_string(c));
    m.at(1, c) = c;
  }
  // The blanks around the row label are gone.
  EXPECT_EQ(Write(m, 2, 3), ",\"C2\",\"C3\"\r\n\"padded\",2,3\r\n");
}

}  // namespace
}  // namespace corvane
