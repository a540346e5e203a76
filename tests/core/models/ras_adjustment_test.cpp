/*
 * Checks the RAS adjustment, which scales the rows and columns of an old matrix in turn until they
 * meet new control totals, while given cells stay fixed. Tables carry their totals in an extra
 * last row and column, so a 2 x 2 matrix is passed as 3 x 3. Most tests build tables in memory,
 * call AdjustAndSave through the fixture and read RAS.txt back. Others go through RunRas with real
 * files or give CheckRasRequest the entries of the dialog. A recording monitor keeps what is
 * displayed during the iterations, and one test repeats the scaling step by step to prove where a
 * run stops.
 */
#include "core/models/ras_adjustment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "core/numeric/biproportional_scaling.h"
#include "tests/support/recording_file_boxes.h"
#include "tests/support/test_context.h"
#include "tests/support/text_matrix_file.h"

namespace corvane {
namespace {

using Adjusted = RunResult<RasResult, ToolFailure>;
using testing::RecordingFileBoxes;
using testing::TempFolder;
using testing::TestContext;
using testing::WriteFileBytes;

constexpr const char* kTitle = "RAS Adjustment";

// A matrix of R x C with the given data rows; the totals row and column
// come from `rowTotals` and `columnTotals` (left at 0 when empty).
LabeledMatrix Table(const std::vector<std::vector<double>>& data,
                    const std::vector<double>& rowTotals = {},
                    const std::vector<double>& columnTotals = {}) {
  // The first data row sets the width, so there must be at least one row and the others must not
  // be shorter.
  const int m = static_cast<int>(data.size());
  const int k = static_cast<int>(data[0].size());
  // Data cells are at 1 to m and 1 to k. The corner (m + 1, k + 1) is left at 0 even when totals
  // are given, so the grand total in a result cannot have been copied from here.
  LabeledMatrix table(m + 1, k + 1);
  for (int r = 1; r <= m; ++r) {
    for (int c = 1; c <= k; ++c) table.at(r, c) = data[size_t(r - 1)][size_t(c - 1)];
  }
  for (size_t r = 0; r < rowTotals.size(); ++r) table.at(int(r) + 1, k + 1) = rowTotals[r];
  for (size_t c = 0; c < columnTotals.size(); ++c) table.at(m + 1, int(c) + 1) = columnTotals[c];
  return table;
}

// Remembers what the dialog would show.
class RecordingMonitor final : public RasMonitor {
 public:
  // The order matters to the tests: true when the display opens, then false when it closes, also
  // when the run is cancelled.
  void ShowIterations(bool shown) override { frames.push_back(shown); }
  void ShowIteration(const RasIterationShown& shown) override { iterations.push_back(shown); }

  std::vector<bool> frames;
  std::vector<RasIterationShown> iterations;
};

class RasAdjustmentTest : public ::testing::Test {
 protected:
  RasAdjustmentTest() {
    t.state.errorTitle = kTitle;
    // The text kind is the one switched on, so the name RAS.OUT leads to a file RAS.txt.
    t.state.outputOptions = {false, true, false, false, folder.File("RAS.OUT")};
    // A run may change the number format while it writes; F2 is the value that must be back in the
    // state afterwards.
    t.state.numberFormat.Set("F2", 12);
  }

  // Takes the old matrix by value, so the run works on a copy and a prior built once can serve
  // several calls.
  Adjusted Adjust(LabeledMatrix old, const LabeledMatrix& controls, int limit = 100,
                  double tolerance = 1e-3) {
    // The sizes in a request include the totals row and column.
    const RasRequest request{old.rows(), old.columns(), limit, tolerance};
    return AdjustAndSave(t.context, request, old, controls, monitor);
  }

  bool Written() const { return std::filesystem::exists(folder.File("RAS.txt")); }

  // The matrix written, read back.
  LabeledMatrix ReadBack(int rows, int columns) {
    return testing::ReadBackMatrix(t, folder.File("RAS.txt"), rows, columns);
  }

  TempFolder folder;
  TestContext t;
  RecordingMonitor monitor;
};

TEST_F(RasAdjustmentTest, APriorThatMeetsTheTotalsConvergesInTheFirstIteration) {
  // The 999s are totals of the old matrix that do not fit its cells. They must have no influence:
  // the cells already add up to the controls 30, 70 and 40, 60, so nothing has to be scaled.
  const LabeledMatrix old = Table({{10, 20}, {30, 40}}, {999, 999}, {999, 999});
  const LabeledMatrix controls = Table({{0, 0}, {0, 0}}, {30, 70}, {40, 60});
  const Adjusted adjusted = Adjust(old, controls);
  ASSERT_TRUE(adjusted.ok());
  EXPECT_EQ(adjusted.value().iterations, 1);
  EXPECT_EQ(adjusted.value().fileList, folder.File("RAS.txt") + "\r");
  ASSERT_EQ(monitor.iterations.size(), 1u);
  // Row 0 is what the display gets here, where no row is off its target.
  EXPECT_EQ(monitor.iterations[0].row, 0);
  EXPECT_EQ(PercentText(monitor.iterations[0].rowDeviation), "0.00%");
  EXPECT_EQ(monitor.frames, (std::vector<bool>{true, false}));
  const LabeledMatrix result = ReadBack(3, 3);
  // The last row and column hold the new sums, and the corner their total, 30 + 70 = 100.
  const double expected[3][3] = {{10, 20, 30}, {30, 40, 70}, {40, 60, 100}};
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(result.at(r, c), expected[r - 1][c - 1]) << r << c;
  }
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text,
            "Corvane has arrived at a solution.\rThe solution is in matrix A(3,3) filed as:\r" +
                folder.File("RAS.txt") + "\r");
  // The format fitted to the grand total is given back afterwards.
  EXPECT_EQ(t.state.numberFormat.code, "F2");
  EXPECT_EQ(t.progress.caption, "Corvane");
  // The busy state has to end together with the run, or the application would go on looking
  // occupied.
  EXPECT_FALSE(t.progress.busy);
}

TEST_F(RasAdjustmentTest, MeetsNewTotalsAndKeepsFixedCellsExactly) {
  // The fixed cell (1,2) replaces an old value that is even negative.
  const LabeledMatrix old = Table({{10, -5, 30}, {20, 20, 20}, {5, 15, 40}});
  // A non-zero cell in the body of the controls fixes that cell; a zero leaves it free. Both sets
  // of totals add up to 180.1. Taking out the fixed 0.1 leaves 50 for the free cells of row 1 and
  // 50 for those of column 2.
  const LabeledMatrix controls =
      Table({{0, 0.1, 0}, {0, 0, 0}, {0, 0, 0}}, {50.1, 70, 60}, {40, 50.1, 90});
  ASSERT_TRUE(Adjust(old, controls, 100, 1e-7).ok()) << t.messages.Texts().front();
  const LabeledMatrix result = ReadBack(4, 4);
  // Compared exactly: the fixed value is set, not reached by scaling, and must survive writing and
  // reading.
  EXPECT_EQ(result.at(1, 2), 0.1);
  EXPECT_NEAR(result.at(4, 4), 180.1, 1e-9);
  const double rowTotals[] = {50.1, 70, 60};
  const double columnTotals[] = {40, 50.1, 90};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(result.at(i, 4), rowTotals[i - 1], 1e-5) << i;
    // The columns are scaled last in an iteration and so meet their totals but for rounding. The
    // rows are then off by what the tolerance lets through, hence the wider bound for them.
    EXPECT_NEAR(result.at(4, i), columnTotals[i - 1], 1e-12) << i;
    double sum = 0;
    for (int c = 1; c <= 3; ++c) sum += result.at(i, c);
    // The total written for a row is the sum of its cells and not the control total, which may
    // differ slightly.
    EXPECT_NEAR(result.at(i, 4), sum, 1e-12);
  }
}

TEST_F(RasAdjustmentTest, RefusesBadControlsAndNegativeCellsWithoutWriting) {
  struct Case {
    LabeledMatrix old;
    LabeledMatrix controls;
    std::string message;
  };
  // A positive prior without zeros, so the cases that use it are refused because of their
  // controls. The margins are compared relative to their size: 100.02 against 100 is off by 2E-04
  // and fails at a limit of 1E-04, while 100.005 is off by 5E-05 and passes.
  const LabeledMatrix prior = Table({{1, 2}, {3, 4}});
  // Each case gets past the earlier checks. The negative totals, for example, still add up to 100
  // on both sides (110 - 10 and 40 + 60), so the margins agree and the sign is what gets reported.
  // In the same way a fixed 40 is too much for row 1 with its 30 but fits column 2 with its 60.
  const Case cases[] = {
      {prior, Table({{0, 0}, {0, 0}}, {30, 70}, {0, 0}), "There is no row of control totals."},
      // 100.02 against 100 differs by more than e / 10 = 1E-04.
      {prior, Table({{0, 0}, {0, 0}}, {30, 70.02}, {40, 60}),
       "Bad margins.\r\rThe sum of row control totals is not equal to the sum of column control "
       "totals."},
      {Table({{1, 2}, {-3, 4}}), Table({{0, 0}, {0, 0}}, {30, 70}, {40, 60}),
       "A(2,1) is negative.\rNegative values cannot be RASed."},
      // Controls that no scaling of the old matrix can meet, named before iterating.
      {prior, Table({{0, 0}, {0, 0}}, {110, -10}, {40, 60}),
       "The control total of row 2 is negative.\rA matrix without negative values cannot be "
       "RASed to it."},
      {prior, Table({{0, 0}, {0, 0}}, {30, 70}, {-10, 110}),
       "The control total of column 1 is negative.\rA matrix without negative values cannot be "
       "RASed to it."},
      {prior, Table({{0, 40}, {0, 0}}, {30, 70}, {40, 60}),
       "The fixed cells of row 1 add up to more than its control total."},
      {prior, Table({{0, 0}, {50, 0}}, {30, 70}, {40, 60}),
       "The fixed cells of column 1 add up to more than its control total."},
      {Table({{1, 2}, {0, 0}}), Table({{0, 0}, {0, 0}}, {30, 70}, {40, 60}),
       "Row 2 of the old matrix is zero outside its fixed cells.\rIt cannot be RASed to its "
       "control total."},
      // Row 2's only non-zero cell is fixed at 10, which leaves 60 to find.
      {Table({{1, 2}, {3, 0}}), Table({{0, 0}, {10, 0}}, {30, 70}, {40, 60}),
       "Row 2 of the old matrix is zero outside its fixed cells.\rIt cannot be RASed to its "
       "control total."},
      {Table({{0, 2}, {0, 4}}), Table({{0, 0}, {0, 0}}, {30, 70}, {40, 60}),
       "Column 1 of the old matrix is zero outside its fixed cells.\rIt cannot be RASed to its "
       "control total."},
  };
  for (const Case& c : cases) {
    // Messages pile up in a context, so each case needs a new one to be sure of a single message.
    TestContext fresh;
    fresh.state.errorTitle = kTitle;
    // The output name is the fixture's, so that Written() looks at the file these runs would
    // produce.
    fresh.state.outputOptions = t.state.outputOptions;
    LabeledMatrix old = c.old;
    const Adjusted adjusted =
        AdjustAndSave(fresh.context, {3, 3, 100, 1e-3}, old, c.controls, monitor);
    ASSERT_FALSE(adjusted.ok()) << c.message;
    EXPECT_EQ(adjusted.failure().end, RunEnd::Refused) << c.message;
    EXPECT_EQ(adjusted.failure().message, c.message);
    ASSERT_EQ(fresh.messages.shown.size(), 1u) << c.message;
    EXPECT_EQ(fresh.messages.shown[0].text, c.message);
    EXPECT_EQ(fresh.messages.shown[0].title, kTitle);
    EXPECT_EQ(fresh.messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(fresh.progress.busy);
    // The accepted run after the loop does write the file, so it has to stay behind the cases.
    EXPECT_FALSE(Written()) << c.message;
  }
  // Within e / 10 the margins pass.
  EXPECT_TRUE(Adjust(prior, Table({{0, 0}, {0, 0}}, {30, 70.005}, {40, 60})).ok());
}

TEST_F(RasAdjustmentTest, AnAllZeroRowWithAZeroControlStaysZero) {
  const LabeledMatrix old = Table({{10, 20}, {0, 0}, {30, 40}});
  // A zero row cannot be scaled to anything but zero. With a control of 0 this is no
  // contradiction, unlike the refused case of a zero row that has to reach 70.
  const LabeledMatrix controls = Table({{0, 0}, {0, 0}, {0, 0}}, {40, 0, 60}, {40, 60});
  ASSERT_TRUE(Adjust(old, controls).ok()) << ::testing::PrintToString(t.messages.Texts());
  const LabeledMatrix result = ReadBack(4, 3);
  EXPECT_EQ(result.at(2, 1), 0);
  EXPECT_EQ(result.at(2, 2), 0);
  EXPECT_EQ(result.at(2, 3), 0);
}

TEST_F(RasAdjustmentTest, ATargetWithinTheToleranceOfZeroCountsAsMet) {
  // Fixed cells that use up their control total but for rounding (0.1 + 0.2
  // is not 0.3 in binary) leave a zero row to meet a target of about -5e-17.
  const LabeledMatrix old = Table({{0, 5, 5}, {0, 20, 20}});
  // Row 1 is fixed at 0.1 and 0.2, and its free cell is 0 in the old matrix. Row 2 can take up the
  // rest: columns 2 and 3 need 35.1 - 0.1 = 35 and 35.2 - 0.2 = 35, together its 70.
  const LabeledMatrix controls = Table({{0, 0.1, 0.2}, {0, 0, 0}}, {0.3, 70}, {0.0, 35.1, 35.2});
  ASSERT_TRUE(Adjust(old, controls).ok()) << ::testing::PrintToString(t.messages.Texts());
}

TEST_F(RasAdjustmentTest, ATooSmallLimitEndsWithoutOutput) {
  // The large cells of the old matrix lie where the new totals are small, so the scaling has far
  // to go. The cancel test uses the same tables because the run is sure to be still going in its
  // third iteration.
  const LabeledMatrix old = Table({{1, 100, 1}, {100, 1, 1}, {1, 1, 100}});
  const LabeledMatrix controls =
      Table({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {300, 10, 10}, {10, 10, 300});
  const Adjusted adjusted = Adjust(old, controls, 10, 1e-7);
  ASSERT_FALSE(adjusted.ok());
  // Running out of iterations has an end of its own, apart from Refused: the controls passed the
  // checks, but the limit came first.
  EXPECT_EQ(adjusted.failure().end, RunEnd::NotConverged);
  EXPECT_EQ(adjusted.failure().message, "Did not converge in 10 iterations.");
  EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"Did not converge in 10 iterations."});
  EXPECT_FALSE(Written());
}

TEST_F(RasAdjustmentTest, CancelAtThePendingEventsPointStopsWithoutOutput) {
  const LabeledMatrix old = Table({{1, 100, 1}, {100, 1, 1}, {1, 1, 100}});
  const LabeledMatrix controls =
      Table({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {300, 10, 10}, {10, 10, 300});
  // The user cancels during the third iteration; the run asks after each one.
  t.progress.cancelAfterChecks = 2;
  // Cancelling arrives as an exception and not as a failed result, and it passes through
  // AdjustAndSave to the caller.
  EXPECT_THROW(Adjust(old, controls, 1000, 1e-7), RunCancelled);
  // Two checks pass and the third one cancels. An iteration is shown before its check, so the
  // third is the last one on display.
  EXPECT_EQ(monitor.iterations.back().iteration, 3);
  // The display is closed although the run was left by an exception, so the closing cannot depend
  // on reaching the normal end.
  EXPECT_EQ(monitor.frames, (std::vector<bool>{true, false}));
  EXPECT_TRUE(t.messages.shown.empty());
  EXPECT_FALSE(Written());
}

// The largest relative gap between a row's target and its sum after
// `steps` iterations of the scaling (the columns then meet theirs), as the
// factor that would close it: |target / sum - 1|.
double RowGapAfter(const LabeledMatrix& prior, const std::vector<double>& rows,
                   const std::vector<double>& columns, double e, int steps) {
  // The scaling counts targets from 1, so a 0 is put in front to fill index 0; the vectors passed
  // in count from 0.
  std::vector<double> rowTargets = {0}, columnTargets = {0};
  rowTargets.insert(rowTargets.end(), rows.begin(), rows.end());
  columnTargets.insert(columnTargets.end(), columns.begin(), columns.end());
  const int m = static_cast<int>(rows.size()), k = static_cast<int>(columns.size());
  BiproportionalScaling scaling(prior.view(), m, k, rowTargets, columnTargets, e);
  for (int n = 0; n < steps; ++n) scaling.Step();
  Matrix scaled(m, k);
  scaling.ScaledInto(scaled.view());
  double gap = 0;
  for (int r = 1; r <= m; ++r) {
    double sum = 0;
    for (int c = 1; c <= k; ++c) sum += scaled.at(r, c);
    // A row that sums to 0 is passed over, as the division would have no meaning.
    if (sum != 0) gap = std::max(gap, std::abs(rows[size_t(r - 1)] / sum - 1));
  }
  return gap;
}

TEST_F(RasAdjustmentTest, StopsAtTheFirstIterationThatMeetsTheMargins) {
  // A rank-one prior needs one iteration to meet the totals and one to see it.
  const Adjusted rankOne =
      Adjust(Table({{1, 2}, {2, 4}}), Table({{0, 0}, {0, 0}}, {30, 70}, {40, 60}));
  // Scaling the rows to 30 and 70 makes the columns add up to 33.33 and 66.67; the factors 1.2 and
  // .9 then give (12, 18) and (28, 42), whose rows are 30 and 70 again. The second iteration finds
  // this and stops.
  ASSERT_TRUE(rankOne.ok());
  EXPECT_EQ(rankOne.value().iterations, 2);
  const double e = 1e-6;
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    std::mt19937 random(seed);
    // The generator gives the same numbers everywhere for a seed, but the distribution may turn
    // them into other values in another standard library. The checks below therefore compare
    // properties of the run and no fixed results.
    std::uniform_real_distribution<double> cell(0, 100);
    const int m = 7, k = 5;
    std::vector<std::vector<double>> data(m, std::vector<double>(k));
    for (auto& row : data) {
      // About a fifth of the cells become 0, so that the scaling is also tried on matrices with
      // gaps.
      for (double& value : row) value = cell(random) < 20 ? 0 : cell(random);
    }
    std::vector<double> rows(m), columns(k);
    for (double& total : rows) total = 10 + cell(random);
    double rowSum = 0, columnSum = 0;
    for (const double total : rows) rowSum += total;
    // Stores each new total and adds it to the sum in one expression.
    for (double& total : columns) columnSum += total = 10 + cell(random);
    // Brings the column totals to the same sum as the row totals. Without this the margins would
    // differ by more than e / 10 and the run would be refused.
    for (double& total : columns) total *= rowSum / columnSum;
    const Adjusted adjusted = Adjust(
        Table(data),
        Table(std::vector<std::vector<double>>(m, std::vector<double>(k)), rows, columns), 1000, e);
    ASSERT_TRUE(adjusted.ok()) << "seed " << seed;
    const int iterations = adjusted.value().iterations;
    // RowGapAfter is called with iterations - 2 steps below, which must not be negative.
    ASSERT_GE(iterations, 2) << "seed " << seed;
    // The stopping iteration found the rows within the tolerance; the one
    // before did not.
    const LabeledMatrix prior = Table(data);
    // Iteration n judges the rows as the n - 1 iterations before it left them, hence one step less
    // than the count reported.
    EXPECT_LE(RowGapAfter(prior, rows, columns, e, iterations - 1), e) << "seed " << seed;
    // One step earlier the gap must still be too wide, or the run could have stopped sooner. In
    // the rank-one example that is the untouched prior, where row 1 adds up to 3 against a target
    // of 30.
    EXPECT_GT(RowGapAfter(prior, rows, columns, e, iterations - 2), e) << "seed " << seed;
  }
}

TEST_F(RasAdjustmentTest, ReadsTheOldMatrixAndTheControlsFromTheirLists) {
  // Lines with column 0 are row labels and lines with row 0 column labels. The zero at 3,3 gives
  // the file its full size, totals included.
  WriteFileBytes(folder.File("OLD.TXT"),
                 " 1 , 0 ,Farms\r\n 2 , 0 ,Mills\r\n 0 , 1 ,Farms\r\n 0 , 2 ,Mills\r\n"
                 "1,1,10\r\n1,2,20\r\n2,1,30\r\n2,2,40\r\n3,3,0\r\n");
  // Column 3 holds the row totals 35 and 65, row 3 the column totals 45 and 55; both pairs add up
  // to 100.
  WriteFileBytes(folder.File("NEW.TXT"),
                 " 2 , 0 ,Factories\r\n1,3,35\r\n2,3,65\r\n3,1,45\r\n"
                 "3,2,55\r\n");
  t.state.inputFileLists[kRasOldList] = {{folder.File("OLD.TXT")}, 0};
  t.state.inputFileLists[kRasControlList] = {{folder.File("NEW.TXT")}, 0};
  ASSERT_TRUE(RunRas(t.context, {3, 3, 100, 1e-3}, monitor).ok());
  const LabeledMatrix result = ReadBack(3, 3);
  EXPECT_EQ(result.rowLabel(1), "Farms           ");
  // A row label in the controls replaces the old one. Row 1 has none there and keeps the label of
  // the old matrix, and so does column 2, since the new label is for the row alone.
  EXPECT_EQ(result.rowLabel(2), "Factories       ");
  EXPECT_EQ(result.columnLabel(2), "Mills           ");
  EXPECT_NEAR(result.at(1, 3), 35, 0.1);

  // A stated size that the old files do not have: the size found, and no second read.
  t.messages.shown.clear();
  const Adjusted adjusted = RunRas(t.context, {4, 3, 100, 1e-3}, monitor);
  ASSERT_FALSE(adjusted.ok());
  EXPECT_EQ(adjusted.failure().end, RunEnd::ReadFailed);
  // The size found is handed back with the failure, so that a caller can put 3 x 3 in place of the
  // 4 x 3 that was stated.
  EXPECT_EQ(adjusted.failure().found.rows, 3);
  EXPECT_EQ(adjusted.failure().found.columns, 3);
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(adjusted.failure().message, t.messages.shown[0].text);
}

struct RequestCase {
  const char* what;
  RasRequest request;
  std::map<int, std::string> boxes;  // file boxes; -1 the output name
  bool text, wk1;
  std::string message;  // empty: accepted
  std::optional<RasField> focus;
};

TEST_F(RasAdjustmentTest, ChecksTheRequestInOrder) {
  WriteFileBytes(folder.File("A.TXT"), "1,1,1\r\n");
  // The file is empty, so its name is all that tells its type.
  WriteFileBytes(folder.File("B.WK1"), "");
  const std::string a = folder.File("A.TXT"), b = folder.File("B.WK1"),
                    out = folder.File("OUT.DAT");
  const std::map<int, std::string> files = {{0, a}, {4, a}, {-1, out}};
  // The order shows where a case breaks two rules: the first has too few rows and too few columns,
  // and the first two have a tolerance above 1, yet the size is what gets reported. The accepted
  // case has a tolerance of exactly 1, so the upper limit itself is allowed.
  const RequestCase cases[] = {
      {"one row", {1, 1, 5, 2}, files, true, false, "Not enough rows", RasField::Rows},
      {"one column", {2, 1, 5, 2}, files, true, false, "Not enough columns", RasField::Columns},
      {"tolerance above 1",
       {2, 2, 5, 1.5},
       files,
       true,
       false,
       "The Tolerance is too large.",
       RasField::Tolerance},
      {"tolerance below 1E-07",
       {2, 2, 5, 9e-8},
       files,
       true,
       false,
       "The Tolerance is too small.\rThe smallest tolerance allowed is 1E-07.",
       RasField::Tolerance},
      {"no old file",
       {2, 2, 5, 1e-3},
       {{4, a}, {-1, out}},
       true,
       false,
       "Enter input-file name(s).",
       RasField::FileBox},
      {"mixed controls",
       {2, 2, 5, 1e-3},
       {{0, a}, {4, a}, {5, b}, {-1, out}},
       true,
       false,
       "Can not mix input files of *.TXT, *DIF and *WK1 types.",
       RasField::FileBox},
      {"no output type",
       {2, 2, 5, 1e-3},
       files,
       false,
       false,
       "Choose output file type.",
       RasField::OutputType},
      {"no output name",
       {2, 2, 5, 1e-3},
       {{0, a}, {4, a}, {-1, "  "}},
       true,
       true,
       "Enter an output-file name.",
       RasField::OutputName},
      {"accepted", {2, 2, 5, 1}, files, true, true, "", std::nullopt},
  };
  for (const RequestCase& c : cases) {
    TestContext check;
    check.state.errorTitle = kTitle;
    check.state.outputOptions.text = c.text;
    check.state.outputOptions.print = c.wk1;
    RecordingFileBoxes boxes;
    boxes.texts = c.boxes;
    RasRequest request = c.request;
    // A case without an output name counts as empty, and a name of blanks is turned into an empty
    // one before the call, so the check itself is given no blanks here.
    const std::string typed = c.boxes.contains(-1) ? c.boxes.at(-1) : "";
    const auto focus =
        CheckRasRequest(check.context, boxes, request,
                        typed.find_first_not_of(' ') == std::string::npos ? "" : typed);
    EXPECT_EQ(focus, c.focus) << c.what;
    if (c.message.empty()) {
      EXPECT_TRUE(check.messages.shown.empty()) << c.what;
      // The typed OUT.DAT is stored with the extension of the text file, although both kinds are
      // chosen.
      EXPECT_EQ(check.state.outputOptions.name, folder.File("OUT.txt"));
    } else {
      ASSERT_EQ(check.messages.shown.size(), 1u) << c.what;
      EXPECT_EQ(check.messages.shown[0].text, c.message) << c.what;
      EXPECT_EQ(check.messages.shown[0].title, kTitle) << c.what;
    }
    // The limit is raised to 10 once the size has passed.
    EXPECT_EQ(request.maxIterations, c.request.rows > 1 && c.request.columns > 1 ? 10 : 5)
        << c.what;
  }
}

TEST_F(RasAdjustmentTest, ChecksTheWk1NameBeforeTheTextName) {
  WriteFileBytes(folder.File("A.TXT"), "1,1,1\r\n");
  WriteFileBytes(folder.File("OUT.wk1"), "old");
  WriteFileBytes(folder.File("OUT.txt"), "old");
  RecordingFileBoxes boxes;
  boxes.texts = {{0, folder.File("A.TXT")}, {4, folder.File("A.TXT")}};
  // Both kinds of output are on and both files exist, so either name could raise the question.
  t.state.outputOptions.text = t.state.outputOptions.print = true;
  // Refusing to replace the first file ends the check, so a single question appears, and the focus
  // goes to the file box.
  t.messages.Answer(MessageAnswer::No);
  RasRequest request;
  EXPECT_EQ(CheckRasRequest(t.context, boxes, request, folder.File("OUT")), RasField::FileBox);
  EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"File " + folder.File("OUT.wk1") +
                                                         " exists.\rReplace existing file?"});
}

TEST(PercentText, ShowsTwoDecimalsAndASign) {
  EXPECT_EQ(PercentText(0), "0.00%");
  EXPECT_EQ(PercentText(-1), "-100.00%");
  EXPECT_EQ(PercentText(0.123456), "12.35%");
  // A tiny negative value rounds to zero and must lose its sign, or the display would read -0.00%.
  EXPECT_EQ(PercentText(-1e-9), "0.00%");
}

}  // namespace
}  // namespace corvane
