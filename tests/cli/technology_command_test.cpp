/*
 * Runs the technology command, which turns a make table and a use table into one symmetric table.
 * The fixture writes a two-industry pair and a three-industry pair of files, and Run starts from
 * options that fit the first pair. Tests that need the second pair replace the file names together
 * with the sizes and selections that depend on them. Exit codes separate a solution, 0, from a
 * refusal or failure, 1, and from a mistake in the options, 2.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "app/cli/batch_run.h"
#include "tests/support/labeled_table.h"
#include "tests/support/make_use_tables.h"
#include "tests/support/test_context.h"

namespace corvane::cli {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::TextMatrixBytes;

class TechnologyCommandTest : public ::testing::Test {
 protected:
  TechnologyCommandTest() {
    testing::WriteFileBytes(folder.File("MAKE.TXT"), TextMatrixBytes(testing::MixedMake()));
    testing::WriteFileBytes(folder.File("USE.TXT"), TextMatrixBytes(testing::TwoByTwoUse()));
    testing::WriteFileBytes(folder.File("USE3.TXT"), TextMatrixBytes(testing::ThreeIndustryUse()));
    testing::WriteFileBytes(folder.File("MAKE3.TXT"),
                            TextMatrixBytes(testing::ThreeIndustryMake()));
  }

  // The example's options, some replaced, and the switches given.
  int Run(const std::vector<std::string>& switches,
          const std::map<std::string, std::string>& replaced = {}) {
    // --rows and --columns give the size of the use table, while the make table has sizes of its
    // own. Commodities 1:2 and value added 3:4 share out the 4 rows; industries 1:2 and final
    // demands 3:4 share out the 4 columns. Changing one size means changing the selections that
    // fill it.
    std::map<std::string, std::string> options = {{"--make", folder.File("MAKE.TXT")},
                                                  {"--make-rows", "2"},
                                                  {"--make-columns", "2"},
                                                  {"--use", folder.File("USE.TXT")},
                                                  {"--rows", "4"},
                                                  {"--columns", "4"},
                                                  {"--industries", "1:2"},
                                                  {"--commodities", "1:2"},
                                                  {"--value-added", "3:4"},
                                                  {"--final-demands", "3:4"},
                                                  {"--assumption", "industry"},
                                                  {"--table", "industry"},
                                                  {"--output", folder.File("SYM.DAT")}};
    for (const auto& [name, value] : replaced) options[name] = value;
    std::vector<std::string> arguments = {"technology"};
    arguments.insert(arguments.end(), switches.begin(), switches.end());
    for (const auto& [name, value] : options) arguments.insert(arguments.end(), {name, value});
    out.str("");
    err.str("");
    return RunBatch(arguments, out, err);
  }

  TempFolder folder;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(TechnologyCommandTest, ConvertsAndSaysSoOnStandardOutput) {
  EXPECT_EQ(Run({"--text", "--wk1"}), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(),
            "Corvane - Solution: Corvane has arrived at a solution.\n"
            "The solution is in matrix A(4,4) filed as:\n" +
                folder.File("SYM.txt") + "\n" + folder.File("SYM.wk1") + "\n\n");
  const std::string text = ReadFileBytes(folder.File("SYM.txt"));
  EXPECT_NE(text.find(" 1 , 0 ,Farms"), std::string::npos) << text;
  EXPECT_NE(text.find(" 3 , 0 ,Wages"), std::string::npos) << text;
}

TEST_F(TechnologyCommandTest, PrintsTheDialogsRefusalsAndFailures) {
  struct Case {
    std::vector<std::string> switches;
    std::map<std::string, std::string> replaced;
    std::string error;
  };
  const std::string notSquare =
      "Production Technology: The Make matrix is not square.  The commodity technology "
      "assumption cannot be implemented.  The industry technology assumption can be "
      "implemented. --industry-if-not-square goes ahead under the industry technology "
      "assumption.\n";
  // Commodities 1:3 take row 3, which value added 3:4 holds already. The third case has 3 make
  // rows against the 2 make columns left from the example, so the table is not square and the
  // commodity assumption is refused. In the last case the selections fit within 5 rows, so the
  // error appears when the file is read and found to have 4.
  const Case cases[] = {
      {{}, {}, "Production Technology: Choose output file type.\n"},
      {{"--text"},
       {{"--commodities", "1:3"}},
       "Production Technology: Overlapping, inconsistent selection of commodities and primary "
       "input rows.\n"},
      {{"--text"},
       {{"--make", folder.File("MAKE3.TXT")},
        {"--make-rows", "3"},
        {"--use", folder.File("USE3.TXT")},
        {"--columns", "5"},
        {"--industries", "1:3"},
        {"--final-demands", "4:5"},
        {"--assumption", "commodity"}},
       notSquare},
      {{"--text"},
       {{"--rows", "5"}},
       "Data are inconsistent with the indicated number of rows.\n Found 4 rows."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.switches, c.replaced), 1) << c.error;
    // Looks for the message as a part of the output, because the last case does not spell out the
    // whole text.
    EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(std::filesystem::exists(folder.File("SYM.txt")));
  }
}

// The same request as the refused one above, now with leave to change the assumption and with a
// commodity table asked for. The size follows the 2 commodities and not the 3 industries: 2
// commodities and 2 value-added rows, by 2 commodities and 2 final demands, make A(4,4).
TEST_F(TechnologyCommandTest, GoesOnUnderTheIndustryAssumptionWhenTold) {
  EXPECT_EQ(Run({"--text", "--industry-if-not-square"}, {{"--make", folder.File("MAKE3.TXT")},
                                                         {"--make-rows", "3"},
                                                         {"--use", folder.File("USE3.TXT")},
                                                         {"--columns", "5"},
                                                         {"--industries", "1:3"},
                                                         {"--final-demands", "4:5"},
                                                         {"--assumption", "commodity"},
                                                         {"--table", "commodity"}}),
            0);
  EXPECT_EQ(err.str(), "");
  EXPECT_NE(out.str().find("A(4,4)"), std::string::npos) << out.str();
}

TEST_F(TechnologyCommandTest, RefusesMistakesInTheOptions) {
  // Two entries are words outside the choices offered. The others are at odds with the stated
  // sizes: 1:5 passes the 4 columns, 3:6 passes the 4 rows, and --rows 2 leaves the example's
  // value added 3:4 outside the table.
  const std::map<std::string, std::string> mistakes[] = {
      {{"--assumption", "both"}}, {{"--table", "square"}}, {{"--industries", "1:5"}},
      {{"--value-added", "3:6"}}, {{"--make-rows", "1"}},  {{"--rows", "2"}},
  };
  for (const auto& replaced : mistakes) {
    // Each map has a single entry, so its first key names the option at fault.
    EXPECT_EQ(Run({"--text"}, replaced), 2) << replaced.begin()->first;
    EXPECT_TRUE(err.str().starts_with("corvane-cli: ")) << err.str();
  }
}

}  // namespace
}  // namespace corvane::cli
