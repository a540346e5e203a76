#include "core/formats/text_matrix_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/values/label_text.h"
#include "tests/core/formats/read_bytes.h"
#include "tests/support/test_context.h"
#include "tests/support/test_random.h"

namespace corvane {
namespace {

using testing::IsUntouched;
using testing::ReadBytes;
using testing::ReadOutcome;
using Status = FormatReadResult::Status;

ReadOutcome ReadText(std::string_view bytes, LabeledMatrix& matrix, int offset = 0) {
  return ReadBytes(ReadTextMatrix, bytes, matrix, offset);
}

std::string WriteToText(const LabeledMatrix& matrix, int first, int last,
                        std::vector<int>* columnsDone = nullptr) {
  testing::TempFolder folder;
  const std::string path = folder.File("out.txt");
  OutputFile file;
  EXPECT_EQ(file.Open(path), 0);
  WriteTextMatrix(file, matrix, first, last, [columnsDone](int c) {
    if (columnsDone != nullptr) columnsDone->push_back(c);
  });
  EXPECT_EQ(file.Commit(), 0);
  return testing::ReadFileBytes(path);
}

TEST(TextMatrixReader, StoresEachLineByItsPosition) {
  struct Case {
    std::string line;
    int row;
    int column;
    double value;       // expected at (row, column) when column and row are 1 or more
    std::string label;  // expected label otherwise
  };
  const Case cases[] = {
      {"3,2,12.5", 3, 2, 12.5, ""},
      {" 3 , 2 ,1 234,5", 3, 2, 1234, ""},
      {"3,2,abc", 3, 2, 0, ""},
      {"3,2,-2D-07", 3, 2, -2e-7, ""},
      {"4,0,17", 4, 0, 0, "17"},
      {"0,3,17", 0, 3, 0, "17"},
      {" 0 , 3 ,Food, drink", 0, 3, 0, "Food, drink"},
      {"0,3,\"Quoted\",x", 0, 3, 0, "\"Quoted\",x"},
      {" 12 , 0 ,  Agriculture  ", 12, 0, 0, "Agriculture"},
      {"0,1,A label longer than sixteen", 0, 1, 0, "A label longer t"},
      {"+2,\t1\t,7", 2, 1, 7, ""},
  };
  for (const Case& c : cases) {
    LabeledMatrix matrix(12, 5);
    matrix.at(3, 2) = 99;
    const ReadOutcome outcome = ReadText(c.line + "\r\n", matrix);
    EXPECT_EQ(outcome.status, Status::Ok);
    EXPECT_EQ(outcome.highestRow, c.row) << c.line;
    EXPECT_EQ(outcome.highestColumn, c.column) << c.line;
    if (c.row > 0 && c.column > 0) {
      EXPECT_EQ(matrix.at(c.row, c.column), c.value) << c.line;
    } else if (c.column == 0) {
      EXPECT_EQ(matrix.rowLabel(c.row), FixedLabel(c.label)) << c.line;
    } else {
      EXPECT_EQ(matrix.columnLabel(c.column), FixedLabel(c.label)) << c.line;
    }
  }
}

TEST(TextMatrixReader, EmptyContentBlanksALabelAndLaterLinesOverwrite) {
  LabeledMatrix matrix(5, 5);
  ReadText("5,0,Old\r\n 5 , 0 ,\r\n1,1,3\r\n1,1,4\r\n", matrix);
  EXPECT_EQ(matrix.rowLabel(5), FixedLabel(""));
  EXPECT_EQ(matrix.at(1, 1), 4);
}

TEST(TextMatrixReader, PassesOverLinesItCannotPlace) {
  const std::string lines[] = {
      "0,0,Title",                             // the corner
      "-1,2,3",                                // negative row
      "2,-1,3",                                // negative column
      "-1,0,Label",                            // label of a negative row
      "99999999999,1,2",                       // row beyond the file's numbering
      "1,99999999999,2",                       // column beyond it
      "32768,1,2",                             // one past the largest row
      "1.5,2,3",                               // a row that is no integer
      "abc",                                   // no commas
      "1,2",                                   // one comma
      ",,5",                                   // empty positions
      "",                                      // an empty line
      " , 2 ,5",                               // a blank row
      std::string("\0\x01\xff,\x80,\x7f", 8),  // binary junk
  };
  for (const std::string& line : lines) {
    LabeledMatrix matrix(5, 5);
    const ReadOutcome outcome = ReadText(line + "\r\n", matrix);
    EXPECT_EQ(outcome.status, Status::Ok);
    EXPECT_TRUE(IsUntouched(matrix)) << line;
    EXPECT_LE(outcome.highestRow, 2) << line;
    EXPECT_LE(outcome.highestColumn, 2) << line;
  }
}

// A value no double holds is no malformed line to pass over: it would be a
// number lost without a word. The read stops there and says where.
TEST(TextMatrixReader, StopsAtANumberNoDoubleHolds) {
  struct Case {
    std::string file;
    std::string place;
  };
  const Case cases[] = {
      {"1,0,Farm\r\n1,2,1e999\r\n1,1,7\r\n", "line 2, row 1, column 2"},
      {"1,0,Farm\n\nabc\n1,2,-1E+400\n", "line 4, row 1, column 2"},
      {"1,0,Farm\n9,9,1e999\n", "line 2, row 9, column 9"},  // beyond the stated size too
      // The spellings of what is no finite number once read as 0.
      {"1,0,Farm\n1,2,NaN\n1,1,7\n", "line 2, row 1, column 2"},
      {"1,0,Farm\n1,2,nan\n", "line 2, row 1, column 2"},
      {"1,0,Farm\n1,2, -inf \n", "line 2, row 1, column 2"},
      {"1,0,Farm\n1,2,+Infinity\r\n", "line 2, row 1, column 2"},
      {"1,0,Farm\n1,2,INF\n", "line 2, row 1, column 2"},
  };
  for (const Case& c : cases) {
    LabeledMatrix matrix(5, 5);
    const ReadOutcome outcome = ReadText(c.file, matrix);
    EXPECT_EQ(outcome.status, Status::NotFinite) << c.file;
    EXPECT_EQ(outcome.place, c.place) << c.file;
    EXPECT_EQ(matrix.rowLabel(1), FixedLabel("Farm"));
    EXPECT_EQ(matrix.at(1, 1), 0) << c.file;  // nothing after it was read
    EXPECT_EQ(matrix.at(1, 2), 0) << c.file;
  }
}

TEST(TextMatrixReader, CountsCellsBeyondTheStatedSizeWithoutStoringThem) {
  LabeledMatrix matrix(10, 10);
  const ReadOutcome outcome = ReadText("12,1,5\r\n0,11,Extra\r\n11,0,Extra\r\n", matrix);
  EXPECT_TRUE(IsUntouched(matrix));
  EXPECT_EQ(outcome.highestRow, 12);
  EXPECT_EQ(outcome.highestColumn, 11);

  LabeledMatrix edge(5, 5);
  EXPECT_EQ(ReadText("32767,32767,1", edge).highestRow, 32767);
}

TEST(TextMatrixReader, PlacesTheColumnsOfALaterFileAfterTheOffset) {
  LabeledMatrix matrix(2, 5);
  matrix.setRowLabel(1, "First");
  const ReadOutcome outcome =
      ReadText("1,0,Second\n0,0,Corner\n0,2,Last\n1,2,7\n1,3,8\n0,3,Beyond\n", matrix, 3);
  EXPECT_EQ(matrix.rowLabel(1), FixedLabel("Second"));
  EXPECT_EQ(matrix.columnLabel(3), FixedLabel(""));  // the corner leaves the earlier file's label
  EXPECT_EQ(matrix.columnLabel(5), FixedLabel("Last"));
  EXPECT_EQ(matrix.at(1, 5), 7);
  EXPECT_EQ(matrix.at(1, 6), 0);  // column 3 + 3 lies beyond the stated 5
  EXPECT_EQ(outcome.highestColumn, 3);
}

TEST(TextMatrixReader, EmptyFileGivesNothing) {
  LabeledMatrix matrix(3, 3);
  const ReadOutcome outcome = ReadText("", matrix);
  EXPECT_EQ(outcome.status, Status::Ok);
  EXPECT_EQ(outcome.highestRow, 0);
  EXPECT_EQ(outcome.highestColumn, 0);
  EXPECT_TRUE(outcome.positions.empty());
  EXPECT_TRUE(IsUntouched(matrix));
}

TEST(TextMatrixReader, ReportsProgressAfterEveryLine) {
  LabeledMatrix matrix(3, 3);
  const ReadOutcome outcome = ReadText("1,1,1\r\nbad\n\r\n2,2,2", matrix);
  EXPECT_EQ(outcome.positions, (std::vector<size_t>{7, 11, 13, 18}));
  EXPECT_EQ(matrix.at(2, 2), 2);
}

TEST(TextMatrixReader, AcceptsAByteOrderMarkAndLoneCarriageReturns) {
  LabeledMatrix matrix(3, 3);
  ReadText(
      "\xEF\xBB\xBF"
      "1,1,5\r2,0,Café\r",
      matrix);
  EXPECT_EQ(matrix.at(1, 1), 5);
  EXPECT_EQ(matrix.rowLabel(2), FixedLabel("Café"));
}

TEST(TextMatrixReader, SurvivesRandomBytes) {
  testing::TestRandom random;
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 50; ++round) {
    std::string junk(2000, '\0');
    for (char& c : junk) c = static_cast<char>(byte(random));
    LabeledMatrix matrix(20, 20);
    const ReadOutcome outcome = ReadText(junk, matrix);
    EXPECT_EQ(outcome.status, Status::Ok) << "seed " << random.seed();
    ASSERT_FALSE(outcome.positions.empty()) << "seed " << random.seed();
    EXPECT_EQ(outcome.positions.back(), junk.size()) << "seed " << random.seed();
  }
}

LabeledMatrix SampleMatrix() {
  LabeledMatrix matrix(3, 3);
  matrix.setRowLabel(1, "Agriculture");
  matrix.setRowLabel(2, " Industry");
  matrix.setRowLabel(3, "");
  matrix.setColumnLabel(1, "Food");
  matrix.setColumnLabel(2, "Empty");
  matrix.setColumnLabel(3, "Exports");
  matrix.at(1, 1) = 1234.5;
  matrix.at(3, 1) = -.25;
  matrix.at(2, 3) = 1.5e16;
  matrix.at(3, 3) = 2e-7;
  return matrix;
}

TEST(TextMatrixWriter, WritesLabelsThenColumnsWithTheirNonZeroValues) {
  std::vector<int> columnsDone;
  EXPECT_EQ(WriteToText(SampleMatrix(), 1, 3, &columnsDone),
            " 1 , 0 ,Agriculture\r\n"
            " 2 , 0 ,Industry\r\n"
            " 3 , 0 ,\r\n"
            " 0 , 1 ,Food\r\n"
            "1,1,1234.5\r\n"
            "3,1,-.25\r\n"
            " 0 , 2 ,Empty\r\n"
            " 0 , 3 ,Exports\r\n"
            "2,3,1.5E+16\r\n"
            "3,3,2E-07\r\n");
  EXPECT_EQ(columnsDone, (std::vector<int>{1, 2, 3}));
}

TEST(TextMatrixWriter, NumbersTheFileColumnsOfARangeFromOne) {
  std::vector<int> columnsDone;
  const std::string text = WriteToText(SampleMatrix(), 3, 3, &columnsDone);
  EXPECT_NE(text.find(" 0 , 1 ,Exports\r\n2,1,1.5E+16\r\n3,1,2E-07\r\n"), std::string::npos);
  EXPECT_EQ(text.find("Food"), std::string::npos);
  EXPECT_EQ(columnsDone, (std::vector<int>{3}));
}

TEST(TextMatrixWriter, FilesOfAColumnRangeReadBackSideBySide) {
  testing::TestRandom random;
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-20, 20);
  LabeledMatrix original(6, 7);
  for (int r = 1; r <= 6; ++r) {
    original.setRowLabel(r, "Row ê" + std::to_string(r));
    for (int c = 1; c <= 7; ++c) {
      original.at(r, c) =
          (r + c) % 3 == 0 ? 0 : mantissa(random) * std::pow(10.0, exponent(random));
    }
  }
  for (int c = 1; c <= 7; ++c) original.setColumnLabel(c, "Col, " + std::to_string(c));

  LabeledMatrix back(6, 7);
  const ReadOutcome first = ReadText(WriteToText(original, 1, 4), back, 0);
  const ReadOutcome second = ReadText(WriteToText(original, 5, 7), back, first.highestColumn);
  EXPECT_EQ(first.highestColumn, 4);
  EXPECT_EQ(second.highestColumn, 3);
  EXPECT_EQ(second.highestRow, 6);
  for (int r = 1; r <= 6; ++r) {
    EXPECT_EQ(back.rowLabel(r), original.rowLabel(r));
    for (int c = 1; c <= 7; ++c) {
      EXPECT_NEAR(back.at(r, c), original.at(r, c), std::fabs(original.at(r, c)) * 1e-14)
          << "seed " << random.seed() << " at " << r << "," << c;
    }
  }
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(back.columnLabel(c), original.columnLabel(c));
}

}  // namespace
}  // namespace corvane
