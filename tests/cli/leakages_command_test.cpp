/*
 * Runs the leakages command on an import table and checks the saved table, the wording of its
 * refusals and its option errors. The fixture supplies a complete set of valid options, so each
 * failing case changes only the few that provoke its message. Refusals concern choices that are
 * well formed but do not fit the model, whereas usage errors concern values that an option cannot
 * take at all. After each refusal the folder is searched for an output file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/command_fixture.h"
#include "tests/support/import_table.h"
#include "tests/support/labeled_table.h"

namespace corvane::cli {
namespace {

using testing::ReadFileBytes;

// The 7 x 9 table has commodities in rows 1:3 and value added in rows 5:6, which leaves row 4 in
// neither group. Final demands fill columns 4:7, with exports in 6 and imports in 7. The refusal
// cases depend on this layout.
class LeakagesCommandTest : public CommandFixture {
 protected:
  LeakagesCommandTest()
      : CommandFixture("leakages", testing::TextMatrixBytes(testing::ImportTable()),
                       {{"--rows", "7"},
                        {"--columns", "9"},
                        {"--commodities", "1:3"},
                        {"--industries", "1:2"},
                        {"--value-added", "5:6"},
                        {"--final-demands", "4:7"},
                        {"--imports", "7"},
                        {"--exports", "6"},
                        {"--tax-row", "6"}}) {}
};

TEST_F(LeakagesCommandTest, WritesTheTableWithItsLeakageRows) {
  EXPECT_EQ(Run({"--text"}), 0);
  EXPECT_EQ(err.str(), "");
  // The result is A(9,9), although seven rows were given: the two rows added are leakage rows, and
  // the column count stays at nine.
  EXPECT_EQ(out.str(),
            "Corvane - Solution: Corvane has arrived at a solution.\n"
            "The solution is in matrix A(9,9) filed as:\n" +
                folder.File("OUT.txt") + "\n\n");
  const std::string text = ReadFileBytes(folder.File("OUT.txt"));
  // A text line with column 0 holds a row label, so these two look for Stocks and Imports as the
  // names of rows 5 and 6. The third finds -60 where the Imports row meets the imports column 7.
  EXPECT_NE(text.find(" 5 , 0 ,Stocks"), std::string::npos) << text;
  EXPECT_NE(text.find(" 6 , 0 ,Imports"), std::string::npos) << text;
  EXPECT_NE(text.find("6,7,-60\r\n"), std::string::npos) << text;
}

TEST_F(LeakagesCommandTest, PrintsTheDialogsRefusalsAndFailures) {
  // Exports column 2 is outside the wing 4:7, tax row 4 is neither a commodity nor a value added
  // row, and imports column 6 is already the exports column. With final demands 3:4 split between
  // imports and exports, the choices are consistent, but no leakages are found. The last case
  // keeps the default options and gives no file type.
  const Refusal refusals[] = {
      {{"--text"},
       {{"--commodities", "2"}},
       "Competitive Leakages - Input Error: A one commodity model is not accepted.\n"},
      {{"--text"},
       {{"--exports", "2"}},
       "Competitive Leakages - Input Error: The exports column cannot be outside the final "
       "demand wing.\n"},
      {{"--text"},
       {{"--tax-row", "4"}},
       "Competitive Leakages - Input Error: The indirect tax row must be a commodity input or a "
       "factor input row.\n"},
      {{"--text"},
       {{"--imports", "6"}},
       "Competitive Leakages - Input Error: The imports column cannot also be the exports "
       "column.\n"},
      {{"--text"},
       {{"--final-demands", "3:4"}, {"--imports", "3"}, {"--exports", "4"}},
       "Competitive Leakages: There are no final demand leakages.\n"},
      {{}, {}, "FD Leakages Error: Choose output file type.\n"},
  };
  for (const Refusal& refusal : refusals) {
    ExpectRefused(refusal);
    // Checked inside the loop because all cases share one folder; a stray file is then reported at
    // the case that left it.
    EXPECT_FALSE(std::filesystem::exists(folder.File("OUT.txt")));
  }
}

TEST_F(LeakagesCommandTest, RefusesMistakesInTheOptions) {
  // Index 10 is past the 9 columns and 8 is past the 7 rows. The words nan and inf are spellings
  // that C number parsing accepts, so the revenue options need a finiteness check of their own,
  // and the last two cases hold them to it.
  ExpectUsageError({{"--imports", "10"}}, "--imports");
  ExpectUsageError({{"--tax-row", "8"}}, "--tax-row");
  ExpectUsageError({{"--duty-revenue", "lots"}}, "--duty-revenue");
  ExpectUsageError({{"--duty-revenue", "nan"}}, "--duty-revenue: takes a finite number, not 'nan'");
  ExpectUsageError({{"--import-tax-revenue", "inf"}},
                   "--import-tax-revenue: takes a finite number, not 'inf'");
}

}  // namespace
}  // namespace corvane::cli
