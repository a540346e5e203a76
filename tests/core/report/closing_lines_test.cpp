/*
 * Checks the lines that close a report, naming the input files, the output file and the time, both
 * as plain text and as quoted records. The output name is known only once the report file exists,
 * so the tests fetch it inside the callback that writes.
 */
#include "core/report/closing_lines.h"

#include <gtest/gtest.h>

#include "tests/core/report/written_report.h"

namespace corvane {
namespace {

using testing::kFixedStamp;
using testing::SplitLines;
using testing::WrittenBytes;

TEST(ClosingLines, NamesStartAtColumn16AndTheStampInTheNextZone) {
  std::string name;
  const auto lines = SplitLines(WrittenBytes([&](ReportFile& file) {
    name = file.name();
    WriteClosingLines(file, {"/in/flows.txt", "/in/more.txt", "/in/last.txt"});
  }));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Input file(s): /in/flows.txt");
  // "Input file(s): " is 15 characters long, so later names are indented by 15 to line up.
  EXPECT_EQ(lines[2], std::string(15, ' ') + "/in/more.txt");
  EXPECT_EQ(lines[3], std::string(15, ' ') + "/in/last.txt");
  EXPECT_EQ(lines[4], "");
  const std::string head = "Output file: " + name;
  ASSERT_EQ(lines[5].substr(0, head.size()), head);
  const size_t stampAt = lines[5].find(kFixedStamp);
  ASSERT_NE(stampAt, std::string::npos);
  EXPECT_EQ(stampAt % 14, 0u) << "a zone starts at column 1, 15, 29, ...";
  // At least one space must separate name and stamp: a head of 28 characters ends on a zone
  // boundary, and the stamp then goes to offset 42, not 28.
  EXPECT_GT(stampAt, head.size());
  EXPECT_LE(stampAt, head.size() + 14);
  EXPECT_EQ(lines[5].substr(head.size(), stampAt - head.size()),
            std::string(stampAt - head.size(), ' '));
  EXPECT_EQ(lines[5].size(), stampAt + std::string(kFixedStamp).size());
}

TEST(ClosingLines, RecordsForThePrintReport) {
  std::string name;
  const std::string bytes = WrittenBytes([&](ReportFile& file) {
    name = file.name();
    WriteClosingRecords(file, {"/in/flows.txt", "/in/more.txt"});
  });
  EXPECT_EQ(bytes,
            "\r\n"
            "\"Input file(s):\"\r\n"
            "\"                \",\"/in/flows.txt\"\r\n"
            "\"                \",\"/in/more.txt\"\r\n"
            "\r\n"
            "\"Output file:\",\"" +
                name + "\",\"2024-03-05  14:07:09\"\r\n");
}

TEST(ClosingLines, StampHasFixedWidthFields) {
  EXPECT_EQ(StampText({2031, 12, 1, 9, 5, 0}), "2031-12-01  09:05:00");
}

TEST(ClosingLines, ListedNamesAreTheNamesInUse) {
  InputFileList list;
  list.names = {"/a", "/b", "/stale", ""};
  // This is the index of the last name in use, not a count, so 1 keeps two names.
  list.last = 1;
  EXPECT_EQ(ListedNames(list), (std::vector<std::string>{"/a", "/b"}));
  list.last = 7;  // a count past the list is cut to it
  EXPECT_EQ(ListedNames(list).size(), 4u);
}

}  // namespace
}  // namespace corvane
