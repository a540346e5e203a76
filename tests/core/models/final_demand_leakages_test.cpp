/*
 * Runs the final demand leakages model on small tables and checks both the matrix it writes and
 * the messages it shows. A leakage is a final demand column, such as imports, whose negative
 * entries are spread over the uses of the same commodity and collected in a new row above the
 * value added. The run tests go through one fixture, which writes into a temporary folder and
 * reads the result back. Hand-computed cells fix the shares, and a seeded table of 50 sectors
 * checks that row and column totals survive. The last two tests call the request checks and the
 * reading of recorded revenues directly, without a run.
 */
#include "core/models/final_demand_leakages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/import_table.h"
#include "tests/support/synthetic_table.h"
#include "tests/support/test_context.h"
#include "tests/support/test_random.h"
#include "tests/support/written_matrix.h"

namespace corvane {
namespace {

using testing::ImportBlocks;
using testing::ImportLocations;
using testing::ImportTable;
using testing::TempFolder;
using testing::TestContext;

constexpr const char* kTitle = "Competitive Leakages";
constexpr const char* kInputTitle = "Competitive Leakages - Input Error";

// Column numbers of the hand table, counted from 1. The two totals lie between the blocks, so sums
// over uses must skip columns 3 and 8 or they count entries twice. Column 9, the output, has no
// constant and is written as a number.
constexpr int kFarms = 1, kShops = 2, kTotInt = 3, kHouse = 4, kStocks = 5, kExports = 6,
              kImports = 7, kTotFD = 8;

// Each test gets a new folder and context, so a file found there can only come from that test.
// Members are destroyed in reverse order, so the context goes before the folder that its output
// options name.
class FinalDemandLeakagesTest : public ::testing::Test {
 protected:
  FinalDemandLeakagesTest() {
    t.state.errorTitle = kTitle;
    t.state.outputOptions = {false, true, false, false, folder.File("NONCOMP.txt")};
  }

  // Takes the blocks from the shared hand selection and varies only the table, the locations and
  // the two revenues. It returns just success or failure; a test that needs the failure's message
  // has to call the model itself.
  bool Run(const LabeledMatrix& table, const LeakageLocations& at, double duty = 0,
           double importTax = 0) {
    return RunFinalDemandLeakages(t.context, table,
                                  LeakageRequest::From(ImportBlocks(), at, duty, importTax))
        .ok();
  }

  bool Written() const { return std::filesystem::exists(folder.File("NONCOMP.txt")); }

  // The caller must give the size it expects: the rows of the input plus one for each leakage that
  // was spread.
  LabeledMatrix ReadBack(int rows, int columns) {
    return testing::ReadWrittenMatrix(folder.File("NONCOMP.txt"), rows, columns);
  }

  TempFolder folder;
  TestContext t;
};

TEST_F(FinalDemandLeakagesTest, EachLeakageGetsARowAboveTheValueAddedRows) {
  const LabeledMatrix table = ImportTable();
  ASSERT_TRUE(Run(table, ImportLocations()));
  const LabeledMatrix y = ReadBack(9, 9);
  std::vector<std::string> labels;
  for (int r = 1; r <= 9; ++r) labels.push_back(y.rowLabel(r));
  EXPECT_EQ(labels,
            (std::vector<std::string>{"Goods           ", "Services        ", "Gold            ",
                                      "TotInter        ", "Stocks          ", "Imports         ",
                                      "Wages           ", "Taxes           ", "Total           "}));
  // The seven input rows become nine. The two leakage rows take places 5 and 6, which pushes
  // Wages, Taxes and Total from 5, 6 and 7 to 7, 8 and 9.
  const int stocksRow = 5, importsRow = 6;
  struct Cell {
    int row, column;
    double value;
  };
  // The Goods figures come from uses of 10, 20 and 50 at home and 30 exported, with -10 in Stocks
  // and -40 in Imports. Farms therefore loses 10 * 10/110 to Stocks and 10 * 40/80 to Imports.
  // Exports lose only the Stocks share, because imports are spread over domestic absorption alone.
  // In Services 20 of imports fall on an absorption of 60, a third of each use, which gives the
  // 5/3 and 40/3 below.
  const Cell cells[] = {
      // Goods: total use 110, absorption 80; Stocks take 10/110 of every use,
      // imports 40/80 of every use but exports.
      {1, kFarms, 10 - 10.0 / 11 - 5},
      {1, kExports, 30 - 30.0 / 11},
      {1, kImports, 0},
      {stocksRow, kExports, 30.0 / 11},
      {importsRow, kExports, 0},
      {importsRow, kFarms, 5 + 5.0 / 3},
      {importsRow, kHouse, 25 + 40.0 / 3},
      // A leakage column's own entry is minus what its row spreads.
      {stocksRow, kStocks, -10},
      {importsRow, kImports, -60},
      // Gold is only imported: nothing to spread it over, so it goes nowhere.
      {3, kImports, 0},
      {3, kFarms, 0},
      // The totals between the blocks and the total final demand are redone.
      {1, kTotInt, 15 - 30.0 / 11},
      {importsRow, kTotInt, 5 + 5.0 / 3 + 15},
      {4, kHouse, 50 - 50.0 / 11 - 25 + 40 - 40.0 / 3},
      {1, kTotFD, 50 - 50.0 / 11 - 25 + 30 - 30.0 / 11},
      {importsRow, kTotFD, -60 + 25 + 40.0 / 3},
      // Rows below the value added move down unchanged.
      {7, kFarms, 30},
      {9, kTotFD, 55},
  };
  for (const Cell& cell : cells) {
    EXPECT_NEAR(y.at(cell.row, cell.column), cell.value, 1e-9)
        << "row " << cell.row << ", column " << cell.column;
  }
  // Every commodity keeps its total over the industries and final demands.
  for (int r = 1; r <= 2; ++r) {
    // For Goods the sum is 60 before and after: 110 - 10 - 40 is what the uses keep, and both
    // leakage entries become 0. Gold is left out, since an import without any use to absorb it
    // disappears and its row cannot keep its total.
    double total = 0;
    for (const int c : {kFarms, kShops, kHouse, kStocks, kExports, kImports}) total += y.at(r, c);
    EXPECT_NEAR(total, table.at(r, 9), 1e-9) << "row " << r;
  }
  EXPECT_EQ(t.messages.shown.size(), 1u);
  // With a start position of 0, rfind can match only at the very beginning, so this tests the
  // prefix and leaves the rest of the message free.
  EXPECT_EQ(t.messages.shown[0].text.rfind("Corvane has arrived at a solution.", 0), 0u);
  // The run works on its own copy: the table is as it was read.
  EXPECT_EQ(table.at(1, kImports), -40);
}

// The test generator's table of 50 sectors (5 regions of 10; households,
// exports and investment as final demands) with two leakage columns added:
// stocks that go up for some commodities and down for others, and imports
// of up to a third of each commodity's use.
constexpr int kSeededSectors = 50;
// The leakage columns follow the three final demands of the base table, at 54 and 55, with no
// total or output column among them. Sums over all columns therefore count each flow once.
constexpr int kSeededStocks = kSeededSectors + 4, kSeededImports = kSeededSectors + 5;

// The base table takes the same seed as the draws made here, so one seed fixes the whole table.
// Stocks are drawn before imports in every row; changing that order would change the table that a
// given seed produces.
LabeledMatrix SeededLeakageTable(testing::TestRandom& random) {
  const int n = kSeededSectors;
  const LabeledMatrix base = testing::SyntheticTable({5, 10, random.seed()});
  LabeledMatrix table(n + 2, kSeededImports);
  for (int r = 1; r <= n + 2; ++r) {
    table.setRowLabel(r, base.rowLabel(r));
    for (int c = 1; c <= n + 3; ++c) table.at(r, c) = base.at(r, c);
  }
  for (int c = 1; c <= n + 3; ++c) table.setColumnLabel(c, base.columnLabel(c));
  table.setColumnLabel(kSeededStocks, "Stocks");
  table.setColumnLabel(kSeededImports, "Imports");
  std::uniform_real_distribution<double> draw(0, 1);
  for (int r = 1; r <= n; ++r) {
    double use = 0;
    for (int c = 1; c <= n + 3; ++c) use += base.at(r, c);
    // The factor lies between -0.05 and 0.05, so a commodity used for 1000 in all gets a stock
    // change of at most 50 either way. Both signs occur, while the imports below are never
    // positive.
    table.at(r, kSeededStocks) = (draw(random) - 0.5) * 0.1 * use;
    table.at(r, kSeededImports) = -draw(random) * use / 3;
  }
  return table;
}

// Spreading only moves amounts. What a commodity loses in a column turns up in a leakage row of
// that column, so column totals hold. Each leakage row offsets what it collects with a negative
// entry in its own column, so it adds up to 0.
TEST_F(FinalDemandLeakagesTest, RowsAndColumnsKeepTheirTotalsOnASeededTable) {
  const int n = kSeededSectors;
  testing::TestRandom random;
  const LabeledMatrix table = SeededLeakageTable(random);
  AccountSelection blocks;
  blocks.SetBlock(kLeakageCommodityList, 1, n);
  blocks.SetBlock(kLeakageIndustryList, 1, n);
  blocks.SetBlock(kLeakageValueAddedList, n + 1, n + 2);
  blocks.SetBlock(kLeakageFinalDemandList, n + 1, kSeededImports);
  LeakageLocations at;
  at.imports = kSeededImports;
  at.exports = n + 2;
  at.taxRow = n + 1;
  ASSERT_TRUE(RunFinalDemandLeakages(t.context, table, LeakageRequest::From(blocks, at, 0, 0)).ok())
      << ::testing::PrintToString(t.messages.Texts());
  // Rows n+1 and n+2 are the Stocks and Imports leakages, the value added
  // follows them.
  const LabeledMatrix y = ReadBack(n + 4, kSeededImports);
  // The tolerance is relative for large totals and absolute for small ones: 5e-6 on a total of
  // 5000, but 1e-9 on the leakage rows, whose expected total is 0 and would make a purely relative
  // tolerance useless.
  const auto near = [](double value, double expected) {
    return std::abs(value - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
  };
  for (int r = 1; r <= n + 2; ++r) {
    double before = 0, after = 0;
    for (int c = 1; c <= kSeededImports; ++c) {
      // Past row n the same number means different accounts: value added in the table, leakages in
      // the result. Reading the table there would compare a leakage row with wages or the like.
      before += r <= n ? table.at(r, c) : 0;  // a leakage row starts empty
      after += y.at(r, c);
    }
    EXPECT_PRED2(near, after, before) << "row " << r << " (" << y.rowLabel(r) << ")";
  }
  for (int c = 1; c <= kSeededImports; ++c) {
    double before = 0, after = 0;
    for (int r = 1; r <= n + 2; ++r) before += table.at(r, c);
    // The result has two rows more than the table, and both must be summed. Without them a column
    // would fall short by just what was spread out of it.
    for (int r = 1; r <= n + 4; ++r) after += y.at(r, c);
    EXPECT_PRED2(near, after, before) << "column " << c << " (" << y.columnLabel(c) << ")";
  }
  // Nothing negative is left for a commodity.
  for (int r = 1; r <= n; ++r) {
    for (const int c : {kSeededStocks, kSeededImports}) {
      EXPECT_GE(y.at(r, c), -1e-9 * std::abs(table.at(r, c))) << "row " << r << ", column " << c;
    }
  }
}

// The argument makes the hand table's output column disagree with its row sums, so the run cannot
// take the total final demand column for a sum of its parts and must leave it alone.
TEST_F(FinalDemandLeakagesTest, TheTotalFinalDemandIsRedoneOnlyWhenTheOutputColumnAgrees) {
  ASSERT_TRUE(Run(ImportTable(61.5), ImportLocations()));
  const LabeledMatrix y = ReadBack(9, 9);
  // This is the table's own total, 50 - 10 + 30 - 40. When it is redone, as in the first test, the
  // cell becomes 55 - 80/11, about 47.7. The Imports row below likewise stays at 0 instead of
  // about -21.7.
  EXPECT_EQ(y.at(1, kTotFD), 30);
  EXPECT_NEAR(y.at(6, kTotFD), 0, 1e-12);
}

TEST_F(FinalDemandLeakagesTest, OneImportsLeakageAddsOneRow) {
  // Without the Stocks leakage and the output column.
  LabeledMatrix table(7, 8);
  const LabeledMatrix full = ImportTable();
  for (int r = 1; r <= 7; ++r) {
    table.setRowLabel(r, full.rowLabel(r));
    for (int c = 1; c <= 8; ++c) table.at(r, c) = full.at(r, c);
  }
  for (int c = 1; c <= 8; ++c) table.setColumnLabel(c, full.columnLabel(c));
  // Goods holds the one entry of the Stocks column, so clearing it leaves a column of zeros, which
  // must not get a row of its own. The imports shares do not change, as 40/80 never depended on
  // stocks.
  table.at(1, kStocks) = 0;
  ASSERT_TRUE(Run(table, ImportLocations()));
  const LabeledMatrix y = ReadBack(8, 8);
  EXPECT_EQ(y.rowLabel(5), "Imports         ");
  EXPECT_EQ(y.rowLabel(6), "Wages           ");
  double spread = 0;
  for (const int c : {kFarms, kShops, kHouse, kStocks, kExports}) spread += y.at(5, c);
  EXPECT_NEAR(y.at(5, kImports), -spread, 1e-9);
  EXPECT_NEAR(y.at(5, kImports), -60, 1e-9);
  EXPECT_NEAR(y.at(5, kShops), 10 + 5, 1e-9);
  // No column after the total final demand: it is redone for every row.
  EXPECT_NEAR(y.at(5, kTotFD), -60 + 25 + 40.0 / 3, 1e-9);
}

// The row total shows the round trip: Gold starts with 20 - 5 = 15 and ends with 10 + 4 + 1 = 15.
// Spreading -5 instead of -10 would leave the household use at 15.
TEST_F(FinalDemandLeakagesTest, RevenuesInACommodityRowAreTakenOutAndPutBack) {
  // Gold is the tax row here: its imports entry holds the duties, which
  // the run takes out before spreading and puts back in the duties column.
  LabeledMatrix table = ImportTable();
  table.at(3, kHouse) = 20;  // Gold has a use now
  table.at(3, kImports) = -5;
  LeakageLocations at = ImportLocations();
  at.taxRow = 3;
  at.duties = kStocks;
  ASSERT_TRUE(Run(table, at, 4, 1));
  const LabeledMatrix y = ReadBack(9, 9);
  EXPECT_EQ(y.at(3, kStocks), 4);   // the duty revenue
  EXPECT_EQ(y.at(3, kImports), 1);  // the rest: the import tax
  // -5 - (4 + 1) = -10 of Gold was spread over its one use.
  EXPECT_NEAR(y.at(3, kHouse), 10, 1e-9);
}

// Every refusal must show exactly one message, return the same text as its failure and leave no
// file behind.
TEST_F(FinalDemandLeakagesTest, RefusesAndWritesNothing) {
  LabeledMatrix noLeakage = ImportTable();
  // Only the commodity rows are cleared. That is enough for the refusal, so entries in the other
  // rows of these columns do not count as leakages.
  for (int r = 1; r <= 3; ++r) {
    for (const int c : {kStocks, kImports}) noLeakage.at(r, c) = 0;
  }
  LabeledMatrix noValueAdded = ImportTable();
  for (int c = 1; c <= 9; ++c) noValueAdded.at(5, c) = noValueAdded.at(6, c) = 0;
  LabeledMatrix recorded = ImportTable();
  // The revenue given for this case is 5 of duty and no import tax, less than the 20 on record, so
  // the two cannot be reconciled.
  recorded.at(2, kImports) = 20;  // Services, the tax row, records 20 of duty
  LeakageLocations taxInServices = ImportLocations();
  taxInServices.taxRow = 2;
  struct Case {
    const char* what;
    LabeledMatrix table;
    LeakageLocations at;
    double duty;
    std::string message;
    std::string title;
    MessageIcon icon;
  };
  const Case cases[] = {
      {"no leakage", noLeakage, ImportLocations(), 0, "There are no final demand leakages.", kTitle,
       MessageIcon::Warning},
      {"no value added", noValueAdded, ImportLocations(), 0, "There is no value added.",
       "Corvane - Data Error", MessageIcon::Error},
      {"less revenue than recorded", recorded, taxInServices, 5,
       "Import tax and duty revenue seems inconsistent with final demand data in the "
       "Services        row.",
       kTitle, MessageIcon::Warning},
  };
  for (const Case& c : cases) {
    TestContext context;
    context.state.errorTitle = kTitle;
    // The fresh context keeps the message count per case, but it writes to the fixture's path.
    // Otherwise Written() would look at a file that the run could never have made.
    context.state.outputOptions = t.state.outputOptions;
    const RunResult<SavedMatrix> spread = RunFinalDemandLeakages(
        context.context, c.table, LeakageRequest::From(ImportBlocks(), c.at, c.duty, 0));
    ASSERT_FALSE(spread.ok()) << c.what;
    ASSERT_EQ(context.messages.shown.size(), 1u) << c.what;
    EXPECT_EQ(spread.failure().message, c.message);
    EXPECT_EQ(context.messages.shown[0].text, c.message);
    EXPECT_EQ(context.messages.shown[0].title, c.title);
    EXPECT_EQ(context.messages.shown[0].icon, c.icon);
    EXPECT_FALSE(Written()) << c.what;
  }
}

// Each case spoils one valid request, and some spoil two things at once to fix the order of the
// checks. The focus tells the dialog which control to go to: a drop-down when its flag is true,
// otherwise a selection list, with -1 when no list is singled out.
TEST(LeakageRequest, RefusesInOrderAndNamesTheControlToFocus) {
  using Change = std::function<void(AccountSelection&, LeakageLocations&)>;
  struct Case {
    Change change;
    std::string message;
    LeakageFocus focus;
  };
  const auto block = [](int list, int first, int last) {
    // The values must be captured by copy, because the returned function is called long after this
    // call's parameters are gone.
    return [=](AccountSelection& s, LeakageLocations&) {
      s.SetBlock(list, static_cast<int16_t>(first), static_cast<int16_t>(last));
    };
  };
  // Several cases depend on the hand table's layout. Commodities 1 to 5 run into the Wages row,
  // final demands 2 to 7 run into the Shops column, and columns 3, 8 and 9 are totals or output,
  // outside the final demand block of 4 to 7.
  const Case cases[] = {
      {block(kLeakageCommodityList, 2, 2), "A one commodity model is not accepted.", {false, -1}},
      {block(kLeakageIndustryList, 0, 0), "Select industry columns", {false, 1}},
      {block(kLeakageValueAddedList, 0, 0), "Select value added rows", {false, 2}},
      {block(kLeakageFinalDemandList, 7, 4), "Select final demand columns", {false, 3}},
      {block(kLeakageCommodityList, 1, 5),
       "Overlapping, inconsistent selection of commodities and primary input rows.",
       {false, 0}},
      {block(kLeakageFinalDemandList, 2, 7),
       "Overlapping, inconsistent selection of industries and final demand columns.",
       {false, 1}},
      {[](AccountSelection&, LeakageLocations& at) { at.imports = 0; },
       "Select the imports column.",
       {true, kImportsDropDown}},
      {[](AccountSelection&, LeakageLocations& at) { at.exports = 0; },
       "Select the exports column.",
       {true, kExportsDropDown}},
      {[](AccountSelection&, LeakageLocations& at) { at.taxRow = 0; },
       "Select the row where total import duty is recorded.",
       {true, kTaxRowDropDown}},
      // Exports are checked before imports.
      {[](AccountSelection&, LeakageLocations& at) { at.exports = 3, at.imports = 2; },
       "The exports column cannot be outside the final demand wing.",
       {true, kExportsDropDown}},
      {[](AccountSelection&, LeakageLocations& at) { at.reExports = 9; },
       "The re-exports column cannot be outside the final demand wing.",
       {true, kReExportsDropDown}},
      {[](AccountSelection&, LeakageLocations& at) { at.imports = 3; },
       "The imports column cannot be outside the final demand wing.",
       {true, kImportsDropDown}},
      {[](AccountSelection&, LeakageLocations& at) { at.duties = 1, at.importTax = 8; },
       "The import duty column cannot be outside the final demand wing.",
       {true, kDutiesDropDown}},
      {[](AccountSelection&, LeakageLocations& at) { at.importTax = 8; },
       "The import tax column cannot be outside the final demand wing.",
       {true, kImportTaxDropDown}},
      {[](AccountSelection&, LeakageLocations& at) { at.imports = 6; },
       "The imports column cannot also be the exports column.",
       {true, kExportsDropDown}},
      {[](AccountSelection&, LeakageLocations& at) { at.taxRow = 4; },
       "The indirect tax row must be a commodity input or a factor input row.",
       {true, kTaxRowDropDown}},
  };
  for (const Case& c : cases) {
    TestContext t;
    t.state.errorTitle = kTitle;
    AccountSelection selection = ImportBlocks();
    LeakageLocations at = ImportLocations();
    c.change(selection, at);
    const std::optional<LeakageFocus> focus =
        CheckLeakageRequest(LeakageRequest::From(selection, at, 0, 0), t.context);
    ASSERT_TRUE(focus.has_value()) << c.message;
    EXPECT_EQ(focus->dropDown, c.focus.dropDown) << c.message;
    EXPECT_EQ(focus->index, c.focus.index) << c.message;
    ASSERT_EQ(t.messages.shown.size(), 1u) << c.message;
    EXPECT_EQ(t.messages.shown[0].text, c.message);
    EXPECT_EQ(t.messages.shown[0].title, kInputTitle);
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
  }
  TestContext t;
  // The unchanged request must pass without a message. This shows that the refusals above come
  // from the changes and not from the starting selection.
  EXPECT_FALSE(
      CheckLeakageRequest(LeakageRequest::From(ImportBlocks(), ImportLocations(), 0, 0), t.context)
          .has_value());
  EXPECT_TRUE(t.messages.shown.empty());
}

// Without a run, this fixes how recorded duty and import tax are found in the tax row. A positive
// imports entry is taken as the duty before the duties column is looked at.
TEST(RevenuesOnFile, TakesOnlyPositiveEntriesAndPrefersTheImportsColumn) {
  LabeledMatrix table(3, 4);
  // Row 2 is the tax row: columns 1 imports, 2 duties, 3 import tax.
  struct Case {
    double imports, duties, importTax;
    std::optional<double> duty, tax;
  };
  // In the second case both 5 and 7 could be the duty, and 5 from the imports column wins. Zero
  // and negative entries give no value at all, which is different from a revenue of 0.
  const Case cases[] = {
      {0, 7, 3, 7, 3},
      {5, 7, 3, 5, 3},
      {-5, -7, -3, std::nullopt, std::nullopt},
      {5, 0, 0, 5, std::nullopt},
  };
  LeakageLocations at;
  at.imports = 1;
  at.duties = 2;
  at.importTax = 3;
  at.taxRow = 2;
  for (const Case& c : cases) {
    table.at(2, 1) = c.imports;
    table.at(2, 2) = c.duties;
    table.at(2, 3) = c.importTax;
    const RecordedRevenues revenues = RevenuesOnFile(table, at);
    EXPECT_EQ(revenues.duty, c.duty) << c.imports << " " << c.duties;
    EXPECT_EQ(revenues.importTax, c.tax) << c.importTax;
  }
  // Unset columns and an unset row read nothing, not the scratch cells.
  table.at(2, 0) = 9;
  table.at(0, 1) = 9;
  // Index 0 stands for "not set", yet row 0 and column 0 exist in the matrix. The 9s planted there
  // would come back as a duty if the index were used without a test.
  EXPECT_FALSE(RevenuesOnFile(table, {0, 0, 0, 1, 0, 2}).duty.has_value());
  EXPECT_FALSE(RevenuesOnFile(table, {1, 2, 3, 1, 0, 0}).duty.has_value());
}

}  // namespace
}  // namespace corvane
