/*
 * Solves the input-output price model for a small table of two sectors, Farms and Mills, and
 * compares prices, deflators, messages and captions with values worked out by hand. The fixture
 * holds the table in memory, a test changes a few cells or state flags, and RunPriceModel files
 * its reports in a temporary folder. Numbers are read back from the print report, so solving,
 * averaging and number output are tested in one pass. State flows both ways: a run reads
 * leakagesOn and can also switch it off. The IOPricesChecks tests need no table, since
 * CheckIOPrices judges a selection and the state flags.
 */
#include "core/models/io_prices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>

#include "core/matrix_files/matrix_reader.h"
#include "core/values/label_text.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/price_table.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::PriceTable;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::TestContext;

constexpr int kPrices = 5;       // the price column of the table
// A row number, whereas kPrices is a column number. The two are equal through the layout of the
// table and must not stand in for each other.
constexpr int kImportPrice = 5;  // its deflator row

// The f fields count columns and the e fields count rows, so 3 to 4 in both is no overlap. A d of
// 0 means that no deflator row was selected.
IOPricesRequest PriceRequest(bool allPrices = false, int d = 0) {
  IOPricesRequest q;
  q.s1 = 1, q.s2 = 2, q.f1 = 3, q.f2 = 4, q.e1 = 3, q.e2 = 4;
  q.p = kPrices;
  q.d = d;
  q.allPrices = allPrices;
  return q;
}

// The numbers of the lines of a print report's table, found from `from` on.
std::vector<double> PrintColumn(const std::string& report, const std::string& from) {
  // Each label is searched for from the end of the one before, so the three lines must come in
  // this order. A label that is not found ends the list early, and ExpectValues then fails on the
  // length.
  std::vector<double> values;
  size_t at = report.find(from);
  if (at == std::string::npos) return values;
  for (const char* label : {"Farms", "Mills", "AVERAGE"}) {
    const std::string start = "\"" + FixedLabel(label) + "\",";
    at = report.find(start, at);
    if (at == std::string::npos) return values;
    at += start.size();
    // strtod skips the blank before the number and stops at the one after it: from " 1.14 ," it
    // takes 1.14.
    values.push_back(std::strtod(report.c_str() + at, nullptr));
  }
  return values;
}

class IOPricesTest : public ::testing::Test {
 protected:
  IOPricesTest() {
    t.context.clock = &clock;
    t.state.errorTitle = "Price Model Error";
    // With these flags a run files two reports, and their endings replace the one given here:
    // PRICES.OUT becomes PRICES.txt and PRICES.prn.
    t.state.outputOptions = {false, true, true, false, folder.File("PRICES.OUT")};
    // The name is expected in the report after "Input file(s):". The numbers come from the table
    // handed to the run in memory.
    t.state.inputFileLists[0].names[0] = "TABLE.TXT";
    t.state.inputFileLists[0].last = 0;
  }

  // Passes the fixture's table as it stands at the call, so a test must change its cells first. A
  // second run in the same test files under the same names.
  RunResult<FiledReports> Run(const IOPricesRequest& request) {
    return RunPriceModel(t.context, table, request);
  }
  std::string TextReport() const { return ReadFileBytes(folder.File("PRICES.txt")); }
  std::string PrintReport() const { return ReadFileBytes(folder.File("PRICES.prn")); }
  std::vector<double> Prices() const {
    return PrintColumn(PrintReport(), "\"GROSS OUTPUT PRICES:\"");
  }
  // The deflator table has the same three line labels as the price table. The heading is what
  // makes the search start at the right one.
  std::vector<double> Deflators() const {
    return PrintColumn(PrintReport(), "\"VALUE ADDED DEFLATORS:\"");
  }

  // Members are destroyed in reverse order, so t, whose context points to the clock, goes before
  // the clock, and the folder that holds the reports goes last.
  TempFolder folder;
  testing::FixedClock clock;
  TestContext t;
  LabeledMatrix table = PriceTable();
};

// The length is checked first because the loop indexes found by the size of expected. The
// tolerance leaves room for decimal output: a value near 1 written with 15 significant digits is
// off by up to 5e-15.
void ExpectValues(const std::vector<double>& found, const std::vector<double>& expected) {
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(found[i], expected[i], 1e-14) << "line " << i + 1;
  }
}

// With both factor prices at 1, the coefficients of each column add up to 1, so prices of 1 solve
// the model: Farms .1 + .3 + .6, Mills .2 + .4 + .4.
TEST_F(IOPricesTest, PrimaryPricesOfOneGiveProductPricesOfOne) {
  ASSERT_TRUE(Run(PriceRequest()).ok());
  const std::string text = TextReport();
  EXPECT_TRUE(
      text.starts_with("Input-output price model without final demand leakages\r\n"
                       "GROSS OUTPUT PRICES:\r\n"
                       "                                  Prices\r\n"
                       " 1 Farms                           1.0\r\n"
                       " 2 Mills                           1.0\r\n"
                       " 3 AVERAGE                         1.0\r\n"
                       "\r\n"
                       "\r\n"
                       "Input file(s): TABLE.TXT\r\n"))
      << text;
  ExpectValues(Prices(), {1, 1, 1});
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text,
            "Corvane has arrived at a solution.\rThe solution is filed in:\r" +
                folder.File("PRICES.txt") + "\r" + folder.File("PRICES.prn"));
  EXPECT_EQ(t.messages.shown[0].title, "IO Price Model - Solution");
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Information);
  // The whole list is compared, so an added, dropped or reordered step fails here. The last entry
  // puts the program's own caption back.
  EXPECT_EQ(t.progress.captions,
            (std::vector<std::string>{"Searching Value Added ...", "Computing coefficients ...",
                                      "Forming the price model matrix ...",
                                      "LU decomposition of the price model matrix ...",
                                      "Solving for product prices ...", "Writing results ...",
                                      "Writing results ...", "Corvane"}));
}

TEST_F(IOPricesTest, AWageRiseRaisesEachPriceByItsDirectAndIndirectWageCost) {
  table.at(3, kPrices) = 1.1;
  ASSERT_TRUE(Run(PriceRequest()).ok());
  // q = A'q + [.4 x 1.1 + .2, .2 x 1.1 + .2] with I - A' = [[.9, -.3], [-.2, .6]].
  const double q1 = .51 / .48, q2 = .506 / .48;
  // The right-hand side is [.64, .42] and the determinant .48, so q1 = (.6 x .64 + .3 x .42) / .48
  // and q2 = (.2 x .64 + .9 x .42) / .48. Both sectors have costs of 100, hence the plain mean.
  ExpectValues(Prices(), {q1, q2, (q1 + q2) / 2});
  EXPECT_NE(TextReport().find(" 1 Farms                           1.0625\r\n"), std::string::npos)
      << TextReport();
}

// Check with both prices at 1.1: Farms pay .3 x 1.1 + .3 x 1.1 for inputs and .4 x 1.1 for wages,
// which is 1.1 again. The 10 percent rise in wages passes through in full because no other primary
// price holds it back.
TEST_F(IOPricesTest, AnUnpricedValueAddedRowIsBoughtAtTheSectorsOwnPrice) {
  table.at(3, kPrices) = 1.1;
  table.at(4, kPrices) = 0;  // profits have no price
  ASSERT_TRUE(Run(PriceRequest()).ok());
  // Profits join the diagonal: A = [[.3, .2], [.3, .6]], and only wages cost.
  ExpectValues(Prices(), {1.1, 1.1, 1.1});
}

// The column total is 0, so there is nothing to divide its cells by, and the sector must come out
// at 0 and not as NaN. Its weight is 0 as well, which leaves the average equal to the price of
// Farms. The text report shows a zero price as a blank.
TEST_F(IOPricesTest, AnAllZeroSectorColumnHasAPriceOfZero) {
  for (int r = 1; r <= 4; ++r) table.at(r, 2) = 0;
  ASSERT_TRUE(Run(PriceRequest()).ok());
  // Farms pay .3 of their costs to Mills at price 0: q1 = .6 / .9.
  ExpectValues(Prices(), {.6 / .9, 0, .6 / .9});
  EXPECT_NE(TextReport().find(" 2 Mills           \r\n"), std::string::npos) << TextReport();
}

TEST_F(IOPricesTest, WeightsThatAddUpToZeroAverageThePricesAlike) {
  // Mills' costs add up to -100: flows [-50, -30], wages 20, profits -40.
  table.at(1, 2) = -50, table.at(2, 2) = -30, table.at(3, 2) = 20, table.at(4, 2) = -40;
  table.at(3, kPrices) = 1.1;
  ASSERT_TRUE(Run(PriceRequest()).ok());
  // Divided by -100, Mills' coefficients are .5, .3, -.2 and .4. The determinant is .9 x .7 - .3 x
  // .5 = .48, and the primary costs are .64 and -.2 x 1.1 + .4 = .18. The weights 100 and -100
  // cancel, so a weighted mean would divide by 0.
  const double q1 = .502 / .48, q2 = .482 / .48;
  ExpectValues(Prices(), {q1, q2, (q1 + q2) / 2});
}

TEST_F(IOPricesTest, PricedLeakagesCountAsPrimaryInputsAndInTheWeights) {
  t.state.leakagesOn = true;
  table.at(2, 4) = -10;  // Mills' competing imports, priced 2 in row 5
  ASSERT_TRUE(Run(PriceRequest(false, kImportPrice)).ok());
  // The negative entry gives the run a leakage to work with, so the flag stays on. Compare the
  // test below in which it is switched off.
  EXPECT_TRUE(t.state.leakagesOn);
  EXPECT_TRUE(TextReport().starts_with("Input-output price model with final demand leakages\r\n"));
  // Mills' costs are 110: q2 = (20 q1 + 40 q2 + 20 + 20 + 10 x 2) / 110.
  const double q1 = 20. / 19, q2 = 22. / 19;
  ExpectValues(Prices(), {q1, q2, (100 * q1 + 110 * q2) / 210});
}

// The same economy is solved twice, first with the imports as a leakage and then as a value added
// row, and the two price lists must agree. No hand-computed price is needed.
TEST_F(IOPricesTest, ALeakageWithoutADeflatorRowIsAnUnpricedInput) {
  t.state.leakagesOn = true;
  table.at(2, 4) = -10;
  table.at(3, kPrices) = 1.1;
  ASSERT_TRUE(Run(PriceRequest()).ok());
  const std::vector<double> leakage = Prices();

  // The same imports as a value added row without a price.
  LabeledMatrix asValueAdded(6, 5);
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 5; ++c) asValueAdded.at(r, c) = table.at(r, c);
    asValueAdded.setColumnLabel(r, table.columnLabel(r));
  }
  asValueAdded.setColumnLabel(5, table.columnLabel(5));
  // The imports move from final demand to row 5 with their sign turned. Left in both places they
  // would be stated twice.
  asValueAdded.at(2, 4) = 0;
  asValueAdded.at(5, 2) = 10;
  // The second run must treat the imports purely as value added, so leakages go off and the value
  // added block is widened to take in row 5.
  t.state.leakagesOn = false;
  IOPricesRequest q = PriceRequest();
  q.e2 = 5;
  ASSERT_TRUE(RunPriceModel(t.context, asValueAdded, q).ok());
  ExpectValues(Prices(), leakage);
}

TEST_F(IOPricesTest, LeakagesOnWithoutNegativeFinalDemandsRunWithout) {
  t.state.leakagesOn = true;
  ASSERT_TRUE(Run(PriceRequest(false, kImportPrice)).ok());
  EXPECT_FALSE(t.state.leakagesOn);
  EXPECT_TRUE(TextReport().starts_with("Input-output price model without final demand leakages"));
}

// With M the largest double, the prices are about .3 M / .48 = .625 M and .26 M / .48 = .54 M,
// both finite. Weighted by 100 each and added, they overflow, so the AVERAGE line is the first bad
// one.
TEST_F(IOPricesTest, ResultsThatAreNotFiniteAreNeverFiled) {
  // A report from before the run shows that a refused result leaves an existing file as it was,
  // besides creating no new one.
  testing::WriteFileBytes(folder.File("PRICES.txt"), "old text");
  // The prices themselves are finite, but their weighted sum is not.
  table.at(3, kPrices) = std::numeric_limits<double>::max();
  const RunResult<FiledReports> priced = Run(PriceRequest());
  ASSERT_FALSE(priced.ok());
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(priced.failure().message, t.messages.shown[0].text);
  EXPECT_EQ(t.messages.shown[0].text,
            "The solution holds a number that is not finite, in row 3 (AVERAGE), column 1 "
            "(Prices).\rNo file was written.");
  EXPECT_EQ(t.messages.shown[0].title, "Price Model Error");
  EXPECT_EQ(TextReport(), "old text");
  EXPECT_FALSE(std::filesystem::exists(folder.File("PRICES.prn")));
}

TEST_F(IOPricesTest, AllPricesDeflatesValueAddedTwice) {
  table.at(1, kPrices) = 1.2;  // commodity prices on file
  table.at(2, kPrices) = 1;
  ASSERT_TRUE(Run(PriceRequest(true)).ok());
  // Unit value added at the prices on file over the primary coefficients:
  // (1.2 - .1 x 1.2 - .3) / .6 and (1 - .2 x 1.2 - .4) / .4, weighted 60 : 40.
  ExpectValues(Deflators(), {1.3, .9, 1.14});
  ExpectValues(Prices(), {1, 1, 1});  // the factor prices alone set the prices
  // A plain run shows the LU decomposition caption at this position, so the deflation comes before
  // the matrix is decomposed.
  EXPECT_EQ(t.progress.captions[3], "Performing double deflation ...");
  const std::string text = TextReport();
  EXPECT_NE(text.find("\r\n\r\nVALUE ADDED DEFLATORS:\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("NOTE"), std::string::npos);
  const std::string print = PrintReport();
  EXPECT_NE(
      print.find("\"AVERAGE         \", 1.14 ,\r\n"
                 "\r\n"
                 "\"NOTE: The value added deflators were derived from assumed commodity prices "
                 "that may\"\r\n"
                 "\"be inconsistent with the above commodity prices derived from assumed factor "
                 "prices.\"\r\n"
                 "\r\n"
                 "\"Input file(s):\"\r\n"),
      std::string::npos)
      << print;
}

// Each case lacks one of the two conditions, and neither may produce the deflator table or its
// note.
TEST_F(IOPricesTest, DeflatorsNeedCommodityPricesAndAllPrices) {
  struct Case {
    bool commodityPrices;
    bool allPrices;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    // Set on each pass, since the table is shared by both cases. A price of 0 counts as no price
    // on file.
    table.at(1, kPrices) = c.commodityPrices ? 1.2 : 0;
    ASSERT_TRUE(Run(PriceRequest(c.allPrices)).ok());
    EXPECT_EQ(TextReport().find("DEFLATORS"), std::string::npos);
    EXPECT_EQ(PrintReport().find("NOTE"), std::string::npos);
  }
}

TEST_F(IOPricesTest, MultipliersOnlySavesTheTransposedInverse) {
  t.state.multipliersOnly = true;
  t.state.outputOptions = {false, true, false, false, folder.File("MULT.txt")};
  ASSERT_TRUE(Run(PriceRequest()).ok());
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].title, "Corvane - Solution");
  EXPECT_EQ(t.progress.captions[4], "Solving for multipliers ...");
  // The input list now names the saved file, so ReadMatrix reads back what the run wrote. This has
  // to come after the run, which uses the same list for its report.
  t.state.inputFileLists[0].names[0] = folder.File("MULT.txt");
  LabeledMatrix multipliers(2, 2);
  ReadMatrix(t.context, t.state.inputFileLists[0], multipliers);
  // (I - A') = [[.9, -.3], [-.2, .6]], determinant .48.
  EXPECT_NEAR(multipliers.at(1, 1), .6 / .48, 1e-14);
  EXPECT_NEAR(multipliers.at(1, 2), .3 / .48, 1e-14);
  EXPECT_NEAR(multipliers.at(2, 1), .2 / .48, 1e-14);
  EXPECT_NEAR(multipliers.at(2, 2), .9 / .48, 1e-14);
  EXPECT_EQ(multipliers.rowLabel(2), "Mills           ");
}

TEST_F(IOPricesTest, MultipliersOnlyFoldsTheUnpricedInputsToo) {
  t.state.multipliersOnly = true;
  t.state.outputOptions = {false, true, false, false, folder.File("MULT.txt")};
  table.at(4, kPrices) = 0;
  ASSERT_TRUE(Run(PriceRequest()).ok());
  t.state.inputFileLists[0].names[0] = folder.File("MULT.txt");
  LabeledMatrix multipliers(2, 2);
  ReadMatrix(t.context, t.state.inputFileLists[0], multipliers);
  // A = [[.3, .2], [.3, .6]]: (I - A') = [[.7, -.3], [-.2, .4]], determinant .22.
  EXPECT_NEAR(multipliers.at(1, 1), .4 / .22, 1e-14);
  EXPECT_NEAR(multipliers.at(2, 2), .7 / .22, 1e-14);
}

// The three cases stop at different stages: the search for value added, the search for factor
// prices and the solving of the matrix. Title and icon differ with the stage, so both are
// compared.
TEST_F(IOPricesTest, FailuresEndTheRunWithNothingWritten) {
  struct Case {
    std::function<void(LabeledMatrix&)> change;
    std::string text;
    std::string title;
    MessageIcon icon;
  };
  const Case cases[] = {
      {[](LabeledMatrix& m) { m.at(3, 1) = m.at(3, 2) = m.at(4, 1) = m.at(4, 2) = 0; },
       "There is no value added.", "Corvane - Data Error", MessageIcon::Error},
      {[](LabeledMatrix& m) { m.at(3, kPrices) = m.at(4, kPrices) = 0; },
       "There are no primary factor prices on file. There is no price model solution.",
       "Price Model Error", MessageIcon::Error},
      // Farms buy only from themselves: the first line of I - A' is zero.
      {[](LabeledMatrix& m) { m.at(2, 1) = m.at(3, 1) = m.at(4, 1) = 0; }, "Singular matrix",
       "Price Model Error", MessageIcon::Warning},
  };
  for (const Case& c : cases) {
    // A fresh context for each case keeps messages and captions apart. The output options are the
    // fixture's, so the file check below looks in the folder a report would have gone to.
    TestContext run;
    run.state.errorTitle = "Price Model Error";
    run.state.outputOptions = t.state.outputOptions;
    LabeledMatrix m = PriceTable();
    c.change(m);
    const RunResult<FiledReports> priced = RunPriceModel(run.context, m, PriceRequest());
    ASSERT_FALSE(priced.ok()) << c.text;
    ASSERT_EQ(run.messages.shown.size(), 1u) << c.text;
    EXPECT_EQ(priced.failure().message, c.text);
    EXPECT_EQ(run.messages.shown[0].text, c.text);
    EXPECT_EQ(run.messages.shown[0].title, c.title);
    EXPECT_EQ(run.messages.shown[0].icon, c.icon);
    EXPECT_EQ(run.progress.caption, "Corvane");
    EXPECT_FALSE(std::filesystem::exists(folder.File("PRICES.txt")));
  }
}

TEST(IOPricesChecks, ShowTheFirstBrokenRuleAndFocusItsList) {
  struct Case {
    int s2, f1, f2, e1, p, d;
    bool leakages;
    std::string message;
    int focus;
  };
  const std::string noDeflator =
      "No final demand deflator row was selected.\rAbsence of deflators means that leakages will "
      "be treated as value added at the price of competing gross output and not as value added "
      "at an exogenous price.\rDo you wish to proceed on the assumption that leakages do not "
      "have exogenous prices?";
  // Each case satisfies the rules tested before it. A price column of 0 also fails to lie right of
  // column 4, yet the request to select one must come first.
  const Case cases[] = {
      {1, 3, 4, 3, 5, 0, false, "A one sector model is not accepted.", -1},
      {2, 4, 3, 3, 5, 0, false, "Select final demand columns.", kFinalDemandList},
      {3, 3, 4, 4, 5, 0, false, "Overlapping, inconsistent selection of sectors and final demands.",
       kSectorList},
      {2, 3, 4, 2, 5, 0, false,
       "Overlapping, inconsistent selection of sectors and value added rows.", kSectorList},
      {2, 3, 4, 3, 0, 0, false, "Select the column that holds input prices.", kInputPriceList},
      {2, 3, 4, 3, 4, 0, false,
       "The column that holds input prices must be to the right of the FD columns.",
       kInputPriceList},
      {2, 3, 4, 3, 5, 4, true,
       "The row that holds final demand deflators must be below the value added rows.",
       kDeflatorList},
      {2, 3, 4, 3, 5, 0, true, noDeflator, kDeflatorList},  // answered No
  };
  for (const Case& c : cases) {
    TestContext t;
    t.state.errorTitle = "Price Model Error";
    t.state.leakagesOn = c.leakages;
    // Used by the last case, the one that asks a question. The others show a plain message with an
    // Ok button.
    t.messages.Answer(MessageAnswer::No);
    AccountSelection selection;
    selection.SetBlock(kSectorList, 1, static_cast<int16_t>(c.s2));
    selection.SetBlock(kFinalDemandList, static_cast<int16_t>(c.f1), static_cast<int16_t>(c.f2));
    selection.SetBlock(kValueAddedList, static_cast<int16_t>(c.e1), 4);
    const std::optional<IOPricesStop> stop =
        CheckIOPrices(IOPricesRequest::From(selection, c.p, c.d, false), t.context);
    ASSERT_TRUE(stop.has_value()) << c.message;
    EXPECT_EQ(stop->focus, c.focus) << c.message;
    EXPECT_FALSE(stop->close);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, c.message);
    const bool question = c.message == noDeflator;
    EXPECT_EQ(t.messages.shown[0].title,
              question ? "Price Model with Leakages - File Confirm" : "Price Model Error");
    EXPECT_EQ(t.messages.shown[0].icon, question ? MessageIcon::Question : MessageIcon::Warning);
    EXPECT_EQ(t.messages.shown[0].buttons,
              question ? MessageButtons::YesNoCancel : MessageButtons::Ok);
    EXPECT_EQ(t.messages.shown[0].question,
              question ? Question::ProceedWithoutDeflator : Question::None);
  }
}

// Yes gives no stop, so the run may go on. Cancel gives a stop that closes, whereas No, tested
// above, gives one that stays open and points to the deflator list.
TEST(IOPricesChecks, TheDeflatorQuestionRunsClosesOrReturns) {
  AccountSelection selection;
  selection.SetBlock(kSectorList, 1, 2);
  selection.SetBlock(kFinalDemandList, 3, 4);
  selection.SetBlock(kValueAddedList, 3, 4);
  for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::Cancel}) {
    TestContext t;
    t.state.leakagesOn = true;
    t.messages.Answer(answer);
    const std::optional<IOPricesStop> stop =
        CheckIOPrices(IOPricesRequest::From(selection, 5, 0, false), t.context);
    EXPECT_EQ(stop.has_value(), answer == MessageAnswer::Cancel);
    if (stop) {
      EXPECT_TRUE(stop->close);
    }
  }
  // Multipliers alone ask for neither a price column nor a deflator row.
  TestContext t;
  t.state.leakagesOn = true;
  t.state.multipliersOnly = true;
  // Leakages are on and no deflator row is selected, which would bring up the question if
  // multipliersOnly were off.
  EXPECT_FALSE(CheckIOPrices(IOPricesRequest::From(selection, 0, 0, false), t.context).has_value());
  EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
}  // namespace corvane
