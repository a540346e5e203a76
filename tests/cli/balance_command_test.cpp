/*
 * Runs the balance command in-process on small use and make tables in a temporary folder, and
 * checks the exit status, both output streams and the files left behind. Run lays a case's options
 * over a working one-matrix set, so a case states only what differs from it. Status 0 means a
 * table was written, 1 that the data or the selections were refused, and 2 that an option itself
 * was wrong.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/batch_run.h"
#include "tests/support/balance_tables.h"
#include "tests/support/test_context.h"

namespace corvane::cli {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;

class BalanceCommandTest : public ::testing::Test {
 protected:
  // The folder member is already constructed when this body runs, so the tables can be written
  // into it at once.
  BalanceCommandTest() {
    testing::WriteTextMatrixFile(folder.File("USE.TXT"), testing::BalanceUseTable());
    testing::WriteTextMatrixFile(folder.File("MAKE.TXT"), testing::BalanceMakeTable());
    // A third commodity column, for a table with two commodities.
    testing::WriteTextMatrixFile(
        folder.File("WIDE.TXT"),
        testing::BalanceMakeTable({{90, 0, 10, 100}, {0, 100, 0, 100}, {90, 100, 10, 200}}));
  }

  // The one-matrix options, some replaced, and the switches given.
  int Run(const std::vector<std::string>& switches,
          const std::map<std::string, std::string>& replaced = {}) {
    // OUT.DAT serves as a base name: the runs below write OUT.txt and OUT.wk1, according to the
    // type switches.
    std::map<std::string, std::string> options = {{"--use", folder.File("USE.TXT")},
                                                  {"--rows", "4"},
                                                  {"--columns", "4"},
                                                  {"--industries", "1:2"},
                                                  {"--final-demands", "3"},
                                                  {"--primary-factors", "3"},
                                                  {"--commodities", "1,2"},
                                                  {"--output", folder.File("OUT.DAT")}};
    // Assigning by name replaces a usual option or adds a new one such as --make; a usual option
    // cannot be taken away like this.
    for (const auto& [name, value] : replaced) options[name] = value;
    std::vector<std::string> arguments = {"balance"};
    arguments.insert(arguments.end(), switches.begin(), switches.end());
    // The map hands the options over sorted by name, whatever order a test lists them in.
    for (const auto& [name, value] : options) arguments.insert(arguments.end(), {name, value});
    // Both streams are emptied first, so that a test with several runs sees only the text of the
    // latest one.
    out.str("");
    err.str("");
    return RunBatch(arguments, out, err);
  }
  // The stated 3 by 3 fits MAKE.TXT; for WIDE.TXT the caller has to correct the columns to 4.
  std::map<std::string, std::string> WithMake(const std::string& file = "MAKE.TXT") const {
    return {{"--make", folder.File(file)}, {"--make-rows", "3"}, {"--make-columns", "3"}};
  }

  TempFolder folder;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(BalanceCommandTest, WritesTheBalancedTableAndSaysSo) {
  // This run leaves OUT.txt behind, which is why the second run below passes --replace.
  EXPECT_EQ(Run({"--text", "--wk1", "--totals-on-file"}), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(),
            "Corvane - Solution: Corvane has arrived at a solution.\n"
            "The solution is in matrix A(4,4) filed as:\n" +
                folder.File("OUT.txt") + "\n" + folder.File("OUT.wk1") + "\n\n");
  const std::string text = ReadFileBytes(folder.File("OUT.txt"));
  EXPECT_NE(text.find("Value added"), std::string::npos) << text;
  // The corner cell of the 4 by 4 table, as row, column and value, with the line ended by CR LF.
  EXPECT_NE(text.find("4,4,300\r\n"), std::string::npos) << text;
  // Make and use with every detail: eight accounts, the residual dropped.
  EXPECT_EQ(Run({"--text", "--replace", "--preserve-details"}, WithMake()), 0) << err.str();
  EXPECT_NE(out.str().find("A(8,8)"), std::string::npos) << out.str();
  EXPECT_NE(ReadFileBytes(folder.File("OUT.txt")).find("Institutions"), std::string::npos);
}

TEST_F(BalanceCommandTest, PrintsTheDialogsRefusalsAndFailures) {
  struct Case {
    std::vector<std::string> switches;
    std::map<std::string, std::string> replaced;
    std::string error;
  };
  // Three commodity columns and a total make 4 columns, so the stated size is right and the
  // refusal comes from the third commodity, as --commodities names only two.
  std::map<std::string, std::string> wide = WithMake("WIDE.TXT");
  wide["--make-columns"] = "4";
  // Here the file has 3 columns but 4 are stated, so the run stops at the size and reports what it
  // found.
  std::map<std::string, std::string> misstated = WithMake();
  misstated["--make-columns"] = "4";
  // The selections collide with the usual options: commodities 1:3 takes in primary factor row 3,
  // industries 1:3 takes in final demand column 3, and commodity 1 alone is fewer than industries
  // 1:2.
  const Case cases[] = {
      {{}, {}, "Corvane - File Error: Choose output file type.\n"},
      {{"--text"},
       misstated,
       "Input-Output Balancing: Data are inconsistent with the indicated number of columns.\n"
       " Found 3 columns.\n"},
      {{"--text"},
       {{"--commodities", "1:3"}},
       "IO Balancing: Overlapping, inconsistent selection of primary and produced inputs.\n"},
      {{"--text"},
       {{"--commodities", "1"}},
       "IO Balancing: The number of commodities is less than the number of producing "
       "industries.\n"},
      {{"--text"},
       {{"--industries", "1:3"}},
       "IO Balancing: Overlapping, inconsistent selection of industries and final demands\n"},
      {{"--text", "--totals-on-file"},
       {{"--gross-output-row", "3"}},
       "IO Balancing: The gross output row, row 3 (Wages), is a primary factor row.\n"},
      {{"--text", "--totals-on-file"},
       {{"--gross-output-row", "1"}},
       "IO Balancing: The gross output row, row 1 (Grain), is a commodity row.\n"},
      {{"--text", "--totals-on-file"},
       {{"--total-demand-column", "3"}},
       "IO Balancing: The total demand column, column 3 (Households), is a final demand "
       "column.\n"},
      {{"--text", "--totals-on-file"},
       {{"--total-demand-column", "2"}},
       "IO Balancing: The total demand column, column 2 (Mills), is an industry column.\n"},
      {{"--text"},
       wide,
       "Input-Output Balancing: The Make matrix has more commodity columns than there are "
       "commodities.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.switches, c.replaced), 1) << c.error;
    EXPECT_EQ(err.str(), c.error);
    EXPECT_EQ(out.str(), "");
    // The cases share one folder, so a file written by any refused run would also fail the cases
    // after it.
    EXPECT_FALSE(std::filesystem::exists(folder.File("OUT.txt"))) << c.error;
  }
}

TEST_F(BalanceCommandTest, RefusesMistakesInTheOptions) {
  // In turn: an empty item in a list, a range running backwards, rows 5 and 9 of a table with 4, a
  // make file without its rows and columns, and 998 rows together with --preserve-details.
  const std::map<std::string, std::string> mistakes[] = {
      {{"--commodities", "1,,2"}},           {{"--commodities", "2:1"}},
      {{"--primary-factors", "5"}},          {{"--gross-output-row", "9"}},
      {{"--make", folder.File("MAKE.TXT")}}, {{"--rows", "998"}, {"--preserve-details", "x"}},
  };
  for (const auto& replaced : mistakes) {
    std::map<std::string, std::string> options = replaced;
    std::vector<std::string> switches = {"--text"};
    // The map can hold only names with values, so this entry stands for a switch: it is taken out,
    // its "x" is dropped, and the bare name joins the switches.
    if (options.erase("--preserve-details") > 0) switches.push_back("--preserve-details");
    EXPECT_EQ(Run(switches, options), 2) << replaced.begin()->first;
    // Mistakes in the options carry the program's name, whereas the refusals with status 1 above
    // begin with a message title.
    EXPECT_TRUE(err.str().starts_with("corvane-cli: ")) << err.str();
  }
}

}  // namespace
}  // namespace corvane::cli
