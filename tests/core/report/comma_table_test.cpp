/*
 * Checks the exact bytes of a comma-separated table, using a stored file for eight columns split
 * into two blocks and literal text for a small table, and the caption shown meanwhile.
 */
#include "core/report/comma_table.h"

#include <gtest/gtest.h>

#include "tests/core/report/table_fixtures.h"
#include "tests/core/report/written_report.h"

namespace corvane {
namespace {

using testing::WrittenBytes;

TEST(WriteCommaTable, EightColumnsMakeTwoBlocks) {
  testing::ExpectGolden(
      WrittenBytes([](ReportFile& file) { WriteCommaTable(file, testing::TwoBlockTable()); }),
      "two_blocks.prn");
}

TEST(WriteCommaTable, ZeroCellsAreWritten) {
  // A zero is written as a number, not left blank; its leading space is the place where -1.5 has
  // its sign.
  const ReportTable table = testing::TableOf({{0, -1.5}}, {"TOTAL"}, {"A", "B"});
  EXPECT_EQ(WrittenBytes([&](ReportFile& file) { WriteCommaTable(file, table); }),
            "\"                 \",\"A               \",\"B               \",\r\n"
            "\"TOTAL           \", 0 ,-1.5 ,\r\n"
            "\r\n");
}

TEST(WriteCommaTable, ShowsItsCaption) {
  testing::RecordingProgress progress;
  WrittenBytes([](ReportFile& file) { WriteCommaTable(file, testing::TwoBlockTable()); },
               &progress);
  EXPECT_EQ(progress.captions, std::vector<std::string>{"Writing results ..."});
}

}  // namespace
}  // namespace corvane
