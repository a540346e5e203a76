/*
 * Runs the multipliers command on a hand-sized table and checks the multiplier matrix, the reports
 * and the refusals. The fixture asks for the effects of rows 6 and 4, in that order, and the order
 * carries through to the columns of the result. Naming a household row and column adds a second
 * set of multipliers to the first. The matrix goes to OUT.txt, while the reports are separate
 * files that appear when asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/command_fixture.h"
#include "tests/support/impact_table.h"
#include "tests/support/labeled_table.h"
#include "tests/support/written_matrix.h"

namespace corvane::cli {
namespace {

using testing::ReadFileBytes;

std::string HandTableFile() { return testing::TextMatrixBytes(testing::ImpactHandTable()); }

// Sectors are 1:3 and value added is rows 4:5. Row 4 is therefore both a measured effect and a
// possible household row, while row 6 can only be an effect.
class MultipliersCommandTest : public CommandFixture {
 protected:
  MultipliersCommandTest()
      : CommandFixture("multipliers", HandTableFile(),
                       {{"--rows", "7"},
                        {"--columns", "5"},
                        {"--sectors", "1:3"},
                        {"--final-demands", "4:5"},
                        {"--value-added", "4:5"},
                        {"--effects", "6,4"}}) {}
};

TEST_F(MultipliersCommandTest, WritesTheMultiplierMatrixInTheOrderAsked) {
  ASSERT_EQ(Run({"--csv"}, {{"--household-row", "4"}, {"--household-column", "4"}}), 0)
      << err.str();
  EXPECT_EQ(err.str(), "");
  // Six columns are two sets of three: output and the two effects, then the same with households
  // included, marked II. OUT.txt holds the matrix even though only --csv was given.
  const LabeledMatrix m = testing::ReadWrittenMatrix(folder.File("OUT.txt"), 3, 6);
  const char* labels[] = {"OUTPUT", "Jobs", "Wages", "OUTPUT II", "Jobs II", "Wages II"};
  for (int c = 1; c <= 6; ++c) {
    // Compares only the beginning of each label, as long as the expected text, so whatever follows
    // it in the column label does not matter.
    EXPECT_EQ(m.columnLabel(c).substr(0, std::string(labels[c - 1]).size()), labels[c - 1]);
  }
  // The cells are picked from different columns: the output multiplier of sector 1, the jobs
  // multiplier of sector 2 and the type II wages multiplier of sector 1.
  EXPECT_NEAR(m.at(1, 1), 30.0 / 13, 1e-13);
  EXPECT_NEAR(m.at(2, 2), 31.0 / 520, 1e-13);
  EXPECT_NEAR(m.at(1, 6), 140.0 / 81, 1e-13);
  EXPECT_TRUE(ReadFileBytes(folder.File("OUT.csv")).find("OUTPUT") != std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder.File("OUT.rpt")));  // no report was asked for
  EXPECT_NE(out.str().find(folder.File("OUT.txt")), std::string::npos) << out.str();
}

TEST_F(MultipliersCommandTest, WritesTheReportsBesideTheMatrix) {
  ASSERT_EQ(Run({"--text", "--print"}), 0) << err.str();
  EXPECT_TRUE(ReadFileBytes(folder.File("OUT.rpt"))
                  .starts_with("Impact multipliers, type I (households exogenous)\r\n"));
  EXPECT_NE(ReadFileBytes(folder.File("OUT.prn")).find("\"JOBS MULTIPLIERS:\""), std::string::npos);
  EXPECT_NE(out.str().find(folder.File("OUT.rpt") + "\n" + folder.File("OUT.prn")),
            std::string::npos)
      << out.str();
}

TEST_F(MultipliersCommandTest, PrintsTheDialogsRefusalsAndWritesNothing) {
  // Row 2 lies among the sectors 1:3, and household row 6 is outside the value added rows 4:5.
  // Both are valid rows of the table, so they are refused by the model's rules. Effect row 9 is
  // past the 7 rows stated and is a mistake in the option itself.
  ExpectRefused({{},
                 {{"--effects", "6,2"}},
                 "Multipliers Error: Effect row 2 (Manu) is a sector row.\n"
                 "Effects are measured on rows other than the sectors.\n"});
  ExpectRefused({{},
                 {{"--household-row", "6"}, {"--household-column", "4"}},
                 "Multipliers Error: The household income row must be one of the value added "
                 "rows.\n"});
  EXPECT_FALSE(std::filesystem::exists(folder.File("OUT.txt")));
  ExpectUsageError({{"--effects", "4,9"}}, "--effects");
}

}  // namespace
}  // namespace corvane::cli
