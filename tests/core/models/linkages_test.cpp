/*
 * Runs the linkage model end to end on small tables held in memory and checks the files it leaves
 * in a temporary folder: the matrix, the report and the print file. The fixture supplies a fixed
 * clock, the output choices and the error title, and each test passes its table and a request
 * straight to the run. The refusals are checked by their messages and by the folder staying empty.
 */
#include "core/models/linkages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/models/linkage_measures.h"
#include "core/values/label_text.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/labeled_table.h"
#include "tests/support/linkage_table.h"
#include "tests/support/test_context.h"
#include "tests/support/written_matrix.h"

namespace corvane {
namespace {

using testing::LabeledTable;
using testing::LinkageBlocks;
using testing::LinkageHandTable;
using testing::ReadFileBytes;
using testing::ReadWrittenMatrix;
using testing::TempFolder;
using testing::TestContext;

class LinkagesTest : public ::testing::Test {
 protected:
  LinkagesTest() {
    t.context.clock = &clock;
    t.state.errorTitle = "Linkages Error";
    // The run puts its own extensions on this name: the tests find LINK.txt, LINK.rpt and
    // LINK.prn, not LINK.OUT.
    t.state.outputOptions = {false, true, true, false, folder.File("LINK.OUT")};
    t.state.inputFileLists[0].names[0] = "TABLE.TXT";
    t.state.inputFileLists[0].last = 0;
  }

  static LinkagesRequest Request(int n) {
    LinkagesRequest q;
    // Assigns only the block bounds inherited from IOTableBlocks; the request's other fields keep
    // their defaults.
    static_cast<IOTableBlocks&>(q) = LinkageBlocks(n);
    return q;
  }

  TempFolder folder;
  testing::FixedClock clock;
  TestContext t;
};

TEST_F(LinkagesTest, WritesTheNineColumnsAndRanksTheSectors) {
  ASSERT_TRUE(RunLinkages(t.context, LinkageHandTable(), Request(2)).ok());
  const LabeledMatrix m = ReadWrittenMatrix(folder.File("LINK.txt"), 2, 9);
  for (int c = 1; c <= 9; ++c) {
    EXPECT_EQ(TrimBlanks(m.columnLabel(c)), kLinkageColumns[static_cast<size_t>(c - 1)]);
  }
  EXPECT_EQ(TrimBlanks(m.rowLabel(1)), "Farms");
  EXPECT_NEAR(m.at(1, kBackward), 13.0 / 6, 1e-13);
  // Mills has norms of 11/12 backward and 104/114 forward, both below 1, hence class 4.
  EXPECT_EQ(m.at(2, kKeySector), 4);
  const std::string text = ReadFileBytes(folder.File("LINK.rpt"));
  EXPECT_TRUE(text.starts_with("Linkages and key sectors\r\nLINKAGES AND KEY SECTORS:\r\n"))
      << text;
  const size_t ranking = text.find("SECTORS BY NORMALISED BACKWARD LINKAGE:");
  ASSERT_NE(ranking, std::string::npos) << text;
  // The search starts at the ranking's heading, so earlier mentions of the names do not count.
  // Farms leads with 13/12 against 11/12.
  EXPECT_LT(text.find("Farms", ranking), text.find("Mills", ranking)) << text;
  EXPECT_TRUE(std::filesystem::exists(folder.File("LINK.prn")));
}

TEST_F(LinkagesTest, TheReportNamesASectorWithoutTotals) {
  const LabeledMatrix table =
      LabeledTable({"Farms", "Mills", "Idle", "Wages"}, {"Farms", "Mills", "Idle", "Homes"},
                   {{10, 20, 0, 70}, {30, 10, 0, 60}, {0, 0, 0, 0}, {60, 70, 0, 0}});
  ASSERT_TRUE(RunLinkages(t.context, table, Request(3)).ok());
  const std::string text = ReadFileBytes(folder.File("LINK.rpt"));
  EXPECT_NE(text.find("No column total, so the column of A is 0: 3 Idle\r\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("No row total, so the row of B is 0: 3 Idle\r\n"), std::string::npos);
}

TEST_F(LinkagesTest, RefusesOneSectorAndASingularTableWritingNothing) {
  LinkagesRequest one = Request(1);
  EXPECT_EQ(CheckLinkages(one, t.context), -1);
  ASSERT_EQ(t.messages.shown.size(), 1u);
  // Column 1 totals 10, all of it on the diagonal, so its entry in I - A is 1 - 10/10 = 0 and the
  // whole column vanishes.
  const LabeledMatrix singular = LabeledTable({}, {}, {{10, 0, 5}, {0, 10, 5}, {0, 5, 0}});
  const RunResult<FiledReports> run = RunLinkages(t.context, singular, Request(2));
  ASSERT_FALSE(run.ok());
  EXPECT_EQ(run.failure().message, "The Leontief matrix (I - A) is singular.");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace corvane
