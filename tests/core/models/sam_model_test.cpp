/*
 * Runs the SAM model on small tables and checks its reports, its messages and the changes it
 * leaves in the caller's table. A cell is a payment from the column account to the row account,
 * and endogenous columns are divided by their totals to give the shares of the Leontief matrix.
 * The fixture tests go through RunSamModel and read the filed reports back, while the SamChecks
 * tests call CheckSam alone. A run changes the table passed in, so marks, turned cells and the
 * residual account carry over into a second run on the same table.
 */
#include "core/models/sam_model.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/matrix_files/matrix_reader.h"
#include "tests/core/models/sam_run_fixture.h"
#include "tests/support/sam_table.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::ReadFileBytes;
using testing::SamTable;
using testing::SamTableRequest;
using testing::TestContext;

// The stem SAM becomes the report names SAM.txt and SAM.prn. GoogleTest builds a new fixture for
// each test, so folder, messages and state start afresh there, but the cases of a loop inside one
// test share them.
class SamModelTest : public testing::SamRunFixture {
 protected:
  SamModelTest() : SamRunFixture("SAM Model Error", "SAM") {}

  // A matrix that a multipliers-only run saved as a text file.
  LabeledMatrix Saved(const std::string& name, int n) {
    // Reads through a context of its own, so the state and messages of the run under test stay as
    // they were for later checks. EXPECT is used because a fatal ASSERT needs a function that
    // returns void; after a failed read the caller still gets a matrix.
    LabeledMatrix saved(n, n);
    TestContext reader;
    reader.state.inputFileLists[0].names[0] = folder.File(name);
    reader.state.inputFileLists[0].last = 0;
    EXPECT_TRUE(ReadMatrix(reader.context, reader.state.inputFileLists[0], saved).ok()) << name;
    return saved;
  }
};

TEST_F(SamModelTest, ProjectsTheEndogenousAccountsAndMarksTheExogenousOnes) {
  LabeledMatrix sam = SamTable();
  // Activities pass .8 of their spending to Households, and Households pass 2/3 of theirs to
  // Activities. The Government pays them 20 and 10, so x1 = 20 + 2/3 x2 and x2 = 10 + .8 x1, which
  // gives 57.142857, 55.714286 and the total 112.857143. RestOfWorld pays 20 and 0, which gives
  // 42.857143 and the total 77.142857.
  const RunResult<FiledReports> solved =
      RunSamModel(t.context, sam, SamTableRequest(4, {3, 4}, {3, 4}));
  ASSERT_TRUE(solved.ok());
  const std::string text = TextReport();
  EXPECT_TRUE(text.starts_with("SAM model\r\nACCOUNT PROJECTIONS:\r\n")) << text;
  // Exogenous accounts carry "*" and no value; the total adds up the levels.
  EXPECT_NE(text.find("\r\n 1 Activities                     57.14285714286   42.85714285714\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\r\n 3 Government     *\r\n 4 RestOfWorld    *\r\n"
                      " 5 ENDOGENOUS TOTAL              112.85714285714   77.14285714286\r\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Transposed"), std::string::npos);
  EXPECT_TRUE(ReadFileBytes(folder.File("SAM.prn")).starts_with("\"SAM model\"\r\n"));
  // The run writes its mark into the table it was given: the star takes the last of the label's 16
  // places.
  EXPECT_EQ(sam.columnLabel(3), "Government     *");
  EXPECT_EQ(sam.columnLabel(1), "Activities      ");
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].title, "SAM Projection Model - Solution");
  EXPECT_EQ(t.messages.shown[0].text,
            "Corvane has arrived at a solution.\rThe solution is filed in:\r" +
                folder.File("SAM.txt") + "\r" + folder.File("SAM.prn"));
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(solved.value().lastReport, folder.File("SAM.prn"));
  // The whole list is compared, so order and repeats count: this run files two reports and shows
  // the writing caption twice.
  EXPECT_EQ(t.progress.captions,
            (std::vector<std::string>{"Forming the Leontief matrix ...",
                                      "LU decomposition of the Leontief matrix ...",
                                      "Solving for account levels ...", "Writing results ...",
                                      "Writing results ...", "Corvane"}));
}

TEST_F(SamModelTest, RefusesAnAccountTotalThatOverflowsAndNamesIt) {
  struct Case {
    bool residuals;
    std::string message;
  };
  // The same overflow is reported for a column when there is no residual account and for an
  // account when there is one, so both paths have to test their totals.
  const Case cases[] = {
      {false,
       "The total of column 2 (Households) is not finite: its values are too large to compute "
       "with.\rNo file was written."},
      {true,
       "The total of account 2 (Households) is not finite: its values are too large to compute "
       "with.\rNo file was written."},
  };
  for (const Case& c : cases) {
    t.messages.shown.clear();
    LabeledMatrix sam = SamTable();
    // Each cell is finite; their sum is not. Divided out, it zeroed the column.
    sam.at(1, 2) = 1.7e308, sam.at(3, 2) = 1.7e308;
    // The largest double is about 1.8e308, so 1.7e308 twice adds up to infinity. The run must stop
    // on that before it files a report.
    const RunResult<FiledReports> solved =
        RunSamModel(t.context, sam, SamTableRequest(4, {3, 4}, {3, 4}, c.residuals));
    ASSERT_FALSE(solved.ok());
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(solved.failure().message, c.message);
    ASSERT_FALSE(t.messages.shown.empty());
    EXPECT_EQ(t.messages.shown[0].title, "SAM Model Error");
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Error);
    // Both cases use the same folder, so the second pass also shows that the first left no report
    // behind.
    EXPECT_FALSE(std::filesystem::exists(folder.File("SAM.txt")));
  }
}

TEST_F(SamModelTest, TheResidualAccountBalancesEveryOtherAccountAnewOnEachRun) {
  // Unbalanced: Households receive 5 more than they spend; Activities spend 5 more.
  LabeledMatrix sam = SamTable();
  sam.at(2, 1) = 85;
  // One request serves both runs. The second starts with the 5s of the first still in row and
  // column 5 and must balance without counting them; otherwise the cells would come out as 0 or
  // 10.
  const SamRequest q = SamTableRequest(4, {3, 4}, {3}, true);
  for (int run = 1; run <= 2; ++run) {
    ASSERT_TRUE(RunSamModel(t.context, sam, q).ok()) << run;
    EXPECT_EQ(sam.at(5, 2), 5) << "Households pay their surplus of receipts, run " << run;
    EXPECT_EQ(sam.at(1, 5), 5) << "Activities receive their surplus of expenditure";
    // An account that balances, or whose gap lies the other way, gets a zero. That is why
    // Activities are listed here and Households in the next line.
    for (int k : {1, 3, 4}) EXPECT_EQ(sam.at(5, k), 0) << k;
    for (int k : {2, 3, 4, 5}) EXPECT_EQ(sam.at(k, 5), 0) << k;
  }
  // The residual account is solved as an endogenous one. Households now spend 95 with the 5 added,
  // so it receives 5/95 of their level: 58.707865 x 5/95 = 3.089888, all of which it pays on to
  // Activities.
  EXPECT_NE(TextReport().find("\r\n 5 Residual                        3.08988764045\r\n"),
            std::string::npos)
      << TextReport();
  // The second run takes the marked label of its column.
  EXPECT_NE(TextReport().find("Government     *\r\n 1 Activities"), std::string::npos);
  // The workspace labels at N and N + 1 are those of the table.
  EXPECT_EQ(sam.columnLabel(5), "Total           ");
  // The report prints account 5 as Residual, yet the table keeps its own names in these places.
  EXPECT_EQ(sam.columnLabel(6), "Scenario        ");
}

TEST_F(SamModelTest, ABalancedTableGivesAnEmptyResidualAccountAndTheSameProjections) {
  std::string reports[2];
  for (bool residuals : {false, true}) {
    LabeledMatrix sam = SamTable();
    ASSERT_TRUE(RunSamModel(t.context, sam, SamTableRequest(4, {3, 4}, {3}, residuals)).ok());
    // Row 5 holds the table's own figures in the plain run, which must leave them alone, and the
    // zeros of the residual account in the other.
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(sam.at(5, k), residuals ? 0 : SamTable().at(5, k)) << k;
    }
    reports[residuals] = TextReport();
  }
  // The residual account takes number 5 and moves the total to number 6, so the two texts can be
  // equal only up to the total. An empty account prints its label without a figure.
  const std::string withoutTotal = reports[0].substr(0, reports[0].find(" 5 ENDOGENOUS"));
  EXPECT_TRUE(reports[1].starts_with(withoutTotal + " 5 Residual        \r\n 6 ENDOGENOUS TOTAL"))
      << reports[1];
}

TEST_F(SamModelTest, LeakagesTurnNegativePaymentsAroundOnce) {
  t.state.leakagesOn = true;
  LabeledMatrix sam(8, 8);
  for (int k = 1; k <= 7; ++k) {
    sam.setColumnLabel(k, "A" + std::to_string(k));
    for (int r = 1; r <= 7; ++r) sam.at(r, k) = r == k ? 0 : 1;
  }
  // Account 7 pays account 3 the sum of -5, and account 3 pays account 7 the sum of 2. Turned
  // around, the -5 joins the opposite payment as 5: cell (3,7) becomes 0 and cell (7,3) becomes 2
  // + 5 = 7.
  sam.at(3, 7) = -5;
  sam.at(7, 3) = 2;
  ASSERT_TRUE(RunSamModel(t.context, sam, SamTableRequest(7, {1}, {1})).ok());
  EXPECT_EQ(sam.at(3, 7), 0);
  EXPECT_EQ(sam.at(7, 3), 7);
  EXPECT_TRUE(TextReport().ends_with("\r\nTransposed and changed sign of negative cells\r\n"));
  EXPECT_TRUE(ReadFileBytes(folder.File("SAM.prn"))
                  .ends_with("\r\n\"Transposed and changed sign of negative cells\"\r\n"));
  // The turning is the first step, so the shares are formed from payments that are already turned.
  EXPECT_EQ(t.progress.captions.front(), "Transposing negative cells ...");
  // The second run finds nothing negative and does not say so.
  ASSERT_TRUE(RunSamModel(t.context, sam, SamTableRequest(7, {1}, {1})).ok());
  // Still 7 and not 12, because the first run left a zero in the opposite cell and there is
  // nothing more to add.
  EXPECT_EQ(sam.at(7, 3), 7);
  EXPECT_EQ(TextReport().find("Transposed"), std::string::npos);
}

TEST_F(SamModelTest, MultipliersOnlySavesUnitRowsAndColumnsForExogenousAccounts) {
  t.state.multipliersOnly = true;
  t.state.outputOptions = {false, true, false, false, folder.File("MULT.txt")};
  LabeledMatrix sam = SamTable();
  // In this mode the marked columns start sub-systems instead of choosing expenditures, and a mark
  // on account 1 alone makes a single one. The one message expected below is the solution, so the
  // question CheckSam asks about a single sub-system is not part of the run.
  ASSERT_TRUE(RunSamModel(t.context, sam, SamTableRequest(4, {3, 4}, {1})).ok());
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].title, "Corvane - Solution");
  const LabeledMatrix m = Saved("MULT.txt", 4);
  // With the shares .8 and 2/3 the determinant of I - A is 1 - .8 x 2/3 = 7/15. The diagonal is
  // therefore 15/7 = 1.5/.7, and the cells beside it are 2/3 x 15/7 = 1/.7 and .8 x 15/7 = 1.2/.7.
  const double expected[4][4] = {
      {1.5 / .7, 1 / .7, 0, 0}, {1.2 / .7, 1.5 / .7, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 4; ++c) EXPECT_NEAR(m.at(r, c), expected[r - 1][c - 1], 1e-6) << r << c;
  }
  EXPECT_EQ(m.columnLabel(3), "Government      ") << "no mark in multipliers mode";
  EXPECT_EQ(t.progress.captions[2], "Solving for multipliers ...");
  EXPECT_FALSE(std::filesystem::exists(folder.File("M1.txt"))) << "one sub-system";
}

TEST_F(SamModelTest, AnEmptyEndogenousColumnKeepsAUnitColumn) {
  LabeledMatrix sam = SamTable();
  for (int r = 1; r <= 4; ++r) sam.at(r, 2) = 0;  // Households spend nothing
  // A total of zero cannot be divided out, so the column has no shares and keeps only the 1 of I -
  // A on its diagonal. Households then pass nothing on, and x2 = 10 + .8 x 20 = 26.
  ASSERT_TRUE(RunSamModel(t.context, sam, SamTableRequest(4, {3, 4}, {3})).ok());
  // x1 = 20, the Government's payment; x2 = 10 + .8 x1.
  EXPECT_NE(TextReport().find(" 1 Activities                     20.0\r\n"
                              " 2 Households                     26.0\r\n"),
            std::string::npos)
      << TextReport();
}

TEST_F(SamModelTest, ASingularMatrixEndsTheRunWithItsProbableCause) {
  LabeledMatrix sam = SamTable();
  // Households pay only Activities and Activities only Households: I - A is singular.
  sam.at(3, 1) = sam.at(4, 1) = 0;
  sam.at(3, 2) = sam.at(4, 2) = 0;
  // Without payments to the exogenous accounts each of the two columns holds a single payment, so
  // both shares are 1 and the determinant is 1 - 1 x 1 = 0.
  const RunResult<FiledReports> solved =
      RunSamModel(t.context, sam, SamTableRequest(4, {3, 4}, {3}));
  ASSERT_FALSE(solved.ok());
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(solved.failure().message, t.messages.shown[0].text);
  EXPECT_EQ(t.messages.shown[0].text,
            "Singular matrix.\r\rProbable cause: zero exogenous transaction data.");
  EXPECT_EQ(t.messages.shown[0].title, "SAM Model Error");
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
  // The run ends before its writing stage, so not even a partial report may be left. The marks
  // were placed earlier and are not taken back.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  EXPECT_EQ(sam.columnLabel(3), "Government     *") << "the marks stay";
  EXPECT_EQ(t.progress.caption, "Corvane");
}

TEST_F(SamModelTest, ALastAccountBeyondTheWorkspaceIsRefusedBeforeAnythingChanges) {
  LabeledMatrix sam(6, 3);
  sam.setColumnLabel(1, "A");
  // N is 5 but the table has only 3 columns. Account 1 is exogenous, so a star in its label would
  // show that the refusal came after the marking.
  const RunResult<FiledReports> solved = RunSamModel(t.context, sam, SamTableRequest(5, {1}, {1}));
  ASSERT_FALSE(solved.ok());
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(solved.failure().message, t.messages.shown[0].text);
  EXPECT_EQ(t.messages.shown[0].text,
            "The last account, 5, lies beyond the last column, 3, of the table.");
  EXPECT_EQ(sam.columnLabel(1), "A               ");
}

TEST(SamChecks, ShowTheFirstBrokenRuleWithItsFocus) {
  struct Case {
    int n;
    std::initializer_list<int> exogenous;
    std::initializer_list<int> columns;
    bool multipliersOnly;
    // The caller supplies this text for a request without a marked column, so each model can name
    // what it needs.
    const char* missing;
    const char* message;
    // The number returned for the field to go to: 0 for the rules on accounts, 2 for the one on
    // columns.
    int focus;
  };
  const char* expenditures = "Select an exogenous expenditure column.";
  // The table is given 6 columns, so 7 accounts go too far. Account 5 does not count as exogenous
  // when N is 4, and marking 2, 3 and 4 leaves account 1 as the only endogenous one.
  const Case cases[] = {
      {7,
       {1},
       {1},
       false,
       expenditures,
       "The last account, 7, lies beyond the last column, 6, of the table.",
       0},
      {4, {5}, {1}, false, expenditures, "At least one of  4 accounts must be exogenous.", 0},
      {4,
       {2, 3, 4},
       {1},
       false,
       expenditures,
       "There must be at least two endogenous accounts.",
       0},
      {4, {3, 4}, {}, false, expenditures, expenditures, 2},
      {4,
       {3, 4},
       {},
       false,
       "Select a column of exogenous prices.",
       "Select a column of exogenous prices.",
       2},
  };
  for (const Case& c : cases) {
    TestContext t;
    t.state.errorTitle = "SAM Model Error";
    t.state.multipliersOnly = c.multipliersOnly;
    EXPECT_EQ(CheckSam(SamTableRequest(c.n, c.exogenous, c.columns), 6, c.missing, t.context),
              c.focus)
        << c.message;
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, c.message);
    EXPECT_EQ(t.messages.shown[0].title, "SAM Model Error");
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
  }
}

TEST(SamChecks, ASingleSubsystemIsAQuestion) {
  struct Case {
    std::initializer_list<int> columns;
    bool residuals;
    MessageAnswer answer;
    bool asked;
    // No value lets the run go on; -1 is the result of answering No.
    std::optional<int> result;
  };
  // A mark starts a sub-system. {1} leaves just one, {2} parts account 1 from account 2, and {1,
  // 5} splits off the residual account, which has the number N + 1 = 5 when it is present.
  const Case cases[] = {
      {{1}, false, MessageAnswer::Yes, true, std::nullopt},
      {{1}, false, MessageAnswer::No, true, -1},
      // Marks past N start no sub-system.
      {{1, 5, 6}, false, MessageAnswer::No, true, -1},
      {{1, 5}, true, MessageAnswer::No, false, std::nullopt},
      {{2}, false, MessageAnswer::No, false, std::nullopt},
      // Accounts 3 and 4 are exogenous: a sub-system of them splits nothing.
      {{3}, false, MessageAnswer::No, true, -1},
  };
  for (const Case& c : cases) {
    TestContext t;
    t.state.multipliersOnly = true;
    t.messages.Answer(c.answer);
    EXPECT_EQ(CheckSam(SamTableRequest(4, {3, 4}, c.columns, c.residuals), 6, "", t.context),
              c.result);
    // Where nothing is asked, the prepared No must have no effect on the result.
    ASSERT_EQ(t.messages.shown.size(), c.asked ? 1u : 0u);
    if (!c.asked) continue;
    EXPECT_EQ(t.messages.shown[0].text,
              "All endogenous accounts constitute a single sub-system.  Will compute total "
              "multipliers but not M1, M2, M3.");
    EXPECT_EQ(t.messages.shown[0].title, "Multiplier Decomposition");
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(t.messages.shown[0].buttons, MessageButtons::YesNo);
  }
}

}  // namespace
}  // namespace corvane
