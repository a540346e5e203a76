/*
 * Tests the balancing of an input-output use table, with or without a make table, into one square
 * table of accounts. Most tests build a small table and a request, let the fixture run the
 * balancing, read back the text file it wrote and check the cells or the sums of each account. Two
 * more call the run directly, as they look at its result and the messages it shows. The checks
 * made on a selection before a run have a test of their own without the fixture, and the last test
 * sends random tables through the round trip.
 */
#include "core/models/balanced_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/matrix_files/matrix_reader.h"
#include "core/values/label_text.h"
#include "tests/support/balance_tables.h"
#include "tests/support/test_context.h"
#include "tests/support/test_random.h"

namespace corvane {
namespace {

using testing::TempFolder;
using testing::TestContext;
using Rows = testing::TableRows;
using testing::BalanceMakeTable;
using testing::BalanceUseTable;
using testing::LabeledTable;

// Fits the small tables: two industry columns, one final demand column and totals in column 4,
// over two commodity rows, one factor row and totals in row 4. Rows and columns count from 1.
// Tests with other shapes change the copy they get.
BalanceRequest Request(bool totalsOnFile, bool details = false) {
  BalanceRequest q;
  q.s1 = 1;
  q.s2 = 2;
  q.f1 = q.f2 = 3;
  q.factors = {3};
  q.commodities = {1, 2};
  q.totalsOnFile = totalsOnFile;
  q.grossOutputRow = 4;
  q.totalDemandColumn = 4;
  q.preserveDetails = details;
  return q;
}

// gtest builds a new fixture for each test, so no BAL.txt is left over from another one. Within a
// test the runs share that file name, and an earlier result lives on only in the matrix that
// Balance returned.
class BalancedTableTest : public ::testing::Test {
 protected:
  BalancedTableTest() {
    t.state.errorTitle = kOneMatrixBalanceTitle;
    // The output is named BAL.OUT, yet the table is found in BAL.txt: the extension follows the
    // chosen file type.
    t.state.outputOptions = {false, true, false, false, folder.File("BAL.OUT")};
    t.state.numberFormat.Set("F2", 12);
  }

  // Runs and reads the written table back (its size is what the writer reports).
  LabeledMatrix Balance(const LabeledMatrix& use, const BalanceRequest& q,
                        const LabeledMatrix* make = nullptr) {
    // EXPECT and not ASSERT, because gtest's fatal checks can only return from a void function.
    // After a failed run the helper still tries to read, so the first failure in a test is the one
    // to look at.
    EXPECT_TRUE(RunBalanceIO(t.context, use, make, q, t.state.inputFileLists[0]).ok())
        << ::testing::PrintToString(t.messages.Texts());
    // A second context keeps the reader's state and messages apart from those of the run.
    TestContext reading;
    reading.state.inputFileLists[0] = {{folder.File("BAL.txt")}, 0};
    LabeledMatrix result(t.state.sheetSize.rows, t.state.sheetSize.columns);
    EXPECT_TRUE(ReadMatrix(reading.context, reading.state.inputFileLists[0], result).ok());
    return result;
  }

  static void ExpectTable(const LabeledMatrix& z, const Rows& expected,
                          const std::vector<std::string>& rowLabels,
                          const std::vector<std::string>& columnLabels) {
    // A wrong size ends the helper here, since the loops would index past the expected rows. The
    // caller goes on, as a fatal check leaves only the function it stands in.
    ASSERT_EQ(z.rows(), static_cast<int>(expected.size()));
    ASSERT_EQ(z.columns(), static_cast<int>(expected.size()));
    for (int r = 1; r <= z.rows(); ++r) {
      // Tables hold labels padded to a fixed width, so the plain expected text matches only after
      // FixedLabel.
      EXPECT_EQ(z.rowLabel(r), FixedLabel(rowLabels[size_t(r - 1)])) << r;
      EXPECT_EQ(z.columnLabel(r), FixedLabel(columnLabels[size_t(r - 1)])) << r;
      for (int c = 1; c <= z.columns(); ++c) {
        EXPECT_EQ(z.at(r, c), expected[size_t(r - 1)][size_t(c - 1)]) << r << "," << c;
      }
    }
  }

  // Looks for the name the writer uses; asking for BAL.OUT would let a test that wants no output
  // pass whatever was written.
  bool Written() const { return std::filesystem::exists(folder.File("BAL.txt")); }

  TempFolder folder;
  TestContext t;
};

// Each account already receives what it pays: grain sells 10 + 20 + 70 = 100 and the farms pay 10
// + 30 + 60 = 100. So no residual may appear, whether totals are read or summed, and the corner is
// 100 times the number of accounts.
TEST_F(BalancedTableTest, BalancedAccountsDropTheResidualInEveryLayout) {
  const LabeledMatrix use = BalanceUseTable();
  const LabeledMatrix make = BalanceMakeTable();
  for (const bool onFile : {true, false}) {
    SCOPED_TRACE(onFile ? "totals on file" : "computed totals");
    // An industry shares the account of the commodity in the same position, and the factors and
    // final demands merge into one account, value added as a row and final demand as a column.
    ExpectTable(Balance(use, Request(onFile)),
                {{10, 20, 70, 100}, {30, 40, 30, 100}, {60, 40, 0, 100}, {100, 100, 100, 300}},
                {"Grain", "Cloth", "Value added", "TOTAL"},
                {"Farms", "Mills", "Final demand", "TOTAL"});
    // With a make table, commodities and industries have separate accounts. Use figures stand in
    // commodity rows and industry columns, make figures in industry rows and commodity columns.
    ExpectTable(Balance(use, Request(onFile), &make),
                {{0, 0, 10, 20, 70, 100},
                 {0, 0, 30, 40, 30, 100},
                 {100, 0, 0, 0, 0, 100},
                 {0, 100, 0, 0, 0, 100},
                 {0, 0, 60, 40, 0, 100},
                 {100, 100, 100, 100, 100, 500}},
                {"Grain", "Cloth", "Farms", "Mills", "Value added", "TOTAL"},
                {"Grain", "Cloth", "Farms", "Mills", "Final demand", "TOTAL"});
    // Keeping the details adds an institutions account: wages pay their 100 to the institutions,
    // which pay it on to the households.
    ExpectTable(Balance(use, Request(onFile, true)),
                {{10, 20, 0, 0, 70, 100},
                 {30, 40, 0, 0, 30, 100},
                 {60, 40, 0, 0, 0, 100},
                 {0, 0, 100, 0, 0, 100},
                 {0, 0, 0, 100, 0, 100},
                 {100, 100, 100, 100, 100, 500}},
                {"Grain", "Cloth", "Wages", "Institutions", "Households", "TOTAL"},
                {"Farms", "Mills", "Wages", "Institutions", "Households", "TOTAL"});
    ExpectTable(Balance(use, Request(onFile, true), &make),
                {{0, 0, 10, 20, 0, 0, 70, 100},
                 {0, 0, 30, 40, 0, 0, 30, 100},
                 {100, 0, 0, 0, 0, 0, 0, 100},
                 {0, 100, 0, 0, 0, 0, 0, 100},
                 {0, 0, 60, 40, 0, 0, 0, 100},
                 {0, 0, 0, 0, 100, 0, 0, 100},
                 {0, 0, 0, 0, 0, 100, 0, 100},
                 {100, 100, 100, 100, 100, 100, 100, 700}},
                {"Grain", "Cloth", "Farm make", "Mill make", "Wages", "Institutions", "Households",
                 "TOTAL"},
                {"Grain made", "Cloth made", "Farms", "Mills", "Wages", "Institutions",
                 "Households", "TOTAL"});
  }
}

// The factor row lies between the commodity rows, yet the commodities come first in the result.
// They meet the industries by position: cloth from row 1 shares an account with the farms, grain
// from row 3 with the mills.
TEST_F(BalancedTableTest, FactorAndCommodityRowsAreTakenInRowOrderWhereverTheyLie) {
  const LabeledMatrix use =
      LabeledTable({{30, 40, 30, 100}, {60, 40, 0, 100}, {10, 20, 70, 100}, {100, 100, 100, 300}},
                   {"Cloth", "Wages", "Grain", "Gross output"},
                   {"Farms", "Mills", "Households", "Total demand"});
  BalanceRequest q = Request(true);
  q.commodities = {1, 3};
  q.factors = {2};
  ExpectTable(Balance(use, q),
              {{30, 40, 30, 100}, {10, 20, 70, 100}, {60, 40, 0, 100}, {100, 100, 100, 300}},
              {"Cloth", "Grain", "Value added", "TOTAL"},
              {"Farms", "Mills", "Final demand", "TOTAL"});
}

// Grain and the farms share the first account. Its row and its column both add up to 100, but the
// 110 on file wins, so the residual gets 10 in each direction. The corner becomes 110 + 100 + 100
// + 10 = 320.
TEST_F(BalancedTableTest, TheLargerTotalWinsAndTheResidualMakesUpTheDifference) {
  // Grain's total demand on file exceeds both its row and its column sum.
  const LabeledMatrix use = BalanceUseTable(
      {{10, 20, 70, 110}, {30, 40, 30, 100}, {60, 40, 0, 100}, {100, 100, 100, 300}});
  ExpectTable(Balance(use, Request(true)),
              {{10, 20, 70, 10, 110},
               {30, 40, 30, 0, 100},
               {60, 40, 0, 0, 100},
               {10, 0, 0, 0, 10},
               {110, 100, 100, 10, 320}},
              {"Grain", "Cloth", "Value added", "Residual", "TOTAL"},
              {"Farms", "Mills", "Final demand", "Residual", "TOTAL"});
  // One decimal in a field as wide as " 320", and the format as it was afterwards.
  EXPECT_NE(testing::ReadFileBytes(folder.File("BAL.txt")).find("320"), std::string::npos);
  EXPECT_EQ(t.state.numberFormat.code, "F2");
  EXPECT_EQ(t.state.numberFormat.width, 12);
}

TEST_F(BalancedTableTest, ResidualsThatOnlyCancelOutAreKept) {
  // The farms' inputs add up to 10 above their gross output on file, the
  // mills' to 10 below theirs: the residual row sums to 0 and the residual
  // column is 0, yet without them neither account would balance.
  const LabeledMatrix use = BalanceUseTable(
      {{10, 20, 70, 100}, {30, 40, 40, 100}, {70, 40, 0, 110}, {100, 110, 110, 320}});
  // Account 1 totals 100, so the residual row holds -10 against inputs of 10 + 30 + 70 = 110.
  // Account 2 totals 110 and gets +10 on top of 20 + 40 + 40 = 100. Looking at the sum of the
  // residuals alone would drop both.
  const LabeledMatrix z = Balance(use, Request(true));
  ASSERT_EQ(z.rows(), 5);
  EXPECT_EQ(z.rowLabel(4), FixedLabel("Residual"));
  // The sums include the residual, account 4, and are compared with TOTAL at index 5.
  for (int k = 1; k <= 4; ++k) {
    double row = 0, column = 0;
    for (int l = 1; l <= 4; ++l) {
      row += z.at(k, l);
      column += z.at(l, k);
    }
    EXPECT_EQ(row, z.at(k, 5)) << k;
    EXPECT_EQ(column, z.at(5, k)) << k;
  }
}

// Fish is sold for 0 + 5 + 15 = 20, and 20 of value added in its column matches that. The value
// added row then reaches 60 + 35 + 20 = 115, the same as final demand with 70 + 30 + 15, so no
// residual is left.
TEST_F(BalancedTableTest, CommoditiesBeyondTheIndustriesTakeTheirDemandAsValueAdded) {
  const LabeledMatrix use = LabeledTable(
      {{10, 20, 70, 100}, {30, 40, 30, 100}, {0, 5, 15, 20}, {60, 35, 0, 95}, {100, 100, 115, 315}},
      {"Grain", "Cloth", "Fish", "Wages", "Gross output"},
      {"Farms", "Mills", "Households", "Total demand"});
  BalanceRequest q = Request(false);
  q.commodities = {1, 2, 3};
  q.factors = {4};
  q.grossOutputRow = 5;
  const LabeledMatrix z = Balance(use, q);
  ASSERT_EQ(z.rows(), 5);  // balanced: no residual
  EXPECT_EQ(z.at(3, 5), 20);
  // No industry makes fish: its column holds its total demand alone, as
  // value added, or (with every detail) as the institutions' supply.
  const LabeledMatrix make = BalanceMakeTable();
  const LabeledMatrix aggregated = Balance(use, q, &make);
  // Set only after the aggregated run, which must not see it. With details the wages take row 6
  // behind three commodities and two industries, which moves the supplier of fish to row 7.
  q.preserveDetails = true;
  const LabeledMatrix detailed = Balance(use, q, &make);
  // The table and the row that supplies fish.
  const std::pair<const LabeledMatrix*, int> cases[] = {{&z, 4}, {&aggregated, 6}, {&detailed, 7}};
  for (const auto& [table, supplier] : cases) {
    const int n = table->rows();
    EXPECT_EQ(table->columnLabel(3), FixedLabel("Fish")) << n;
    double others = 0;
    // Absolute values, so that entries of opposite sign cannot cancel out; the TOTAL row is left
    // out.
    for (int r = 1; r < n; ++r) others += r == supplier ? 0 : std::abs(table->at(r, 3));
    EXPECT_EQ(others, 0) << n;
    EXPECT_EQ(table->at(supplier, 3), 20) << n;
    EXPECT_EQ(table->at(n, 3), 20) << n;
  }
}

// An entry moved to the mirrored cell with its sign turned raises the row and the column sums of
// both accounts alike, so the gap between them stays: for account 1 it is 75 - 62 = 13 before and
// 83 - 70 = 13 after.
TEST_F(BalancedTableTest, NegativeEntriesBecomeReceiptsOfTheOppositeAccount) {
  // Two negative entries facing each other (-5 and -8) end as 3 where the
  // -5 stood; the totals of both accounts grow by 8.
  const LabeledMatrix use = BalanceUseTable(
      {{10, -5, 70, 100}, {-8, 40, 30, 100}, {60, 40, 0, 100}, {100, 100, 100, 300}});
  const LabeledMatrix z = Balance(use, Request(false, true));
  ASSERT_EQ(z.rows(), 7);
  EXPECT_EQ(z.at(1, 2), 3);
  EXPECT_EQ(z.at(2, 1), 0);
  for (const int k : {1, 2}) {
    EXPECT_EQ(z.at(k, 7), 83) << k;  // 75 and 62 raised by 8, the larger one wins
    EXPECT_EQ(z.at(7, k), 83) << k;
  }
  // Account 1 receives 10 + 3 + 70 = 83 and pays 10 + 0 + 60 = 70, so the residual row adds 13 to
  // its column. Account 2 is the reverse, with 70 in its row and 83 in its column.
  EXPECT_EQ(z.at(6, 1), 13);
  EXPECT_EQ(z.at(2, 6), 13);
  // A subsidy in the factor row: a receipt of the industry from the factor.
  const LabeledMatrix subsidised = BalanceUseTable(
      {{10, 20, 70, 100}, {30, 40, 30, 100}, {60, -10, 0, 50}, {100, 50, 100, 250}});
  const LabeledMatrix s = Balance(subsidised, Request(true, true));
  EXPECT_EQ(s.at(3, 2), 0);
  EXPECT_EQ(s.at(2, 3), 10);
}

// The size is known before the balancing, residual and totals included:
// 1021 commodities make 1024 accounts, 1022 are too many even though the
// residual of a balanced table would be dropped.
TEST_F(BalancedTableTest, TheLargestTableHas1024RowsAndColumnsBeforeBalancing) {
  LabeledMatrix use(1024, 4);
  BalanceRequest q = Request(true);
  // Factor and gross output take the last two rows, which leaves rows 1 to 1022 for commodities in
  // the larger case.
  q.factors = {1023};
  q.grossOutputRow = 1024;
  for (const int commodities : {1022, 1021}) {
    q.commodities.resize(static_cast<size_t>(commodities));
    for (int r = 1; r <= commodities; ++r) q.commodities[size_t(r - 1)] = r;
    t.messages.shown.clear();
    const RunResult<SavedMatrix> balanced =
        RunBalanceIO(t.context, use, nullptr, q, t.state.inputFileLists[0]);
    EXPECT_EQ(balanced.ok(), commodities == 1021) << commodities;
    // Both outcomes show one message, the refusal or the closing note.
    ASSERT_EQ(t.messages.shown.size(), 1u);
    if (!balanced.ok()) {
      EXPECT_EQ(balanced.failure().message, t.messages.shown[0].text);
    }
    // The note says 1023 and not 1024: 1021 commodities, value added and TOTAL, with the residual
    // dropped.
    EXPECT_EQ(t.messages.shown[0].text,
              commodities == 1021 ? "Corvane has arrived at a solution.\rThe solution is in "
                                    "matrix A(1023,1023) filed as:\r" +
                                        folder.File("BAL.txt") + "\r"
                                  : "The problem is too large");
  }
}

TEST_F(BalancedTableTest, RunFailuresAreReportedAndWriteNothing) {
  const LabeledMatrix use = BalanceUseTable();
  // Two industries need a third row for the totals, which this table lacks.
  const LabeledMatrix shortMake =
      LabeledTable({{100, 0, 100}, {0, 100, 100}}, {"a", "b"}, {"x", "y", "z"});
  const LabeledMatrix wideMake =
      BalanceMakeTable({{90, 0, 10, 100}, {0, 100, 0, 100}, {90, 100, 10, 200}});
  BalanceRequest oneCommodity = Request(true);
  oneCommodity.commodities = {1};
  BalanceRequest huge = Request(true);
  huge.f2 = 1023;  // 1021 final demands kept apart: 1027 accounts
  // Details make each final demand an account: 2 industries, 1 factor, the institutions, 1021
  // final demands, the residual and TOTAL are 1027. Merged, the same request would need only 5.
  huge.preserveDetails = true;
  LabeledMatrix wide(4, 1024);
  // Cases refer to the tables and requests above without copying them, so these must outlive the
  // loop.
  struct Case {
    const LabeledMatrix& use;
    const BalanceRequest& request;
    const LabeledMatrix* make;
    std::string message;
  };
  const BalanceRequest plain = Request(true);
  const Case cases[] = {
      {use, oneCommodity, nullptr,
       "The number of commodities is less than the number of producing industries."},
      {wide, huge, nullptr, "The problem is too large"},
      {use, plain, &shortMake,
       "The row and column totals of the Make matrix do not seem to be on file."},
      {use, plain, &wideMake,
       "The Make matrix has more commodity columns than there are commodities."},
  };
  for (const Case& c : cases) {
    t.messages.shown.clear();
    const RunResult<SavedMatrix> balanced =
        RunBalanceIO(t.context, c.use, c.make, c.request, t.state.inputFileLists[0]);
    // Fatal, because the failure read below exists only when the run did not succeed.
    ASSERT_FALSE(balanced.ok()) << c.message;
    ASSERT_EQ(t.messages.shown.size(), 1u) << c.message;
    EXPECT_EQ(balanced.failure().message, c.message);
    EXPECT_EQ(t.messages.shown[0].text, c.message);
    EXPECT_EQ(t.messages.shown[0].title, kOneMatrixBalanceTitle);
    // A failed run shows an error, whereas a refused selection in BalanceChecksTest shows a
    // warning.
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Error);
    // The cases share one folder, so a file written by one would fail the later ones too.
    EXPECT_FALSE(Written()) << c.message;
  }
}

// CheckBalanceIO shows one message and returns the focus that belongs to it, or no focus when the
// selection can run. Nothing is balanced or written here.
TEST(BalanceChecksTest, RefusalsComeInOrderWithTheirFocus) {
  // Columns are given as first and last, rows as one mark each. An empty message stands for a
  // selection that passes.
  struct Case {
    int16_t industries[2];
    int16_t finalDemands[2];
    std::vector<bool> factors;
    std::vector<bool> commodities;
    int grossOutputRow, totalDemandColumn;
    std::string message;
    std::optional<BalanceFocus> focus;
  };
  // Element 0 is row 1, so this marks row 3.
  const std::vector<bool> row3 = {false, false, true, false};
  const std::vector<bool> rows12 = {true, true, false, false};
  // The third case shows the order: industries 1 to 3 and final demands 3 to 4 share column 3, and
  // total demand column 4 also lies among the final demands, yet only the overlap is reported. A
  // new case must be free of faults that are checked earlier than its own.
  const Case cases[] = {
      {{2, 2},
       {3, 3},
       row3,
       rows12,
       4,
       4,
       "A one sector model is not accepted",
       BalanceFocus::IndustryList},
      {{1, 2},
       {0, 0},
       row3,
       rows12,
       4,
       4,
       "Select final demand columns",
       BalanceFocus::FinalDemandList},
      {{1, 3},
       {3, 4},
       row3,
       rows12,
       4,
       4,
       "Overlapping, inconsistent selection of industries and final demands",
       BalanceFocus::FinalDemandList},
      // The shared row lies between two commodities.
      {{1, 2}, {3, 3}, {false, true, false, false}, {true, false, true, false}, 4, 4, "", {}},
      {{1, 2},
       {3, 3},
       {false, true, false, false},
       {true, true, true, false},
       4,
       4,
       "Overlapping, inconsistent selection of primary and produced inputs.",
       BalanceFocus::CommodityList},
      {{1, 2},
       {3, 3},
       row3,
       rows12,
       0,
       4,
       "You have not selected a gross output row.",
       BalanceFocus::GrossOutputRow},
      {{1, 2},
       {3, 3},
       row3,
       rows12,
       4,
       0,
       "You have not selected a total demand column.",
       BalanceFocus::TotalDemandColumn},
      // Totals from inside the blocks would be counted twice.
      {{1, 2},
       {3, 3},
       row3,
       rows12,
       3,
       4,
       "The gross output row, row 3, is a primary factor row.",
       BalanceFocus::GrossOutputRow},
      {{1, 2},
       {3, 3},
       row3,
       rows12,
       2,
       4,
       "The gross output row, row 2, is a commodity row.",
       BalanceFocus::GrossOutputRow},
      {{1, 2},
       {3, 3},
       row3,
       rows12,
       4,
       3,
       "The total demand column, column 3, is a final demand column.",
       BalanceFocus::TotalDemandColumn},
      {{1, 2},
       {3, 3},
       row3,
       rows12,
       4,
       1,
       "The total demand column, column 1, is an industry column.",
       BalanceFocus::TotalDemandColumn},
  };
  for (const Case& c : cases) {
    // A new context per case starts the message count at zero.
    TestContext t;
    t.state.errorTitle = kMakeAndUseBalanceTitle;
    AccountSelection s;
    s.SetBlock(balance::kIndustries, c.industries[0], c.industries[1]);
    s.SetBlock(balance::kFinalDemands, c.finalDemands[0], c.finalDemands[1]);
    s.TakeMarks(balance::kPrimaryFactors, c.factors);
    s.TakeMarks(balance::kCommodities, c.commodities);
    const BalanceRequest q =
        BalanceRequest::From(s, true, c.grossOutputRow, c.totalDemandColumn, false);
    // A blank table will do, since these refusals depend on which rows and columns are chosen and
    // not on their figures.
    EXPECT_EQ(CheckBalanceIO(BlocksOf(s), q, LabeledMatrix(4, 4), t.context), c.focus) << c.message;
    if (c.message.empty()) {
      EXPECT_TRUE(t.messages.shown.empty());
      continue;
    }
    ASSERT_EQ(t.messages.shown.size(), 1u) << c.message;
    EXPECT_EQ(t.messages.shown[0].text, c.message);
    EXPECT_EQ(t.messages.shown[0].title, kMakeAndUseBalanceTitle);
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
  }
}

// Seeded random tables with negative entries, in all four layouts, with
// totals on file or computed: every written account balances.
TEST_F(BalancedTableTest, EveryWrittenTableBalances) {
  // The draws form one sequence, so adding or removing one changes every table after it. Standard
  // distributions may differ between libraries, so a run number names the same table only within
  // one of them.
  testing::TestRandom random;
  // About one entry in six is negative, 20 out of a range of 120, which brings in the turning of
  // negative entries.
  std::uniform_real_distribution<double> value(-20, 100);
  for (int run = 0; run < 40; ++run) {
    const int rows = 12, columns = 10;
    LabeledMatrix use(rows, columns);
    for (int r = 1; r <= rows; ++r) {
      use.setRowLabel(r, "r" + std::to_string(r));
      for (int c = 1; c <= columns; ++c) use.at(r, c) = std::round(value(random) * 100) / 100;
    }
    std::vector<int> rowOrder(rows);
    for (int r = 0; r < rows; ++r) rowOrder[size_t(r)] = r + 1;
    std::shuffle(rowOrder.begin(), rowOrder.end(), random);
    BalanceRequest q;
    // At the widest, industries end at column 5 and final demands at column 8, so the total demand
    // column 10 stays outside both blocks.
    q.s1 = 1 + static_cast<int>(random() % 2);
    q.s2 = q.s1 + 1 + static_cast<int>(random() % 3);
    q.f1 = q.s2 + 1;
    q.f2 = q.f1 + static_cast<int>(random() % 3);
    // Never fewer commodities than industries, which the run would refuse. At most 6 commodities
    // and 3 factors use 9 of the 12 shuffled rows, so the last one is free for gross output.
    const int nc = q.industries() + static_cast<int>(random() % 3);
    q.commodities.assign(rowOrder.begin(), rowOrder.begin() + nc);
    q.factors.assign(rowOrder.begin() + nc, rowOrder.begin() + nc + 1 + int(random() % 3));
    std::sort(q.commodities.begin(), q.commodities.end());
    std::sort(q.factors.begin(), q.factors.end());
    q.totalsOnFile = random() % 2 == 1;
    q.grossOutputRow = rowOrder.back();
    q.totalDemandColumn = columns;
    q.preserveDetails = random() % 2 == 1;
    // One extra row and column hold the totals. The last commodity may lack a make column, but
    // there are never more columns than commodities, which would be refused.
    LabeledMatrix make(q.industries() + 1, nc - static_cast<int>(random() % 2) + 1);
    for (int r = 1; r <= make.rows(); ++r) {
      for (int c = 1; c <= make.columns(); ++c) make.at(r, c) = value(random);
    }
    const bool withMake = random() % 2 == 1;
    const LabeledMatrix z = Balance(use, q, withMake ? &make : nullptr);
    const int n = z.rows();
    ASSERT_GT(n, 2);
    for (int k = 1; k < n; ++k) {
      double row = 0, column = 0, size = 0;
      for (int l = 1; l < n; ++l) {
        row += z.at(k, l);
        column += z.at(l, k);
        size += std::abs(z.at(k, l)) + std::abs(z.at(l, k));
      }
      // Rounding errors grow with the figures added, so the tolerance does too: a size of 2000
      // allows 2e-9. The floor of 1 keeps it above zero for an empty account.
      const double tolerance = 1e-12 * std::max(1.0, size);
      EXPECT_NEAR(row, z.at(k, n), tolerance) << "run " << run << " account " << k;
      EXPECT_NEAR(column, z.at(n, k), tolerance) << "run " << run << " account " << k;
      EXPECT_NEAR(z.at(k, n), z.at(n, k), tolerance) << "run " << run << " account " << k;
      // A residual, when kept, is the last account before TOTAL.
      const bool residualShown = z.rowLabel(n - 1) == FixedLabel("Residual");
      // In this layout each total is the larger of the row and column sums, so the residual can
      // only add. Totals on file may lie below a sum and make it negative, as the -10 in
      // ResidualsThatOnlyCancelOutAreKept.
      if (!q.totalsOnFile && !withMake && !q.preserveDetails && nc == q.industries() &&
          residualShown) {
        EXPECT_GE(z.at(n - 1, k), 0) << "run " << run << " account " << k;
        EXPECT_GE(z.at(k, n - 1), 0) << "run " << run << " account " << k;
      }
    }
  }
}

}  // namespace
}  // namespace corvane
