/*
 * Runs the sam command on a small table of accounts built here, and tests ParseIndexList by
 * itself. The fixture hands the command name, the table and a valid set of options to
 * CommandFixture, and the tests give switches and replaced options to Run or to the Expect
 * helpers. A run either projects the accounts or, with --multipliers-only, writes multipliers and
 * their parts as several files in one folder. Much of the testing concerns those files, which must
 * be written together or not at all.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "app/cli/option_kinds.h"
#include "tests/cli/command_fixture.h"

namespace corvane::cli {
namespace {

using testing::ReadFileBytes;

// The four accounts of tests/support/sam_table.h as a text matrix file.
std::string SamText() {
  const char* labels[] = {"Activities",  "Households", "Government",
                          "RestOfWorld", "Total",      "Scenario"};
  // Row 5 and column 5 are the totals of the four accounts, and they balance: row 1 gives 60 + 20
  // + 20 = 100 and column 1 gives 80 + 10 + 10 = 100. A changed cell needs its row total and
  // column total changed too, and the other side of the account brought to the same sum.
  const double cells[5][6] = {{0, 60, 20, 20, 100, 1},
                              {80, 0, 10, 0, 90, 1},
                              {10, 20, 0, 0, 30, 1},
                              {10, 10, 0, 0, 20, 1},
                              {100, 90, 30, 20, 0, 0}};
  std::string text;
  for (int r = 1; r <= 5; ++r) text += std::to_string(r) + ",0," + labels[r - 1] + "\r\n";
  for (int c = 1; c <= 6; ++c) text += "0," + std::to_string(c) + "," + labels[c - 1] + "\r\n";
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 6; ++c) {
      const double cell = cells[r - 1][c - 1];
      // Zero cells get no line in the file. The cast drops decimals, so the cells above must be
      // whole numbers; the 60 in row 1 becomes "1,2,60".
      if (cell != 0)
        text += std::to_string(r) + "," + std::to_string(c) + "," +
                std::to_string(static_cast<int>(cell)) + "\r\n";
    }
  }
  return text;
}

// The last account is 4, which keeps the totals and the Scenario column out of the accounts.
// Accounts 3 and 4 are exogenous, leaving 1 and 2 as the endogenous pair, the fewest the command
// accepts.
class SamCommandTest : public CommandFixture {
 protected:
  SamCommandTest()
      : CommandFixture("sam", SamText(),
                       {{"--rows", "5"},
                        {"--columns", "6"},
                        {"--last-account", "4"},
                        {"--exogenous-accounts", "3:4"},
                        {"--exogenous-expenditures", "3"}}) {}
};

TEST_F(SamCommandTest, ProjectsTheAccountsAndSaysSoOnStandardOutput) {
  EXPECT_EQ(Run({"--text", "--print"}), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(),
            "SAM Projection Model - Solution: Corvane has arrived at a solution.\n"
            "The solution is filed in:\n" +
                folder.File("OUT.txt") + "\n" + folder.File("OUT.prn") + "\n");
  const std::string text = ReadFileBytes(folder.File("OUT.txt"));
  EXPECT_TRUE(text.starts_with("SAM model\r\nACCOUNT PROJECTIONS:\r\n")) << text;
  // The figure can be worked out from the table. Column 3 spends 20 on account 1 and 10 on account
  // 2, so x1 = 20 + 60/90 x2 and x2 = 10 + 80/100 x1. Putting the second into the first gives x1 =
  // 26.667 / 0.46667 = 400/7, or 57.142857.
  EXPECT_NE(text.find("57.14285714286"), std::string::npos) << text;
}

TEST_F(SamCommandTest, PricesMultipliersAndTheirPartsRunAsTheDialogsDo) {
  // The folder must exist beforehand, because a batch run does not make one. The parts are written
  // beside the output, under names of their own.
  std::filesystem::create_directory(folder.File("run"));
  const std::string output = folder.File("run/MULT");
  EXPECT_EQ(Run({"--multipliers-only", "--text", "--wk1"},
                {{"--subsystems", "1,2"}, {"--output", output}}),
            0)
      << err.str();
  for (const char* name : {"MULT.txt", "MULT.wk1", "M1.txt", "M1.wk1", "A3.txt", "A3.wk1"}) {
    EXPECT_TRUE(std::filesystem::exists(folder.File(std::string("run/") + name))) << name;
  }
  // One sub-system: the question's flag lets the multipliers alone be written.
  EXPECT_EQ(Run({"--multipliers-only", "--text", "--replace"}, {{"--output", output}}), 1);
  EXPECT_EQ(err.str(),
            "Multiplier Decomposition: All endogenous accounts constitute a single sub-system.  "
            "Will compute total multipliers but not M1, M2, M3. --single-subsystem-ok writes the "
            "total multipliers alone.\n");
  // The files of the first run are still there, so --replace is needed for the question of the
  // single sub-system to be the one left to answer.
  EXPECT_EQ(Run({"--multipliers-only", "--text", "--replace", "--single-subsystem-ok"},
                {{"--output", output}}),
            0);
  EXPECT_EQ(err.str(), "");
}

// The decomposition's files are named by the run: each gets the checks of
// the output name before anything is written, and the multipliers and their
// parts are written all or none. Each case prepares the folder run/ beside
// the old files MULT.txt and M3.txt.
TEST_F(SamCommandTest, TheDecompositionsNamesAreCheckedBeforeAnythingIsWritten) {
  namespace fs = std::filesystem;
  const std::string run = folder.File("run/");
  const std::string another = "\nChoose another output name.\n";
  const std::vector<std::string> replacing = {"--multipliers-only", "--text", "--replace"};
  const struct {
    const char* what;
    std::function<void()> prepare;
    std::vector<std::string> switches;
    std::map<std::string, std::string> replaced;
    std::string said;
  } cases[] = {
      {"a folder in the way of a part",
       [&] { fs::create_directory(run + "A2.txt"); },
       replacing,
       {},
       "SAM Model Error: The name of file A2.txt is invalid.\nIt is the name of a folder.\n"},
      {"an input named as a part",
       [&] { testing::WriteFileBytes(run + "M1.txt", SamText()); },
       replacing,
       {{"--input", run + "M1.txt"}},
       "SAM Model Error: File " + run + "M1.txt is an input file of this run." + another},
      {"the output named as a part",
       [] {},
       replacing,
       {{"--output", run + "M1"}},
       "SAM Model Error: File " + run + "M1.txt would be written twice by this run." + another},
      {"an existing part without --replace",
       [] {},
       {"--multipliers-only", "--text"},
       {{"--output", run + "NEW"}},
       "File Confirm: File " + run + "M3.txt exists. --replace replaces it.\n"},
  };
  // The folder is made afresh for each case, since a case may leave a folder named A2.txt or an
  // input named M1.txt that would stop the next one. The old files come first and prepare after
  // them. The last case writes to the free name NEW, so its refusal can come from the existing
  // part M3.txt and not from the output itself.
  for (const auto& c : cases) {
    fs::remove_all(folder.File("run"));
    fs::create_directory(folder.File("run"));
    testing::WriteFileBytes(run + "MULT.txt", "old multipliers");
    testing::WriteFileBytes(run + "M3.txt", "old part");
    c.prepare();
    std::map<std::string, std::string> replaced = {{"--subsystems", "1,2"},
                                                   {"--output", run + "MULT"}};
    for (const auto& [name, value] : c.replaced) replaced[name] = value;
    EXPECT_EQ(Run(c.switches, replaced), 1) << c.what;
    EXPECT_EQ(err.str(), c.said) << c.what;
    EXPECT_EQ(out.str(), "") << c.what;
    EXPECT_EQ(ReadFileBytes(run + "MULT.txt"), "old multipliers") << c.what;
    EXPECT_EQ(ReadFileBytes(run + "M3.txt"), "old part") << c.what;
    EXPECT_FALSE(fs::exists(run + "M2.txt")) << c.what;
    EXPECT_FALSE(fs::exists(run + "NEW.txt")) << c.what;
  }
  EXPECT_EQ(Run({"--multipliers-only", "--text", "--replace"},
                {{"--subsystems", "1,2"}, {"--output", run + "MULT"}}),
            0)
      << err.str();
  EXPECT_NE(ReadFileBytes(run + "M3.txt"), "old part");
}

// Accounts 3 and 4 are exogenous: a sub-system starting at 3 holds none of
// the endogenous accounts, so the endogenous ones are still a single
// sub-system and nothing is decomposed.
TEST_F(SamCommandTest, ASubsystemOfExogenousAccountsSplitsNothing) {
  std::filesystem::create_directory(folder.File("run"));
  const std::string output = folder.File("run/MULT");
  // A sub-system runs from its start to the account before the next start. With 1,4 the first
  // holds accounts 1 to 3, and so both endogenous accounts, while the second holds account 4
  // alone.
  for (const char* starts : {"1,3", "1,4", "1,3:4"}) {
    EXPECT_EQ(Run({"--multipliers-only", "--text", "--replace"},
                  {{"--subsystems", starts}, {"--output", output}}),
              1)
        << starts;
    EXPECT_EQ(err.str(),
              "Multiplier Decomposition: All endogenous accounts constitute a single sub-system.  "
              "Will compute total multipliers but not M1, M2, M3. --single-subsystem-ok writes "
              "the total multipliers alone.\n")
        << starts;
    EXPECT_FALSE(std::filesystem::exists(folder.File("run/M1.txt"))) << starts;
  }
}

TEST_F(SamCommandTest, PrintsTheDialogsRefusals) {
  // These values pass the checks of the words and fail on their meaning. Account 5 is within the 5
  // stated rows but beyond the last account, 4, so none of the four is exogenous. The range 2:4
  // leaves account 1 as the single endogenous one. With 3 columns the table is narrower than its
  // four accounts.
  const Refusal cases[] = {
      {{"--text"},
       {{"--exogenous-accounts", "5"}},
       "SAM Model Error: At least one of  4 accounts must be exogenous.\n"},
      {{"--text"},
       {{"--exogenous-accounts", "2:4"}},
       "SAM Model Error: There must be at least two endogenous accounts.\n"},
      {{"--text"},
       {{"--rows", "5"}, {"--columns", "3"}, {"--input", folder.File("NARROW.TXT")}},
       "SAM Model Error: The last account, 4, lies beyond the last column, 3, of the table.\n"},
  };
  // Three cells are enough to mark out a table of 5 rows and 3 columns, matching the --rows and
  // --columns of the last case.
  testing::WriteFileBytes(folder.File("NARROW.TXT"), "1,1,1\r\n2,2,1\r\n5,3,1\r\n");
  for (const Refusal& refusal : cases) ExpectRefused(refusal);
}

// A batch run makes no folder it was not asked to: a missing one is said to
// be missing.
TEST_F(SamCommandTest, NamesInAMissingFolderAreRefusedAndNoFolderIsMade) {
  const std::string missing = folder.File("no/such/");
  const Refusal cases[] = {
      {{"--text"},
       {{"--output", missing + "OUT"}},
       "Corvane Error: Path not found for \n\"" + missing + "OUT.txt\".\n"},
      {{"--text"},
       {{"--input", missing + "T.TXT"}},
       "Corvane Error: File: " + missing + "T.TXT does not exist.\n"},
  };
  for (const Refusal& refusal : cases) ExpectRefused(refusal);
  EXPECT_FALSE(std::filesystem::exists(folder.File("no")));
}

TEST_F(SamCommandTest, MistakesInTheWordsAreUsageErrors) {
  const std::pair<std::map<std::string, std::string>, std::string> mistakes[] = {
      {{{"--last-account", "6"}}, "--last-account: reaches beyond the stated rows (5)"},
      {{{"--exogenous-accounts", "3,9"}}, "--exogenous-accounts: reaches beyond the stated rows"},
      {{{"--exogenous-expenditures", "7"}},
       "--exogenous-expenditures: reaches beyond the stated columns (6)"},
      {{{"--exogenous-accounts", "3,,4"}}, "--exogenous-accounts: takes indices from 1 to 1024"},
      {{{"--exogenous-accounts", "4:3"}}, "--exogenous-accounts: runs backwards ('4:3')"},
  };
  for (const auto& [replaced, said] : mistakes) ExpectUsageError(replaced, said);
  // --subsystems and --wk1 have a use with --multipliers-only alone, so giving either without it
  // is a usage error and the option is not quietly ignored.
  ExpectUsageError({{"--subsystems", "2"}},
                   "--subsystems: is for multipliers: give --multipliers-only too");
  EXPECT_EQ(Run({"--wk1", "--text"}), 2);
  EXPECT_NE(err.str().find("--wk1: is for multipliers: give --multipliers-only too"),
            std::string::npos)
      << err.str();
}

// The result keeps the order of the text and is not sorted: 2:2,1 gives 2 and then 1, and 4:6
// expands to 4, 5, 6. An empty item is an error wherever it stands, as are a separator other than
// the comma and indices outside 1 to 1024, even as the end of a range.
TEST(IndexList, ReadsNumbersAndRangesSeparatedByCommas) {
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"4", {4}}, {"1,4:6,9", {1, 4, 5, 6, 9}}, {"2:2,1", {2, 1}}};
  for (const auto& [text, indices] : cases) {
    EXPECT_EQ(ParseIndexList("--subsystems", text), indices) << text;
  }
  for (const char* wrong : {"", "1,", ",1", "1;2", "0", "1:1025"}) {
    EXPECT_THROW(ParseIndexList("--subsystems", wrong), CLI::ValidationError) << wrong;
  }
}

}  // namespace
}  // namespace corvane::cli
