/*
 * Runs the io-activities command in-process on a table of two sectors and checks exit statuses,
 * messages and written files, including the projected figures and the inverse matrix. Most tests
 * change a few of the fixture's usual options and leave the rest to CommandFixture, while the
 * BatchRun tests pass their own words straight to RunBatch. Status 0 is a finished run, 1 a
 * refusal of data or files, and 2 a mistake in the words.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "app/cli/batch_run.h"
#include "tests/cli/command_fixture.h"

namespace corvane::cli {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;

// A line with column 0 labels a row, a line with row 0 labels a column, and the others are row,
// column and value. Sector columns 1 and 2 each add up to 100 (10 + 30 + 60 and 20 + 40 + 40), so
// their coefficients are the cells divided by 100.
constexpr const char* kTwoSectors =
    " 1 , 0 ,Farms\r\n 2 , 0 ,Mills\r\n 3 , 0 ,Wages\r\n 0 , 1 ,Farms\r\n 0 , 2 ,Mills\r\n"
    " 0 , 3 ,Exports\r\n 0 , 4 "
    ",Plan\r\n1,1,10\r\n2,1,30\r\n3,1,60\r\n1,2,20\r\n2,2,40\r\n3,2,40\r\n"
    "1,3,7\r\n2,3,5\r\n1,4,100\r\n2,4,200\r\n";

class IoActivitiesCommandTest : public CommandFixture {
 protected:
  // Row 3 is the value added and column 3 the final demand; column 4, Plan, is named by none of
  // these options.
  IoActivitiesCommandTest()
      : CommandFixture("io-activities", kTwoSectors,
                       {{"--rows", "3"},
                        {"--columns", "4"},
                        {"--sectors", "1:2"},
                        {"--final-demands", "3"},
                        {"--value-added", "3"}}) {}
};

TEST_F(IoActivitiesCommandTest, SolvesAndSaysSoOnStandardOutput) {
  EXPECT_EQ(Run({"--text", "--print", "--all"}), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(),
            "IO Projection Model - Solution: Corvane has arrived at a solution.\n"
            "The solution is filed in:\n" +
                folder.File("OUT.txt") + "\n" + folder.File("OUT.prn") + "\n");
  const std::string text = ReadFileBytes(folder.File("OUT.txt"));
  // Farms' row of the inverse times the Plan column: 1.25 x 100 + 0.416667 x 200 = 208.3333.
  EXPECT_NE(text.find(" 1 Farms                         208.33333333333\r\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("WAGES            PROJECTIONS:"), std::string::npos);
}

TEST_F(IoActivitiesCommandTest, RefusesAnExistingOutputUnlessToldToReplaceIt) {
  // The contents are no valid result, so they show below both that the refused run left the file
  // alone and that --replace wrote over it.
  WriteFileBytes(folder.File("OUT.txt"), "keep me");
  EXPECT_EQ(Run({"--text"}), 1);
  EXPECT_EQ(err.str(),
            "File Confirm: File " + folder.File("OUT.txt") + " exists. --replace replaces it.\n");
  EXPECT_EQ(ReadFileBytes(folder.File("OUT.txt")), "keep me");
  EXPECT_EQ(Run({"--text", "--replace"}), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_NE(ReadFileBytes(folder.File("OUT.txt")), "keep me");
}

TEST_F(IoActivitiesCommandTest, PrintsTheWindowsRefusals) {
  const std::string huge = folder.File("HUGE.TXT");
  WriteFileBytes(huge, std::string(kTwoSectors) + "3,2,1e999\r\n");
  const std::string lotus = folder.File("NEW.WK1");
  // The length is given because the bytes include zeros, and without it the string would end at
  // the first.
  WriteFileBytes(lotus, std::string("\x00\x00\x02\x00\x07\x04\x01\x00\x00\x00", 10));
  const std::string pipe = folder.File("PIPE.TXT");
  // Opening a pipe for reading waits until someone opens it for writing, and nobody does here, so
  // the run can end only if the kind of file is checked first.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const Refusal cases[] = {
      // A refused read says so once, with the file and the place, and offers no size.
      {{"--text"},
       {{"--input", huge}},
       "Corvane - Data Error: The file holds a number that is not finite (NaN or "
       "infinity).\nFile: " +
           huge + ", line 18, row 3, column 2.\n"},
      {{"--text"},
       {{"--input", lotus}},
       "Corvane - File Error: File: " + lotus +
           " is not a Lotus v. 1.0 or 2.2 file.\nFile: " + lotus + ", record at byte 0.\n"},
      // A pipe would hold the read for ever.
      {{"--text"},
       {{"--input", pipe}},
       "Corvane Error: File: " + pipe + " is not a regular file.\n"},
      {{"--text"},
       {{"--sectors", "2"}},
       "Projections Error: A one sector model is not accepted.\n"},
      {{"--text"},
       {{"--sectors", "1:3"}},
       "Projections Error: Overlapping, inconsistent selection of sectors and final demands.\n"},
      {{}, {}, "Corvane - File Error: Choose output file type.\n"},
      {{"--text"},
       {{"--rows", "5"}},
       "Corvane Error: Data are inconsistent with the indicated number of rows.\n Found 3 "
       "rows.\n\n"},
      {{"--text"},
       {{"--input", folder.File("NONE.TXT")}},
       "Corvane Error: File: " + folder.File("NONE.TXT") + " does not exist.\n"},
  };
  // Each refusal starts again from the usual options, so no case inherits the replaced ones of the
  // case before.
  for (const Refusal& refusal : cases) ExpectRefused(refusal);
}

TEST_F(IoActivitiesCommandTest, MistakesInTheWordsAreUsageErrorsThatSayWhatIsWrong) {
  // The numbers in brackets follow from the usual 3 rows and 4 columns. Sectors are both rows and
  // columns, so 1:4 fails at 3 although column 4 exists, while final demands are held only against
  // the 4 columns.
  const std::pair<std::map<std::string, std::string>, std::string> mistakes[] = {
      {{{"--sectors", "1:4"}}, "--sectors: reaches beyond the stated rows or columns (3)"},
      {{{"--final-demands", "3:5"}}, "--final-demands: reaches beyond the stated columns (4)"},
      {{{"--value-added", "3:4"}}, "--value-added: reaches beyond the stated rows (3)"},
      {{{"--exogenous", "4:40"}}, "--exogenous: reaches beyond the stated columns (4)"},
      {{{"--sectors", "2:1"}}, "--sectors: runs backwards ('2:1')"},
      {{{"--sectors", "0:3"}}, "--sectors: takes indices from 1 to 1024, not '0'"},
      {{{"--sectors", "2:x"}}, "--sectors: takes indices from 1 to 1024, not 'x'"},
      {{{"--rows", "2"}}, "--rows: Value 2 not in range 3 to 1024"},
      {{{"--columns", "1025"}}, "--columns: Value 1025 not in range 3 to 1024"},
      {{{"--input", "table.ods"}},
       "table.ods is not a matrix file: give a .txt, .dif, .wk1, .csv, .tsv or .xlsx"},
      {{{"--label-rows", "17"}}, "--label-rows: Value 17 not in range 0 to 16"},
      {{{"--input", "table"}}, "table is not a matrix file"},
  };
  for (const auto& [replaced, said] : mistakes) ExpectUsageError(replaced, said);
}

TEST(BatchRun, RefusesUnknownWordsAndTooManyFiles) {
  // No command, an unknown command, an unknown option, an option without its value, and five input
  // files; the last has all its other options filled in, so that the number of files is what is
  // wrong.
  const std::vector<std::vector<std::string>> mistakes = {
      {},
      {"io-projection"},
      {"io-activities", "--colour", "red"},
      {"io-activities", "--rows"},
      {"io-activities",
       "--input",
       "a.txt",
       "--input",
       "b.txt",
       "--input",
       "c.txt",
       "--input",
       "d.txt",
       "--input",
       "e.txt",
       "--rows",
       "3",
       "--columns",
       "3",
       "--sectors",
       "1:2",
       "--final-demands",
       "3",
       "--value-added",
       "3",
       "--output",
       "o"},
  };
  for (const auto& words : mistakes) {
    std::ostringstream out, err;
    EXPECT_EQ(RunBatch(words, out, err), 2) << ::testing::PrintToString(words);
    EXPECT_NE(err.str().find("corvane-cli: "), std::string::npos);
  }
}

TEST(BatchRun, HelpListsEveryCommandAndTheOptionsAgreeWithTheChecks) {
  std::ostringstream out, err;
  EXPECT_EQ(RunBatch({"--help"}, out, err), 0);
  EXPECT_NE(out.str().find("io-activities"), std::string::npos) << out.str();
  // Emptied so that the checks below see the command's own help and not the general one.
  out.str("");
  EXPECT_EQ(RunBatch({"io-activities", "--help"}, out, err), 0);
  EXPECT_NE(out.str().find("--multipliers-only"), std::string::npos) << out.str();
  // The same bounds as in the usage errors for --rows and --columns, "not in range 3 to 1024".
  EXPECT_NE(out.str().find("[3 - 1024]"), std::string::npos) << out.str();
  EXPECT_EQ(err.str(), "");
}

TEST_F(IoActivitiesCommandTest, MultipliersOnlyWritesTheInverseAsAMatrix) {
  EXPECT_EQ(Run({"--multipliers-only", "--text"}), 0);
  // The expected text is exactly 42 characters long, so only the start of the message is compared.
  EXPECT_EQ(out.str().substr(0, 42), "Corvane - Solution: Corvane has arrived at");
  // With coefficients 0.1 and 0.2 over 0.3 and 0.4, the identity less the coefficients has the
  // determinant 0.9 x 0.6 - 0.2 x 0.3 = 0.48, which divides each cell of the inverse.
  const std::string inverse = ReadFileBytes(folder.File("OUT.txt"));
  EXPECT_NE(inverse.find("1,1,1.25\r\n"), std::string::npos) << inverse;  // .6 / .48
}

TEST_F(IoActivitiesCommandTest, MultipliersOnlyAlsoWritesCsvAndXlsxAndReportsNeedNeither) {
  EXPECT_EQ(Run({"--multipliers-only", "--csv", "--xlsx"}), 0) << err.str();
  // The other cells by the same division: 0.2 / 0.48 = 0.41667, 0.3 / 0.48 = 0.625 and 0.9 / 0.48
  // = 1.875. The first heading is empty because it stands above the row labels.
  EXPECT_EQ(ReadFileBytes(folder.File("OUT.csv")),
            ",\"Farms\",\"Mills\"\r\n\"Farms\",1.25,0.4166666666666667\r\n"
            "\"Mills\",0.625,1.875\r\n");
  EXPECT_TRUE(std::filesystem::exists(folder.File("OUT.xlsx")));
  // Without --multipliers-only each of these types is a usage error, even beside a valid --text.
  for (const char* type : {"--csv", "--xlsx"}) {
    EXPECT_EQ(Run({"--text", type}), 2) << type;
    EXPECT_NE(err.str().find(std::string(type) + " requires --multipliers-only"), std::string::npos)
        << err.str();
  }
}

TEST_F(IoActivitiesCommandTest, RefusesOutputsThatWouldReplaceAnInputOrHaveNoName) {
  // The input is named so that the output base "table" with the extension for --text lands on it.
  WriteFileBytes(folder.File("table.txt"), kTwoSectors);
  const struct {
    std::string output;
    std::string message;
  } cases[] = {
      {folder.File("table"), "Corvane Error: File " + folder.File("table.txt") +
                                 " is an input file of this run.\nChoose another output name.\n"},
      {folder.File("o/"), "Corvane Error: Add a file name to the path.\n"},
      {folder.File(".txt"), "Corvane Error: Add a file name to the path.\n"},
  };
  for (const auto& c : cases) {
    // --replace is given in each case, which shows that it does not extend to a file the run
    // reads.
    EXPECT_EQ(Run({"--text", "--replace"},
                  {{"--input", folder.File("table.txt")}, {"--output", c.output}}),
              1)
        << c.output;
    EXPECT_EQ(err.str(), c.message);
    EXPECT_EQ(out.str(), "");
  }
  EXPECT_EQ(ReadFileBytes(folder.File("table.txt")), kTwoSectors);
  // The refusal of "o/" has to come before any folder is made for the output.
  EXPECT_FALSE(std::filesystem::exists(folder.File("o"))) << "no folder for a name without a file";
  EXPECT_FALSE(std::filesystem::exists(folder.File(".txt")));
}

}  // namespace
}  // namespace corvane::cli
