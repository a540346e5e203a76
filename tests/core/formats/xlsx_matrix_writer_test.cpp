#include "core/formats/xlsx_matrix_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "core/files/file_error.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::TempFolder;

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
  int Write(const LabeledMatrix& m) {
    OutputFile file;
    if (const int code = file.Open(target); code != 0) return code;
    WriteXlsxMatrix(file, m, 1, m.columns(), [this](int row) { rowsDone.push_back(row); });
    return file.Commit();
  }

  TempFolder folder;
  std::string target = folder.File("M.xlsx");
  std::vector<int> rowsDone;
};

TEST_F(XlsxMatrixWriterTest, WritesAWorkbookOfOneSheetInPlaceOfTheOldFile) {
  testing::WriteFileBytes(target, "old");
  ::chmod(target.c_str(), 0640);
  ASSERT_EQ(Write(Sample(3, 4)), 0);
  const std::string bytes = testing::ReadFileBytes(target);
  EXPECT_EQ(bytes.substr(0, 4), std::string("PK\3\4", 4)) << "a zip container";
  for (const char* part : {"[Content_Types].xml", "xl/workbook.xml", "xl/worksheets/sheet1.xml",
                           "xl/sharedStrings.xml"}) {
    EXPECT_NE(bytes.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(bytes.find("sheet2.xml"), std::string::npos);
  EXPECT_EQ(rowsDone, (std::vector<int>{1, 2, 3}));
  struct stat written {};
  ASSERT_EQ(::stat(target.c_str(), &written), 0);
  EXPECT_EQ(written.st_mode & 07777, 0640u) << "a replaced file keeps its permissions";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
      << "no temporary file is left behind";
}

TEST_F(XlsxMatrixWriterTest, AFailedWorkbookLeavesTheOldFileAsItWas) {
  testing::WriteFileBytes(target, "old workbook");
  int code = 0;
  {
    testing::FileSizeLimit limit(2000);
    code = Write(Sample(40, 40));
  }
  EXPECT_NE(code, 0);
  EXPECT_EQ(testing::ReadFileBytes(target), "old workbook");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
      << "no temporary file is left behind";
}

}  // namespace
}  // namespace corvane
