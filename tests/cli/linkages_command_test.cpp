/*
 * Tests two commands, linkages and ghosh, on one hand-sized table of two sectors. Both fixtures
 * share the table and its options and differ only in the command they name. The tests read the
 * saved matrix back and compare chosen cells with exact fractions, then look at the report, the
 * CSV file and the refusals. The ghosh command has two modes, the inverse or projections from
 * supply rows, and a run must choose one of them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/command_fixture.h"
#include "tests/support/labeled_table.h"
#include "tests/support/linkage_table.h"
#include "tests/support/written_matrix.h"

namespace corvane::cli {
namespace {

using testing::ReadFileBytes;

std::string HandTableFile() { return testing::TextMatrixBytes(testing::LinkageHandTable()); }

// Sectors are 1:2, and index 3 serves both as the value added row and as the final demand column.
const std::map<std::string, std::string> kTableOptions = {{"--rows", "3"},
                                                          {"--columns", "3"},
                                                          {"--sectors", "1:2"},
                                                          {"--final-demands", "3"},
                                                          {"--value-added", "3"}};

class LinkagesCommandTest : public CommandFixture {
 protected:
  LinkagesCommandTest() : CommandFixture("linkages", HandTableFile(), kTableOptions) {}
};

class GhoshCommandTest : public CommandFixture {
 protected:
  GhoshCommandTest() : CommandFixture("ghosh", HandTableFile(), kTableOptions) {}
};

TEST_F(LinkagesCommandTest, WritesTheNineColumnsPerSector) {
  ASSERT_EQ(Run({"--csv", "--text"}), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  // One row for each of the two sectors and nine columns. The matrix is in OUT.txt, while --text
  // also yields the report OUT.rpt.
  const LabeledMatrix m = testing::ReadWrittenMatrix(folder.File("OUT.txt"), 2, 9);
  EXPECT_EQ(m.columnLabel(9).substr(0, 12), "EXTRACTION %");
  // The expected value is a fraction, so the narrow tolerance also shows that the text file keeps
  // nearly full double precision.
  EXPECT_NEAR(m.at(2, 4), 104.0 / 114, 1e-13);
  EXPECT_NE(ReadFileBytes(folder.File("OUT.csv")).find("BACKWARD NORM"), std::string::npos);
  EXPECT_TRUE(ReadFileBytes(folder.File("OUT.rpt")).starts_with("Linkages and key sectors\r\n"));
  EXPECT_NE(out.str().find(folder.File("OUT.txt")), std::string::npos) << out.str();
}

TEST_F(LinkagesCommandTest, RefusesOneSector) {
  ExpectRefused(
      {{}, {{"--sectors", "1"}}, "Linkages Error: A one sector model is not accepted.\n"});
}

TEST_F(GhoshCommandTest, WritesTheInverseOrTheProjections) {
  ASSERT_EQ(Run({"--multipliers-only"}), 0) << err.str();
  const LabeledMatrix g = testing::ReadWrittenMatrix(folder.File("OUT.txt"), 2, 2);
  EXPECT_NEAR(g.at(2, 1), 16.0 / 27, 1e-13);
  // The first run left an OUT.txt in the same folder, and --replace lets this one write over it.
  ASSERT_EQ(Run({"--replace"}, {{"--supply-rows", "3"}}), 0) << err.str();
  // Wages [40, 60] through G: 40 x 44/27 + 60 x 16/27 = 80, the row total of Farms.
  const LabeledMatrix x = testing::ReadWrittenMatrix(folder.File("OUT.txt"), 2, 1);
  EXPECT_EQ(x.columnLabel(1).substr(0, 5), "Wages");
  // The wages weigh column 1 of G, whose second entry, 16/27, was checked above: 1760/27 + 960/27
  // = 2720/27, about 100.74.
  EXPECT_NEAR(x.at(1, 1), 40 * 44.0 / 27 + 60 * 16.0 / 27, 1e-12);
}

TEST_F(GhoshCommandTest, TakesExactlyOneOfItsTwoModes) {
  // With neither mode the line is a usage error, and with both the status is 2. Supply row 2 is a
  // proper index but belongs to a sector, so the model refuses it instead.
  ExpectUsageError({}, "--multipliers-only");
  EXPECT_EQ(Run({"--multipliers-only"}, {{"--supply-rows", "3"}}), 2);
  ExpectRefused({{"--text"},
                 {{"--supply-rows", "2"}},
                 "Linkages Error: Supply row 2 (Mills) is not a value added row.\n"});
  EXPECT_FALSE(std::filesystem::exists(folder.File("OUT.txt")));
}

}  // namespace
}  // namespace corvane::cli
