/*
 * Solves the gross-output projection model for small tables and compares reports, messages, saved
 * inverses and state with results worked out by hand. A test passes a table and a block selection
 * to RunIOProjection, which files its reports in the fixture's temporary folder, and then reads
 * those files back. The refusal tests look at the folder as well as the message, since a run that
 * fails must leave it as it was. Runs read the flags in the shared state, and one of them,
 * leakagesOn, can be changed by a run. The check at the end tests the selection rules alone, with
 * no table.
 */
#include "core/models/io_projection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "core/matrix_files/matrix_reader.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/test_context.h"
#include "tests/support/two_sector_table.h"

namespace corvane {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::TestContext;
using testing::TwoSectorTable;

// Column 3 is the final demand and column 4 the exogenous demand that is projected. Row 3 is the
// single value added row; it shares its number with a column, not its place.
IOProjectionRequest TwoSectorRequest(bool all = false) {
  IOProjectionRequest q;
  q.s1 = 1, q.s2 = 2, q.f1 = 3, q.f2 = 3, q.e1 = 3, q.e2 = 3, q.x1 = 4, q.x2 = 4;
  q.all = all;
  return q;
}

class IOProjectionTest : public ::testing::Test {
 protected:
  IOProjectionTest() {
    t.context.clock = &clock;
    t.state.errorTitle = "Projections Error";
    // PROJ.OUT gives the base name. The flags ask for two reports, filed as PROJ.txt and PROJ.prn.
    t.state.outputOptions = {false, true, true, false, folder.File("PROJ.OUT")};
    t.state.inputFileLists[0].names[0] = "TABLE.TXT";
    t.state.inputFileLists[0].last = 0;
  }

  std::string TextReport() const { return ReadFileBytes(folder.File("PROJ.txt")); }

  TempFolder folder;
  testing::FixedClock clock;
  TestContext t;
};

// With A = [[.1, .2], [.3, .4]] and demands of 100 and 200, the determinant of I - A is .48. Farms
// need (.6 x 100 + .2 x 200) / .48 = 208.33 and Mills (.3 x 100 + .9 x 200) / .48 = 437.5.
TEST_F(IOProjectionTest, SolvesTheTwoSectorExample) {
  const RunResult<FiledReports> projected =
      RunIOProjection(t.context, TwoSectorTable(), TwoSectorRequest());
  ASSERT_TRUE(projected.ok());
  const std::string text = TextReport();
  EXPECT_TRUE(text.starts_with(
      "Input-output gross-output determination model without final demand leakages\r\n"
      "GROSS OUTPUT PROJECTIONS:\r\n"));
  // Decimal points line up at column 37; the totals allow 15 digits in all.
  EXPECT_NE(text.find("\r\n 1 Farms                         208.33333333333\r\n"
                      " 2 Mills                         437.5\r\n"
                      " 3 TOTAL                         645.83333333333\r\n"),
            std::string::npos)
      << text;
  const std::string print = ReadFileBytes(folder.File("PROJ.prn"));
  EXPECT_TRUE(print.starts_with(
      "\"Input-output gross-output determination model without final demand leakages\"\r\n"
      "\"GROSS OUTPUT PROJECTIONS:\"\r\n"));
  EXPECT_NE(print.find(" 208.333333333333 ,"), std::string::npos) << print;
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text,
            "Corvane has arrived at a solution.\rThe solution is filed in:\r" +
                folder.File("PROJ.txt") + "\r" + folder.File("PROJ.prn"));
  EXPECT_EQ(t.messages.shown[0].title, "IO Projection Model - Solution");
  // The last report is the print file alone, while filedIn lists both paths, parted by the same
  // bare carriage return as in the message.
  EXPECT_EQ(projected.value().lastReport, folder.File("PROJ.prn"));
  EXPECT_EQ(projected.value().filedIn, folder.File("PROJ.txt") + "\r" + folder.File("PROJ.prn"));
  EXPECT_EQ(t.progress.captions.back(), "Corvane");  // the caption is restored
}

TEST_F(IOProjectionTest, ProjectsPrimaryInputsWithAll) {
  ASSERT_TRUE(RunIOProjection(t.context, TwoSectorTable(), TwoSectorRequest(true)).ok());
  const std::string text = TextReport();
  // Wages per unit of output are .6 and .4: .6 x 208.33 + .4 x 437.5 = 300.
  const size_t wages = text.find("\r\nWAGES            PROJECTIONS:\r\n");
  // The searches below start at this heading, so digits in the gross output table above it cannot
  // satisfy them. The sum of 300 equals the demand of 100 + 200, as it must when each column's
  // coefficients add up to 1.
  ASSERT_NE(wages, std::string::npos) << text;
  EXPECT_NE(text.find("125", wages), std::string::npos);
  EXPECT_NE(text.find("175", wages), std::string::npos);
  EXPECT_NE(text.find("300", wages), std::string::npos);
}

TEST_F(IOProjectionTest, NegativeFinalDemandsBecomeLeakages) {
  t.state.leakagesOn = true;
  // All primary inputs are asked for because the leakage gets a projection table of its own,
  // headed with the label of its final demand column.
  IOProjectionRequest q = TwoSectorRequest(true);
  q.x1 = q.x2 = 3;  // the leakage column itself as exogenous demand
  ASSERT_TRUE(RunIOProjection(t.context, TwoSectorTable(200, -20), q).ok());
  // Column 3 holds a negative entry, so the flag survives the run. In the next test no entry is
  // negative and the run clears it.
  EXPECT_TRUE(t.state.leakagesOn);
  const std::string text = TextReport();
  EXPECT_TRUE(text.starts_with(
      "Input-output gross-output determination model with final demand leakages\r\n"));
  // Sector 2's gross input is 20 + 40 + 40 + 20 = 120; the negative entry is no demand.
  EXPECT_NE(text.find("EXPORTS          PROJECTIONS:"), std::string::npos) << text;
}

TEST_F(IOProjectionTest, LeakagesWithoutNegativeEntriesAreSwitchedOff) {
  t.state.leakagesOn = true;
  ASSERT_TRUE(RunIOProjection(t.context, TwoSectorTable(), TwoSectorRequest()).ok());
  EXPECT_FALSE(t.state.leakagesOn);
  EXPECT_TRUE(
      TextReport().starts_with("Input-output gross-output determination model without final"));
}

TEST_F(IOProjectionTest, ResultsThatAreNotFiniteAreNeverFiled) {
  // With this demand, sector 2 needs .9 / .48 = 1.875 times the largest double and overflows,
  // while sector 1 would need .2 / .48 of it. Row 1 is named all the same, as happens when its
  // output is worked out from one that is already infinite.
  const double huge = std::numeric_limits<double>::max();
  const struct {
    double demand2;
    bool all;
    const char* place;
  } cases[] = {
      {std::numeric_limits<double>::quiet_NaN(), false, "row 1 (Farms), column 1 (Plan)"},
      {huge, false, "row 1 (Farms), column 1 (Plan)"},
      {std::numeric_limits<double>::infinity(), true, "row 1 (Farms), column 1 (Plan)"},
  };
  for (const auto& c : cases) {
    // The cases share one folder and one message list. Both are reset here, so each case proves
    // for itself that the old report survived and that one message was shown.
    testing::WriteFileBytes(folder.File("PROJ.txt"), "old text");
    t.messages.shown.clear();
    const RunResult<FiledReports> projected =
        RunIOProjection(t.context, TwoSectorTable(c.demand2), TwoSectorRequest(c.all));
    ASSERT_FALSE(projected.ok()) << c.place;
    ASSERT_EQ(t.messages.shown.size(), 1u) << c.place;
    EXPECT_EQ(projected.failure().message, t.messages.shown[0].text) << c.place;
    EXPECT_EQ(t.messages.shown[0].text, "The solution holds a number that is not finite, in " +
                                            std::string(c.place) + ".\rNo file was written.");
    EXPECT_EQ(t.messages.shown[0].title, "Projections Error");
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(TextReport(), "old text");
    EXPECT_FALSE(std::filesystem::exists(folder.File("PROJ.prn")));
  }
}

TEST_F(IOProjectionTest, AnInverseThatIsNotFiniteIsNeverSaved) {
  t.state.multipliersOnly = true;
  t.state.outputOptions = {false, true, true, false, folder.File("INV.txt")};
  LabeledMatrix table = TwoSectorTable();
  // A NaN in a cell makes the whole column total NaN, so the run stops before there is an inverse
  // to save.
  table.at(2, 1) = std::numeric_limits<double>::quiet_NaN();
  const RunResult<FiledReports> projected = RunIOProjection(t.context, table, TwoSectorRequest());
  ASSERT_FALSE(projected.ok());
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(projected.failure().message, t.messages.shown[0].text);
  // The value that is none is found in its column's total, before it is divided out.
  EXPECT_EQ(t.messages.shown[0].text,
            "The total of column 1 (Farms) is not finite: its values are too large to compute "
            "with.\rNo file was written.");
  // The folder must be empty, which is stricter than a missing INV.txt: a leftover under another
  // name would fail too.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(IOProjectionTest, MultipliersOnlySavesTheLeontiefInverse) {
  t.state.multipliersOnly = true;
  t.state.outputOptions = {false, true, false, false, folder.File("INV.txt")};
  ASSERT_TRUE(RunIOProjection(t.context, TwoSectorTable(), TwoSectorRequest()).ok());
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].title, "Corvane - Solution");
  t.state.inputFileLists[0].names[0] = folder.File("INV.txt");
  LabeledMatrix inverse(2, 2);
  ReadMatrix(t.context, t.state.inputFileLists[0], inverse);
  // (I - A) = [[.9, -.2], [-.3, .6]], determinant .48.
  EXPECT_NEAR(inverse.at(1, 1), .6 / .48, 1e-14);
  // The inverse is saved as it is, not transposed: the effect of demand for Mills on Farms, .2 /
  // .48, stands in row 1, column 2. The price model saves .3 / .48 in that place.
  EXPECT_NEAR(inverse.at(1, 2), .2 / .48, 1e-14);
  EXPECT_NEAR(inverse.at(2, 1), .3 / .48, 1e-14);
  EXPECT_NEAR(inverse.at(2, 2), .9 / .48, 1e-14);
  EXPECT_EQ(inverse.columnLabel(2), "Mills           ");
}

TEST_F(IOProjectionTest, AnEmptySectorGivesAUnitColumn) {
  LabeledMatrix m = TwoSectorTable();
  // The column total becomes 0. Dividing by it would give NaN, so the coefficients have to stay 0
  // and the column of I - A is a unit column.
  for (int r = 1; r <= 3; ++r) m.at(r, 2) = 0;  // sector 2 buys nothing
  // Column 1 now adds up to 10 + 0 + 60 = 70, which makes sector 1's coefficient 10 / 70 and cuts
  // the last link between the sectors.
  m.at(2, 1) = 0;                               // and sells nothing to sector 1
  ASSERT_TRUE(RunIOProjection(t.context, m, TwoSectorRequest()).ok());
  // Sector 2's gross output is its own demand; sector 1 needs 100 / (1 - 10 / 70).
  const std::string text = TextReport();
  EXPECT_NE(text.find("116.66666666667\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" 200.0\r\n"), std::string::npos);
  EXPECT_NE(text.find("316.66666666667\r\n"), std::string::npos);
}

// Both sectors still trade and have totals to divide by. The run is refused because the value
// added row is zero for the two sectors together.
TEST_F(IOProjectionTest, RefusesATableWithoutValueAdded) {
  LabeledMatrix m = TwoSectorTable();
  m.at(3, 1) = m.at(3, 2) = 0;
  const RunResult<FiledReports> projected = RunIOProjection(t.context, m, TwoSectorRequest());
  ASSERT_FALSE(projected.ok());
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(projected.failure().message, t.messages.shown[0].text);
  EXPECT_EQ(t.messages.shown[0].text, "There is no value added.");
  EXPECT_EQ(t.messages.shown[0].title, "Corvane - Data Error");
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Error);
}

// Sectors 1 and 2 trade only with each other and have no value added;
// sector 3 holds the table's value added. Their block of I - A is singular,
// but rounding leaves a pivot of about 1e-16 in place of zero: the
// multipliers came out near 1e15 and were reported as a solution.
LabeledMatrix ClosedPairTable() {
  // Rows 1 to 3 are sectors and row 4 is value added; columns 4 and 5 are final demand and
  // exogenous demand. Columns 1 and 2 add up to .3 and .7, so I - A begins [2/3, -3/7], [-2/3,
  // 3/7], and its second row is the first with the signs turned.
  const double cells[4][5] = {
      {.1, .3, 0, 1, 1}, {.2, .4, 0, 1, 1}, {0, 0, 0, 1, 1}, {0, 0, 5, 0, 0}};
  LabeledMatrix m(4, 5);
  for (int r = 1; r <= 4; ++r) {
    // The matrix counts rows and columns from 1, the array from 0.
    for (int c = 1; c <= 5; ++c) m.at(r, c) = cells[r - 1][c - 1];
  }
  return m;
}

TEST_F(IOProjectionTest, RefusesASingularLeontiefMatrix) {
  struct Case {
    const char* what;
    LabeledMatrix m;
    IOProjectionRequest q;
  };
  LabeledMatrix selfUse = TwoSectorTable();
  // Sector 1 uses up its whole gross input from itself: its column of I - A is zero.
  selfUse.at(1, 1) = 10, selfUse.at(2, 1) = 0, selfUse.at(3, 1) = 0;
  // Column 2 keeps a total of 100 with 55 of value added. Without it the run would stop at the
  // value added check and not reach the matrix.
  selfUse.at(1, 2) = 5, selfUse.at(2, 2) = 40, selfUse.at(3, 2) = 55;
  IOProjectionRequest closed;
  // Three sectors need their own blocks: final demand is column 4, value added row 4 and exogenous
  // demand column 5.
  closed.s1 = 1, closed.s2 = 3, closed.f1 = 4, closed.f2 = 4, closed.e1 = 4, closed.e2 = 4;
  closed.x1 = 5, closed.x2 = 5;
  const Case cases[] = {
      {"a sector that uses up its whole input from itself", selfUse, TwoSectorRequest()},
      {"two sectors that trade only with each other", ClosedPairTable(), closed},
  };
  for (const Case& c : cases) {
    t.messages.shown.clear();
    const RunResult<FiledReports> projected = RunIOProjection(t.context, c.m, c.q);
    ASSERT_FALSE(projected.ok()) << c.what;
    ASSERT_EQ(t.messages.shown.size(), 1u) << c.what;
    EXPECT_EQ(projected.failure().message, t.messages.shown[0].text) << c.what;
    EXPECT_EQ(t.messages.shown[0].text, "Singular matrix") << c.what;
    EXPECT_EQ(t.messages.shown[0].title, "Projections Error");
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(std::filesystem::exists(folder.File("PROJ.txt")));
  }
}

TEST_F(IOProjectionTest, ANearlySingularLeontiefMatrixIsSolvedWithAWarningInReportAndNote) {
  LabeledMatrix m = ClosedPairTable();
  // Column 1 now adds up to .300000001, and the determinant of the pair's block is about 3/7 x
  // 1e-9 / .3 = 1.4e-9 instead of 0. The reciprocal condition number comes to about 9.8e-10, which
  // is why the warning is expected to end in e-10.
  m.at(4, 1) = 1e-9;  // a trace of value added makes the pair's block nearly singular
  IOProjectionRequest q;
  q.s1 = 1, q.s2 = 3, q.f1 = 4, q.f2 = 4, q.e1 = 4, q.e2 = 4, q.x1 = 5, q.x2 = 5;
  ASSERT_TRUE(RunIOProjection(t.context, m, q).ok())
      << ::testing::PrintToString(t.messages.Texts());
  ASSERT_EQ(t.messages.notes.size(), 1u);
  const std::string& warning = t.messages.notes[0];
  EXPECT_TRUE(warning.starts_with("The matrix is nearly singular (reciprocal condition number "))
      << warning;
  EXPECT_TRUE(warning.ends_with("e-10): the results may be inaccurate.")) << warning;
  // The warning goes out as a note and at the head of both reports, so it must not be raised a
  // second time as a warning.
  EXPECT_TRUE(t.messages.warned.empty()) << "the report carries it";
  EXPECT_TRUE(TextReport().starts_with(warning + "\r\n\r\nInput-output gross-output"))
      << TextReport();
  EXPECT_TRUE(ReadFileBytes(folder.File("PROJ.prn"))
                  .starts_with("\"" + warning + "\"\r\n\r\n\"Input-output gross-output"));
}

TEST_F(IOProjectionTest, RefusesAColumnTotalThatOverflowsAndNamesTheColumn) {
  // Each cell is finite; their sum is not. Divided out, it zeroed the column.
  LabeledMatrix m = TwoSectorTable();
  // The sum would be 3.4e308, above the largest double of about 1.8e308. Any finite cell divided
  // by an infinite total is 0, so the column would look like that of an empty sector.
  m.at(1, 1) = 1.7e308, m.at(2, 1) = 1.7e308;
  const RunResult<FiledReports> projected = RunIOProjection(t.context, m, TwoSectorRequest());
  ASSERT_FALSE(projected.ok());
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(projected.failure().message, t.messages.shown[0].text);
  EXPECT_EQ(t.messages.shown[0].text,
            "The total of column 1 (Farms) is not finite: its values are too large to compute "
            "with.\rNo file was written.");
  EXPECT_EQ(t.messages.shown[0].title, "Projections Error");
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Error);
  EXPECT_FALSE(std::filesystem::exists(folder.File("PROJ.txt")));
}

// Each case breaks one rule: a block of one sector, sectors that share column 5 with final demand,
// row 4 with value added or columns 2 to 4 with exogenous demand, and a final demand block whose
// first column lies after its last.
TEST(IOProjectionChecks, ShowTheFirstBrokenRule) {
  struct Case {
    int s1, s2, f1, f2, e1, e2, x1, x2;
    std::string message;
    int focus;
  };
  const Case cases[] = {
      {3, 3, 5, 6, 9, 9, 7, 7, "A one sector model is not accepted.", -1},
      {1, 5, 5, 8, 9, 9, 7, 7, "Overlapping, inconsistent selection of sectors and final demands.",
       0},
      {1, 4, 5, 8, 4, 9, 7, 7,
       "Overlapping, inconsistent selection of sectors and value added rows.", 0},
      {1, 4, 5, 8, 9, 9, 2, 7,
       "Overlapping, inconsistent selection of sectors and exogenous expenditure columns.", 0},
      {1, 4, 6, 5, 9, 9, 7, 7, "Select final demand columns.", 1},
  };
  for (const Case& c : cases) {
    TestContext t;
    t.state.errorTitle = "Projections Error";
    AccountSelection selection;
    selection.SetBlock(kSectorList, c.s1, c.s2);
    selection.SetBlock(kFinalDemandList, c.f1, c.f2);
    selection.SetBlock(kValueAddedList, c.e1, c.e2);
    selection.SetBlock(kExogenousList, c.x1, c.x2);
    IOProjectionRequest request = IOProjectionRequest::From(selection, false);
    // The check returns the list that should get the focus. The one sector message belongs to no
    // list and gives -1.
    EXPECT_EQ(CheckIOProjection(request, 9, t.context), c.focus) << c.message;
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, c.message);
    EXPECT_EQ(t.messages.shown[0].title, "Projections Error");
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
  }
}

}  // namespace
}  // namespace corvane
