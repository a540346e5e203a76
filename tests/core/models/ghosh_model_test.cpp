/*
 * Checks the supply-driven Ghosh model on small tables: the inverse it saves, the gross output
 * projections for chosen value added rows, and the refusal of a supply row outside value added.
 * The fixture names one output file, and the model writes its matrix and reports beside it under
 * other extensions. The projections are tested through an accounting identity instead of figures
 * solved by hand.
 */
#include "core/models/ghosh_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

// The context holds a pointer to the fixed clock, so the clock must live as long as the context;
// declaring it first ensures that.
class GhoshModelTest : public ::testing::Test {
 protected:
  GhoshModelTest() {
    t.context.clock = &clock;
    t.state.errorTitle = "Linkages Error";
    t.state.outputOptions = {false, true, true, false, folder.File("GHOSH.OUT")};
    t.state.inputFileLists[0].names[0] = "TABLE.TXT";
    t.state.inputFileLists[0].last = 0;
  }

  LabeledMatrix Written(int rows, int columns) const {
    return ReadWrittenMatrix(folder.File("GHOSH.txt"), rows, columns);
  }

  TempFolder folder;
  testing::FixedClock clock;
  TestContext t;
};

TEST_F(GhoshModelTest, SavesTheGhoshInverseLabelledBySectors) {
  GhoshRequest q;
  // Assigning through the base class sets only the table blocks and leaves the options of the
  // request at their defaults.
  static_cast<IOTableBlocks&>(q) = LinkageBlocks(2);
  q.inverseOnly = true;
  ASSERT_TRUE(RunGhosh(t.context, LinkageHandTable(), q).ok());
  const LabeledMatrix g = Written(2, 2);
  // These belong to B = [1/4 3/8; 1/3 1/12], the flows divided by the output of the selling row.
  // For instance 3/4 * 44/27 - 3/8 * 16/27 = 1.
  const double expected[2][2] = {{44.0 / 27, 2.0 / 3}, {16.0 / 27, 4.0 / 3}};
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 2; ++j) EXPECT_NEAR(g.at(i, j), expected[i - 1][j - 1], 1e-13);
  }
  EXPECT_EQ(TrimBlanks(g.rowLabel(2)), "Mills");
  EXPECT_EQ(TrimBlanks(g.columnLabel(1)), "Farms");
  // No reports in place of the inverse.
  EXPECT_FALSE(std::filesystem::exists(folder.File("GHOSH.rpt")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("GHOSH.prn")));
}

// In a table whose rows and columns balance, x' = x'B + v' with v' the sum
// of the value added rows, so the projections of all of them add up to the
// gross outputs.
TEST_F(GhoshModelTest, ProjectionsOfAllValueAddedGiveBackTheOutputs) {
  const LabeledMatrix table = LabeledTable({"Farms", "Mills", "Tools", "Wages", "Profit"},
                                           {"Farms", "Mills", "Tools", "Homes", "Trade"},
                                           {{10, 20, 5, 40, 25},
                                            {15, 5, 30, 30, 20},
                                            {5, 25, 10, 20, 10},
                                            {50, 30, 25, 0, 0},
                                            {20, 20, 0, 0, 0}});
  GhoshRequest q;
  static_cast<IOTableBlocks&>(q) = LinkageBlocks(3, 2, 2);
  // The rows are given in reverse to show that the result's columns follow the request, not the
  // table.
  q.supplyRows = {5, 4};
  ASSERT_TRUE(RunGhosh(t.context, table, q).ok());
  const LabeledMatrix x = Written(3, 2);
  EXPECT_EQ(TrimBlanks(x.columnLabel(1)), "Profit");
  EXPECT_EQ(TrimBlanks(x.columnLabel(2)), "Wages");
  // Rows and columns both add up to these: Farms sells 10 + 20 + 5 + 40 + 25 and pays 10 + 15 + 5
  // + 50 + 20.
  const double outputs[] = {100, 100, 70};
  for (int j = 1; j <= 3; ++j) EXPECT_NEAR(x.at(j, 1) + x.at(j, 2), outputs[j - 1], 1e-12) << j;
  const std::string text = ReadFileBytes(folder.File("GHOSH.rpt"));
  EXPECT_TRUE(text.starts_with("Ghosh supply-driven model\r\nGROSS OUTPUT PROJECTIONS:\r\n"))
      << text;
  EXPECT_NE(text.find("TOTAL"), std::string::npos);
}

TEST_F(GhoshModelTest, ASupplyRowMustBeAValueAddedRow) {
  GhoshRequest q;
  static_cast<IOTableBlocks&>(q) = LinkageBlocks(2);
  // Row 3 is acceptable, so the message must name the second entry.
  q.supplyRows = {3, 2};
  EXPECT_EQ(CheckGhosh(q, LinkageHandTable(), t.context), kSupplyList);
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text, "Supply row 2 (Mills) is not a value added row.");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace corvane
