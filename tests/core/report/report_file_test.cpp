/*
 * Runs sequences of ReportFile calls through WrittenBytes, which opens a fresh file, commits it
 * and hands back its bytes, and compares these with the exact bytes expected, CR LF line ends
 * included. The calls share the file's current column, counted from 1, so their order decides the
 * result. The error test does its own opening, because WrittenBytes expects Open and Commit to
 * succeed.
 */
#include "core/report/report_file.h"

#include <gtest/gtest.h>

#include "tests/core/report/written_report.h"

namespace corvane {
namespace {

using testing::WrittenBytes;

TEST(ReportFile, TabPadsToItsColumn) {
  EXPECT_EQ(WrittenBytes([](ReportFile& f) {
              f.Item("abc");
              f.Tab(6);
              f.Item("x");
              f.Tab(7);  // already there: nothing added
              f.Item("y");
              f.EndLine();
            }),
            "abc  xy\r\n");
}

// Six characters leave the next column at 7, past 3, so the line ends and two blanks bring "x" to
// column 3 of the next one.
TEST(ReportFile, TabPastItsColumnStartsANewLine) {
  EXPECT_EQ(WrittenBytes([](ReportFile& f) {
              f.Item("abcdef");
              f.Tab(3);
              f.Item("x");
              f.EndLine();
            }),
            "abcdef\r\n  x\r\n");
}

TEST(ReportFile, TabBelowOneCountsAsOne) {
  EXPECT_EQ(WrittenBytes([](ReportFile& f) {
              f.Tab(-4);
              f.Item("a");
              f.Tab(0);
              f.Item("b");
              f.EndLine();
            }),
            "a\r\nb\r\n");
}

// Five characters leave column 6, so two blanks reach column 8; counted as UTF-8 bytes, the text
// would already be there.
TEST(ReportFile, ColumnsCountCharactersNotBytes) {
  EXPECT_EQ(WrittenBytes([](ReportFile& f) {
              f.Item("Ñandú");
              f.Tab(8);
              f.Item("|");
              f.EndLine();
            }),
            "Ñandú  |\r\n");
}

TEST(ReportFile, ZonesStartEveryFourteenColumns) {
  // Zones start at columns 1, 15, 29 and 43. After 14 characters the column is 15, itself a zone
  // start, yet the move goes on to 29, so blanks still part the two items.
  const std::pair<int, int> cases[] = {{0, 15}, {1, 15}, {13, 15}, {14, 29}, {27, 29}, {28, 43}};
  for (const auto& [written, next] : cases) {
    const std::string bytes = WrittenBytes([written = written, next = next](ReportFile& f) {
      f.Item(std::string(static_cast<size_t>(written), 'a'));
      f.Zone();
      EXPECT_EQ(f.column(), next) << written;
      f.EndLine();
    });
    EXPECT_EQ(bytes, std::string(static_cast<size_t>(written), 'a') +
                         std::string(static_cast<size_t>(next - 1 - written), ' ') + "\r\n");
  }
}

TEST(ReportFile, NumberItemsKeepTheSignPlaceAndATrailingBlank) {
  EXPECT_EQ(WrittenBytes([](ReportFile& f) {
              f.Number(12.5);
              f.Number(-.25);
              f.Number(0);
              f.Number(1e20);
              f.EndLine();
            }),
            " 12.5 -.25  0  1E+20 \r\n");
}

TEST(ReportFile, RecordsQuoteTextsAndWriteBareNumbers) {
  EXPECT_EQ(WrittenBytes([](ReportFile& f) {
              f.Record({"Output file:", 1.5, -.25, std::string(3, ' ')});
              f.Record({});
              f.Record({"say \"yes\""});
            }),
            "\"Output file:\",1.5,-.25,\"   \"\r\n\r\n\"say \"\"yes\"\"\"\r\n");
}

TEST(ReportFile, AFileErrorComesBackFromCommit) {
  testing::TempFolder folder;
  testing::RecordingProgress progress;
  ReportFile file(progress, testing::kFixedStamp);
  OutputSet set;
  EXPECT_NE(file.Open(set, folder.File("missing/out.txt")), 0);
  file.Line("nothing lands anywhere");
  // The failure of Open stays with the set, so a caller may go on writing and learn of it here.
  EXPECT_NE(set.Commit(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace corvane
