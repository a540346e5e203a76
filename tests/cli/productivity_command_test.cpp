/*
 * Runs the productivity command from its argument words to its exit code, its two output streams
 * and the files it leaves. The fixture writes two input tables to a temporary folder, and Run
 * joins a full set of options with a test's switches and replacements before it calls RunBatch.
 * The tests expect 0 for a finished run, 1 for a request that is understood but refused, and 2 for
 * a mistake in the words. Run empties the streams but not the folder, so a later run in the same
 * test meets the files of an earlier one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "app/cli/batch_run.h"
#include "tests/support/matrix_file_text.h"
#include "tests/support/productivity_table.h"
#include "tests/support/test_context.h"
#include "tests/support/written_matrix.h"

namespace corvane::cli {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;

class ProductivityCommandTest : public ::testing::Test {
 protected:
  ProductivityCommandTest() {
    WriteFileBytes(folder.File("Y0.TXT"), testing::MatrixFileText(testing::ProductivityTable()));
    WriteFileBytes(folder.File("Y1.TXT"), testing::MatrixFileText(testing::ProductivityTable(.5)));
  }

  // The example's options, some replaced, and the switches given.
  int Run(const std::vector<std::string>& switches,
          const std::map<std::string, std::string>& replaced = {}) {
    // The roles fit together in a table of 6 rows and 4 columns: rows 3, 4 and 5,6 are value
    // added, gross output and factors, and columns 3 and 4 are final demand and price, beside
    // activities 1:2. A case that replaces one value must leave the others compatible, or a
    // different refusal may come first.
    std::map<std::string, std::string> options = {{"--year0", folder.File("Y0.TXT")},
                                                  {"--year1", folder.File("Y1.TXT")},
                                                  {"--rows", "6"},
                                                  {"--columns", "4"},
                                                  {"--activities", "1:2"},
                                                  {"--value-added", "3"},
                                                  {"--factors", "5,6"},
                                                  {"--gross-output-row", "4"},
                                                  {"--final-demands", "3"},
                                                  {"--price-column", "4"},
                                                  {"--from-year", "1990"},
                                                  {"--to-year", "2000"},
                                                  {"--output", folder.File("OUT.DAT")}};
    for (const auto& [name, value] : replaced) options[name] = value;
    std::vector<std::string> arguments = {"productivity"};
    arguments.insert(arguments.end(), switches.begin(), switches.end());
    // The map yields its options in name order, after the switches. An option that is also given
    // in switches therefore stands earlier on the command line than the map's value.
    for (const auto& [name, value] : options) arguments.insert(arguments.end(), {name, value});
    out.str("");
    err.str("");
    return RunBatch(arguments, out, err);
  }

  testing::TempFolder folder;
  std::ostringstream out;
  std::ostringstream err;
};

// The extension in OUT.DAT is replaced by that of each file type, giving OUT.txt and OUT.prn. With
// --print the details go to a .wk1 file, not a .prn one. The details name carries the last two
// digits of the years, 90 for 1990 and 00 for 2000.
TEST_F(ProductivityCommandTest, EstimatesAndSaysSoOnStandardOutput) {
  // The roles are the items named, whatever their order and however often.
  EXPECT_EQ(Run({"--text", "--print", "--save-details"}, {{"--factors", "6,5:6"}}), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(),
            "Productivity Change: Corvane has arrived at a solution.\n"
            "The solution is filed in:\n" +
                folder.File("OUT.txt") + "\n" + folder.File("OUT.prn") + "\n" +
                "Corvane - Solution: Corvane has arrived at a solution.\n"
                "The solution is in matrix A(2,3) filed as:\n" +
                folder.File("S_90_00B.txt") + "\n" + folder.File("S_90_00B.wk1") + "\n\n");
  const std::string text = ReadFileBytes(folder.File("OUT.txt"));
  EXPECT_TRUE(text.starts_with("MULTI-FACTOR PRODUCTIVITY CHANGE FROM 1990 TO 2000\r\n")) << text;
  EXPECT_NE(
      text.find(" 1 Farms                           6.9315           4.1589           6.9315"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("Input file(s): " + folder.File("Y1.TXT") + "\r\n               " +
                      folder.File("Y0.TXT") + "\r\n"),
            std::string::npos)
      << text;
}

// The details go to CSV and XLSX as well, holding what the text file holds;
// the two types are for the details alone.
TEST_F(ProductivityCommandTest, SavesTheDetailsAsCsvAndXlsx) {
  EXPECT_EQ(Run({"--csv", "--xlsx"}), 2);
  EXPECT_NE(err.str().find("--save-details"), std::string::npos) << err.str();
  ASSERT_EQ(Run({"--text", "--save-details", "--csv", "--xlsx"}), 0) << err.str();
  EXPECT_NE(out.str().find(folder.File("S_90_00B.csv") + "\n" + folder.File("S_90_00B.xlsx")),
            std::string::npos)
      << out.str();
  const LabeledMatrix text = testing::ReadWrittenMatrix(folder.File("S_90_00B.txt"), 2, 3);
  for (const char* name : {"S_90_00B.csv", "S_90_00B.xlsx"}) {
    const LabeledMatrix wide = testing::ReadWrittenMatrix(folder.File(name), 2, 3);
    for (int r = 1; r <= 2; ++r) {
      EXPECT_EQ(wide.rowLabel(r), text.rowLabel(r)) << name;
      for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(wide.columnLabel(c), text.columnLabel(c)) << name;
        EXPECT_NEAR(wide.at(r, c), text.at(r, c), 1e-12 * std::abs(text.at(r, c))) << name;
        // Keeps the comparison above from passing on tables of zeros, which would agree without
        // holding any result.
        EXPECT_NE(wide.at(r, c), 0.0) << name;
      }
    }
  }
}

// Each case spoils one option of a valid request. Activity 2 alone is one sector, row 5 is already
// a factor in 5,6, the year 1990 equals the base year, and column 2 is already an activity in 1:2.
// The blanks after Mills are part of the expected text, since the whole of standard error is
// compared.
TEST_F(ProductivityCommandTest, RefusalsAreThoseOfTheWindow) {
  struct Case {
    std::map<std::string, std::string> replaced;
    std::string said;
  };
  const Case cases[] = {
      {{{"--activities", "2"}}, "Productivity Change Error: A one sector model is not accepted.\n"},
      {{{"--gross-output-row", "5"}},
       "Productivity Change Error: Gross Output cannot be a physical measure of primary "
       "input. \n"},
      {{{"--to-year", "1990"}},
       "Productivity Change Error: The final year must be after the base year.\n"},
      {{{"--price-column", "2"}},
       "Productivity Change Error: Inconsistent selections: Mills            cannot be both an "
       "endogenous production activity and the factor price column.\n"},
      {{{"--year1", folder.File("Y1.DIF")}},
       "Productivity Change Error: Can not mix input files of *.TXT, *.DIF and *.WK1 types.\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> switches = {"--text"};
    // In this case --year1 is given twice, as Y1.TXT among the switches and then as Y1.DIF from
    // Run's options. The expected refusal of mixed types needs the later value to count. It
    // concerns the file type, so an empty DIF file is enough.
    if (c.replaced.count("--year1")) {
      WriteFileBytes(folder.File("Y1.DIF"), "");
      switches.insert(switches.end(), {"--year1", folder.File("Y1.TXT")});
    }
    EXPECT_EQ(Run(switches, c.replaced), 1) << c.said;
    EXPECT_EQ(err.str(), c.said);
    EXPECT_EQ(out.str(), "");
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("OUT.txt")));
  // An existing report is replaced only with --replace.
  WriteFileBytes(folder.File("OUT.prn"), "old");
  EXPECT_EQ(Run({"--print"}), 1);
  EXPECT_NE(err.str().find("--replace"), std::string::npos) << err.str();
  EXPECT_EQ(ReadFileBytes(folder.File("OUT.prn")), "old");
  EXPECT_EQ(Run({"--print", "--replace"}), 0) << err.str();
}

// The details file S_90_00B is named by the run: it gets the checks of the
// output name before anything is written, so that no report is left beside
// a details file that could not be written.
TEST_F(ProductivityCommandTest, TheDetailsNameIsCheckedBeforeAnythingIsWritten) {
  const std::string details = folder.File("S_90_00B.txt");
  const std::string another = "\nChoose another output name.\n";
  const struct {
    const char* what;
    std::vector<std::string> switches;
    std::map<std::string, std::string> replaced;
    std::string said;
  } cases[] = {
      {"the first year's file",
       {"--replace"},
       {{"--year0", details}},
       "Productivity Change Error: File " + details + " is an input file of this run." + another},
      {"the final year's file",
       {"--replace"},
       {{"--year1", details}},
       "Productivity Change Error: File " + details + " is an input file of this run." + another},
      {"the text report's name",
       {"--replace"},
       {{"--output", folder.File("S_90_00B")}},
       "Productivity Change Error: File " + details + " would be written twice by this run." +
           another},
      {"an existing file without --replace",
       {},
       {},
       "File Confirm: File " + details + " exists. --replace replaces it.\n"},
  };
  // The cases start alike, with no OUT.txt and with a copy of the final year's table under the
  // details name. The copy can be named as an input, and its bytes show whether a run touched it.
  // The first three cases give --replace, so that the file's mere existence is not what stops
  // them.
  for (const auto& c : cases) {
    std::filesystem::remove(folder.File("OUT.txt"));
    WriteFileBytes(details, ReadFileBytes(folder.File("Y1.TXT")));
    std::vector<std::string> switches = {"--text", "--save-details"};
    switches.insert(switches.end(), c.switches.begin(), c.switches.end());
    EXPECT_EQ(Run(switches, c.replaced), 1) << c.what;
    EXPECT_EQ(err.str(), c.said) << c.what;
    EXPECT_EQ(out.str(), "") << c.what;
    EXPECT_EQ(ReadFileBytes(details), ReadFileBytes(folder.File("Y1.TXT"))) << c.what;
    EXPECT_FALSE(std::filesystem::exists(folder.File("OUT.txt"))) << c.what;
  }
  // The same words without a clash of names go through, so the refusals above came from the cases
  // and not from the setup.
  EXPECT_EQ(Run({"--text", "--save-details", "--replace"}), 0) << err.str();
  EXPECT_NE(ReadFileBytes(details), ReadFileBytes(folder.File("Y1.TXT")));
}

// These words are wrong whatever the tables hold, hence exit code 2. The bounds are the stated
// --rows 6 and --columns 4: 3,7 reaches row 7 and 3:5 reaches column 5. A range must ascend, so
// 6:5 is not read as 5:6.
TEST_F(ProductivityCommandTest, MistakesInTheWordsAreUsageErrors) {
  const std::pair<std::map<std::string, std::string>, const char*> cases[] = {
      {{{"--activities", "1,x"}}, "takes indices from 1 to 1024, not 'x'"},
      {{{"--factors", "6:5"}}, "runs backwards"},
      {{{"--value-added", "3,7"}}, "--value-added: reaches beyond the stated rows (6)"},
      {{{"--final-demands", "3:5"}}, "--final-demands: reaches beyond the stated columns (4)"},
      {{{"--gross-output-row", "7"}}, "--gross-output-row: reaches beyond the stated rows (6)"},
      {{{"--from-year", "1934"}}, "1934"},
  };
  for (const auto& [replaced, said] : cases) {
    EXPECT_EQ(Run({"--text"}, replaced), 2) << said;
    EXPECT_NE(err.str().find(said), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace corvane::cli
