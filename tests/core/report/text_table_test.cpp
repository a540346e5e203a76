/*
 * Checks the layout WriteTextTable gives to headings, labels and numbers, and the pattern
 * TotalsPattern derives from the table's last line. Tables come from TableOf, pass through a fresh
 * report file and are compared as golden bytes or as single lines. The pattern of the totals
 * serves the lines above them too, which keeps the decimal points in one column.
 */
#include "core/report/text_table.h"

#include <gtest/gtest.h>

#include "tests/core/report/table_fixtures.h"
#include "tests/core/report/written_report.h"

namespace corvane {
namespace {

using testing::SplitLines;
using testing::TableOf;
using testing::WrittenBytes;

std::string WrittenTable(const ReportTable& table) {
  return WrittenBytes([&](ReportFile& file) { WriteTextTable(file, table); });
}

TEST(WriteTextTable, EightColumnsMakeTwoBlocks) {
  testing::ExpectGolden(WrittenTable(testing::TwoBlockTable()), "two_blocks.txt");
}

TEST(WriteTextTable, ASixteenCharacterHeadingStartsAtColumn30) {
  const auto lines =
      SplitLines(WrittenTable(TableOf({{1}, {1}}, {"A", "TOTAL"}, {"Household demand"})));
  ASSERT_FALSE(lines.empty());
  // The first result column is centred on 38, and half of 16 is 8, so the heading starts at 30,
  // after 29 blanks.
  EXPECT_EQ(lines[0], std::string(29, ' ') + "Household demand");
}

TEST(WriteTextTable, HeadingsAreTrimmedAndCentred) {
  const auto lines =
      SplitLines(WrittenTable(TableOf({{1, 1}, {1, 1}}, {"A", "TOTAL"}, {"  ab  ", "abc"})));
  ASSERT_FALSE(lines.empty());
  // "ab" from 38 - 1, "abc" from 55 - 1: each centred on its column.
  EXPECT_EQ(lines[0], std::string(36, ' ') + "ab" + std::string(15, ' ') + "abc");
}

TEST(WriteTextTable, TotalOf1234Point56HasItsPointAtColumn37) {
  const ReportTable table = TableOf({{1000}, {1234.56}}, {"Sector", "TOTAL"}, {"Result"});
  EXPECT_EQ(TotalsPattern(table), "#####0.0#########");
  const auto lines = SplitLines(WrittenTable(table));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], " 1 Sector" + std::string(10, ' ') + std::string(13, ' ') + "1000.0");
  EXPECT_EQ(lines[2], " 2 TOTAL" + std::string(11, ' ') + std::string(13, ' ') + "1234.56");
  // Number and label fill 19 characters and 13 blanks follow, so the four whole digits take
  // columns 33 to 36 and the point column 37.
  EXPECT_EQ(lines[2].find("1234.56"), 32u);  // column 33
  EXPECT_EQ(lines[3], "");
}

TEST(WriteTextTable, PatternWidthFollowsTheWidestWholeTotal) {
  // The whole part counts with its sign place, plus one more: " 99999" has six characters, so
  // seven places stand before the point. Optional decimals fill the pattern up to 17 characters; a
  // total of 15 digits leaves room for none, and just the required decimal stays.
  const std::pair<std::vector<double>, const char*> cases[] = {
      {{10000, 99999.9}, "######0.0########"},
      {{.5}, "##0.0############"},
      {{-.5}, "##0.0############"},  // the whole part of -.5 is -1
      {{-12345}, "######0.0########"},
      {{1e20}, "######0.0########"},  // " 1E+20"
      {{123456789012345}, "################0.0"},
  };
  for (const auto& [totals, pattern] : cases) {
    std::vector<std::string> headings(totals.size(), "R");
    EXPECT_EQ(TotalsPattern(TableOf({totals}, {"TOTAL"}, headings)), pattern) << totals[0];
  }
  EXPECT_EQ(TotalsPattern(TableOf({{}}, {"TOTAL"}, {})), "0.0##############");
}

TEST(WriteTextTable, NoColumnsWriteNothing) {
  EXPECT_EQ(WrittenTable(TableOf({{}, {}}, {"A", "TOTAL"}, {})), "");
}

TEST(WriteTextTable, ShowsItsCaption) {
  testing::RecordingProgress progress;
  WrittenBytes([](ReportFile& file) { WriteTextTable(file, testing::TwoBlockTable()); }, &progress);
  // One caption for the whole table, although it has two blocks.
  EXPECT_EQ(progress.captions, std::vector<std::string>{"Writing results ..."});
}

}  // namespace
}  // namespace corvane
