/*
 * Writes labeled matrices as XLSX workbooks into a temporary folder and checks the file itself,
 * what reads back from it, and what is left when writing fails. The fixture's Write opens an
 * OutputFile on the target, passes the matrix through WriteXlsxMatrix and puts the file in place
 * with Commit. Round trips go through ReadXlsxMatrix, so the writer is held to what the reader
 * accepts; one test unpacks the sheet with XlsxPackage to measure its cells.
 */
#include "core/formats/xlsx_matrix_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <vector>

#include "core/files/file_error.h"
#include "core/formats/xlsx_matrix_format.h"
#include "core/formats/xlsx_package.h"
#include "core/formats/xlsx_sheet_reader.h"
#include "tests/core/formats/read_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::TempFolder;

// Values follow from their place: row 2, column 3 holds 2 * 1000.25 + 3 = 2003.5.
LabeledMatrix Sample(int rows, int columns) {
  LabeledMatrix m(rows, columns);
  for (int r = 1; r <= rows; ++r) {
    m.setRowLabel(r, "Row " + std::to_string(r));
    for (int c = 1; c <= columns; ++c) m.at(r, c) = r * 1000.25 + c;
  }
  for (int c = 1; c <= columns; ++c) m.setColumnLabel(c, "Column " + std::to_string(c));
  return m;
}

class XlsxMatrixWriterTest : public ::testing::Test {
 protected:
  // Returns 0 or the first error code. WriteXlsxMatrix hands nothing back here, so a failure while
  // the rows are written has to come out of Commit.
  int Write(const LabeledMatrix& m) {
    OutputFile file;
    if (const int code = file.Open(target); code != 0) return code;
    WriteXlsxMatrix(file, m, 1, m.columns(), [this](int row) { rowsDone.push_back(row); });
    return file.Commit();
  }

  // Must stay ahead of target, whose initializer calls folder.File: members are built in the order
  // they are declared.
  TempFolder folder;
  std::string target = folder.File("M.xlsx");
  // The rows the writer reported, in order. Write adds to it without clearing, so a second Write
  // in one test would append to the rows of the first.
  std::vector<int> rowsDone;
};

TEST_F(XlsxMatrixWriterTest, WritesAWorkbookOfOneSheetInPlaceOfTheOldFile) {
  // The old file gets permissions of its own, 0640, so that the check below can tell them from
  // those a new file would be given.
  testing::WriteFileBytes(target, "old");
  ::chmod(target.c_str(), 0640);
  ASSERT_EQ(Write(Sample(3, 4)), 0);
  const std::string bytes = testing::ReadFileBytes(target);
  EXPECT_EQ(bytes.substr(0, 4), std::string("PK\3\4", 4)) << "a zip container";
  for (const char* part : {"[Content_Types].xml", "xl/workbook.xml", "xl/worksheets/sheet1.xml"}) {
    EXPECT_NE(bytes.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(bytes.find("sheet2.xml"), std::string::npos);
  EXPECT_EQ(bytes.find("sharedStrings.xml"), std::string::npos)
      << "the labels stand inline, as the rows are written one by one";
  EXPECT_EQ(rowsDone, (std::vector<int>{1, 2, 3}));
  struct stat written {};
  ASSERT_EQ(::stat(target.c_str(), &written), 0);
  // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
  EXPECT_EQ(written.st_mode & 07777, 0640u) << "a replaced file keeps its permissions";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
      << "no temporary file is left behind";
}

TEST_F(XlsxMatrixWriterTest, EveryNumberReadsBackToTheLastBit) {
  // The first row holds numbers that 16 digits cannot keep; the rest is wide
  // and long enough that the rewritten part crosses many unpacked chunks and
  // names its columns with three letters.
  const std::vector<double> edges = {0.1 + 0.2,
                                     1.0 / 3,
                                     -0.0,
                                     0.0,
                                     std::numeric_limits<double>::denorm_min(),
                                     -std::numeric_limits<double>::denorm_min(),
                                     std::numeric_limits<double>::min(),
                                     std::numeric_limits<double>::max(),
                                     -std::numeric_limits<double>::max(),
                                     std::nextafter(1.0, 2.0),
                                     123456789.12345679,
                                     1e23,
                                     -2.5e-300};
  LabeledMatrix m(30, 800);
  for (int c = 1; c <= m.columns(); ++c) m.setColumnLabel(c, "C" + std::to_string(c));
  for (int r = 1; r <= m.rows(); ++r) {
    m.setRowLabel(r, "R" + std::to_string(r));
    // Roots divided by 7 seldom have a short decimal form, so nearly all digits of a cell matter.
    for (int c = 1; c <= m.columns(); ++c) m.at(r, c) = std::sqrt(r * 1000.0 + c) / 7;
  }
  // Done after the fill, which would otherwise overwrite these cells. The matrix counts from 1, so
  // edges[0] goes to column 1.
  for (size_t i = 0; i < edges.size(); ++i) m.at(1, static_cast<int>(i) + 1) = edges[i];
  ASSERT_EQ(Write(m), 0);

  LabeledMatrix back(m.rows(), m.columns());
  const testing::ReadOutcome outcome = testing::ReadBytes(
      [](ByteReader& reader, CellStore& cells, const ReadProgress& progress) {
        return ReadXlsxMatrix(reader, cells, progress, {}, kDefaultAccountLimit);
      },
      testing::ReadFileBytes(target), back);
  ASSERT_EQ(outcome.status, FormatReadResult::Status::Ok) << outcome.place;
  EXPECT_EQ(back.columnLabel(800), m.columnLabel(800));
  EXPECT_EQ(back.rowLabel(30), m.rowLabel(30));
  for (int r = 1; r <= m.rows(); ++r) {
    for (int c = 1; c <= m.columns(); ++c) {
      // Compares bits because == takes -0.0 and 0.0 for equal and would miss a lost sign. It
      // asserts, so a fault stops at the first of the 24,000 cells instead of reporting them all.
      ASSERT_EQ(std::bit_cast<uint64_t>(back.at(r, c)), std::bit_cast<uint64_t>(m.at(r, c)))
          << "row " << r << " column " << c << ": " << m.at(r, c) << " read as " << back.at(r, c);
    }
  }
}

// The reader bounds a sheet part by kMostCellBytes a cell of the largest
// table: the longest number cell Corvane writes must fit it even on the last
// row an account limit allows, whose number has three digits more than the
// rows here (a 5,001 x 5,001 workbook once failed to read back).
TEST_F(XlsxMatrixWriterTest, TheLongestCellFitsTheBytesTheReaderAllowsACell) {
  LabeledMatrix m(12, 703);  // up to column AAB: three letters
  for (int r = 1; r <= m.rows(); ++r) {
    // A double is at its longest with a sign, 17 digits and an exponent of three digits: this one
    // takes 24 characters.
    for (int c = 1; c <= m.columns(); ++c) m.at(r, c) = -2.2250738585072014e-308;
  }
  ASSERT_EQ(Write(m), 0);
  std::string xml;
  const std::string bytes = testing::ReadFileBytes(target);
  XlsxPackage package(bytes);
  // Joins the chunks before searching, since a cell may be split between two of them. Returning
  // true asks for the next chunk.
  ASSERT_EQ(package.Stream("xl/worksheets/sheet1.xml", kMostSheetBytes,
                           [&xml](std::string_view chunk) {
                             xml += chunk;
                             return true;
                           }),
            XlsxPackage::Outcome::Read);
  // Matrix row 12 is sheet row 13, below the label row.
  const size_t lastRow = xml.find("<row r=\"13\"");
  ASSERT_NE(lastRow, std::string::npos);
  size_t longest = 0;
  for (size_t at = xml.find("<c ", lastRow); at != std::string::npos;
       at = xml.find("<c ", at + 1)) {
    // From the cell's opening to the end of its closing tag, which is 4 characters long.
    longest = std::max(longest, xml.find("</c>", at) + 4 - at);
  }
  // Row 13 has two digits and a row such as 16384 has five, hence the 3.
  EXPECT_LE(longest + 3, kMostCellBytes);
  // Makes sure that the row measured really had a cell with a three-letter column.
  EXPECT_NE(xml.find("r=\"AAB13\""), std::string::npos);
}

// Labels with control characters once came back as "_x0001_".
TEST_F(XlsxMatrixWriterTest, LabelsWithControlCharactersReadBackAsTheyWere) {
  // The literals are broken after the escapes because a hexadecimal escape runs on over the digits
  // that follow: in \x01b the b would belong to the number. The last label is plain text that
  // merely looks like an escape and must not come back as A.
  const std::string labels[] = {std::string("a\x01"
                                            "b"),
                                "tab\there", "two\r\nlines",
                                std::string("\x1f"
                                            "end"),
                                "_x0041_"};
  const int count = static_cast<int>(std::size(labels));
  LabeledMatrix m(count, count);
  for (int i = 1; i <= count; ++i) {
    m.setRowLabel(i, labels[i - 1]);
    // Columns take the labels in reverse, so column 1 gets the fifth while row 1 gets the first.
    m.setColumnLabel(i, labels[count - i]);
    m.at(i, i) = i;
  }
  ASSERT_EQ(Write(m), 0);
  LabeledMatrix back(count, count);
  const testing::ReadOutcome outcome = testing::ReadBytes(
      [](ByteReader& reader, CellStore& cells, const ReadProgress& progress) {
        return ReadXlsxMatrix(reader, cells, progress, {}, kDefaultAccountLimit);
      },
      testing::ReadFileBytes(target), back);
  ASSERT_EQ(outcome.status, FormatReadResult::Status::Ok) << outcome.place;
  for (int i = 1; i <= count; ++i) {
    EXPECT_EQ(back.rowLabel(i), m.rowLabel(i)) << i;
    EXPECT_EQ(back.columnLabel(i), m.columnLabel(i)) << i;
  }
}

TEST_F(XlsxMatrixWriterTest, AFailedWorkbookLeavesTheOldFileAsItWas) {
  testing::WriteFileBytes(target, "old workbook");
  int code = 0;
  ::testing::internal::CaptureStderr();
  {
    // Holds for this block alone: past 2000 bytes writing fails, and 40 x 40 numbers need more.
    // The limit is gone before the checks below run.
    testing::FileSizeLimit limit(2000);
    code = Write(Sample(40, 40));
  }
  // The failure is the caller's to say, in Corvane's words: the library's
  // own "[ERROR]" line never reaches standard error.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_NE(code, 0);
  // The new bytes must not have touched the target before Commit succeeded, so the old content is
  // still whole.
  EXPECT_EQ(testing::ReadFileBytes(target), "old workbook");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
      << "no temporary file is left behind";
}

}  // namespace
}  // namespace corvane
