#include "core/formats/xlsx_exact_numbers.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "core/formats/xlsx_package.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

constexpr char kSheet[] = "xl/worksheets/sheet1.xml";

// A string, two numbers (one with a format), a formula and a formatted blank,
// as the library writes them.
void WriteWorkbook(const std::string& name) {
  lxw_workbook* workbook = workbook_new(name.c_str());
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  lxw_format* bold = workbook_add_format(workbook);
  format_set_bold(bold);
  worksheet_write_string(sheet, 0, 0, "Farm", nullptr);
  worksheet_write_number(sheet, 0, 1, 0.1 + 0.2, nullptr);
  worksheet_write_formula_num(sheet, 0, 2, "=B1*2", nullptr, 0.6);
  worksheet_write_number(sheet, 1, 0, -0.0, bold);
  worksheet_write_blank(sheet, 1, 1, bold);
  ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
}

std::string SheetText(const std::string& name) {
  const std::string bytes = testing::ReadFileBytes(name);
  XlsxPackage package(bytes);
  std::string text;
  package.Stream(kSheet, 1 << 20, [&text](std::string_view chunk) {
    text.append(chunk);
    return true;
  });
  return text;
}

class XlsxExactNumbersTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteWorkbook(name); }

  testing::TempFolder folder;
  std::string name = folder.File("W.xlsx");
  std::vector<std::pair<int, int>> asked;
};

TEST_F(XlsxExactNumbersTest, RewritesTheNumberCellsOnlyWithTheirExactNumbers) {
  const std::map<std::pair<int, int>, double> numbers = {{{0, 1}, 0.1 + 0.2}, {{1, 0}, -0.0}};
  const int result = WriteExactXlsxNumbers(name, kSheet, [&](int row, int column, double& value) {
    asked.emplace_back(row, column);
    const auto found = numbers.find({row, column});
    if (found == numbers.end()) return false;
    value = found->second;
    return true;
  });
  ASSERT_EQ(result, 0);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}))
      << "strings, formulas and blanks are no number cells";
  const std::string text = SheetText(name);
  for (const char* cell :
       {"<c r=\"A1\" t=\"s\"><v>0</v></c>", "<c r=\"B1\"><v>0.30000000000000004</v></c>",
        "<c r=\"C1\"><f>B1*2</f><v>0.6</v></c>", "<c r=\"A2\" s=\"1\"><v>-0</v></c>",
        "<c r=\"B2\" s=\"1\"/>"}) {
    EXPECT_NE(text.find(cell), std::string::npos) << cell << " in " << text;
  }
}

TEST_F(XlsxExactNumbersTest, ANumberCellWithoutItsNumberFailsAndLeavesTheWorkbook) {
  const std::string before = testing::ReadFileBytes(name);
  const int result = WriteExactXlsxNumbers(name, kSheet, [](int row, int, double& value) {
    value = 1;
    return row == 0;
  });
  EXPECT_EQ(result, EIO);
  EXPECT_EQ(testing::ReadFileBytes(name), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
      << "no temporary file is left behind";
}

TEST_F(XlsxExactNumbersTest, AMissingPartFails) {
  EXPECT_EQ(WriteExactXlsxNumbers(name, "xl/worksheets/sheet2.xml",
                                  [](int, int, double&) { return true; }),
            EIO);
}

}  // namespace
}  // namespace corvane
