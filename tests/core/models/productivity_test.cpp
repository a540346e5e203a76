/*
 * Checks a run that compares two yearly input-output tables and files the yearly percentage change
 * in productivity. The fixture starts with two identical tables; a test alters them, runs the
 * estimate and reads GROWTH.txt or GROWTH.prn back as text or as numbers. Other tests hand a
 * request to CheckProductivity and look at the message shown and the control to focus. Many
 * expected figures follow from two facts: halved factor needs give 100 ln 2 over the number of
 * years, and the column sums .6 and .4 of I - A scale that rate for the sectoral measure.
 */
#include "core/models/productivity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/models/productivity_measures.h"
#include "core/values/label_text.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/productivity_table.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::ProductivityLayout;
using testing::ProductivityTable;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::TestContext;

// Put into the state by the tests, so a refusal can be told by its title from the message of a
// finished run, which is titled plain "Productivity Change".
constexpr const char* kErrorTitle = "Productivity Change Error";

// A selection that passes the checks, from which the tests depart. The default years are five
// apart, and the distance matters: the total change is spread over year1 - year0, so the same
// tables give half the yearly rate over ten years.
ProductivityRequest TableRequest(int year0 = 1992, int year1 = 1997) {
  ProductivityRequest q;
  q.activities = {1, 2};
  q.valueAdded = {ProductivityLayout::kValueAdded};
  q.factors = {ProductivityLayout::kLabour, ProductivityLayout::kCapital};
  q.grossOutputRow = ProductivityLayout::kGrossOutput;
  q.finalDemands = {ProductivityLayout::kHouseholds};
  q.priceColumn = ProductivityLayout::kFactorPrice;
  q.year0 = year0;
  q.year1 = year1;
  return q;
}

// The numbers of one table of a print report: the lines of Farms, Mills and
// the two averages after the heading `from`, each with `columns` values.
std::vector<std::vector<double>> PrintTable(const std::string& report, const std::string& from,
                                            int columns) {
  // Lines come back in the order of the label list, so index 2 is the simple average and index 3
  // the weighted one. A missing heading or label ends the search with the lines found so far; a
  // comparison with four expected lines then fails on the size.
  std::vector<std::vector<double>> lines;
  size_t at = report.find(from);
  for (const char* label : {"Farms", "Mills", "Simple average", "Weighted average"}) {
    // The label is sought padded, in quotes and with its comma, so that a hit ends right before
    // the first number of the line.
    const std::string start = "\"" + FixedLabel(label) + "\",";
    // The three tables repeat the same labels. Searching onward from the heading, and then from
    // the last hit, skips the lines of earlier tables and requires the four labels in this order.
    at = at == std::string::npos ? at : report.find(start, at);
    if (at == std::string::npos) return lines;
    at += start.size();
    std::vector<double> values;
    const char* cursor = report.c_str() + at;
    for (int j = 0; j < columns; ++j) {
      char* end = nullptr;
      // Reading "6.9315" back gives the same double as the literal 6.9315 in a test, so the tables
      // can be compared exactly, without a tolerance.
      values.push_back(std::strtod(cursor, &end));
      cursor = end + 1;  // past the blank and the comma
      while (*cursor == ' ' || *cursor == ',') ++cursor;
    }
    lines.push_back(values);
  }
  return lines;
}

class ProductivityTest : public ::testing::Test {
 protected:
  ProductivityTest() {
    t.context.clock = &clock;
    t.state.errorTitle = kErrorTitle;
    // The run replaces the extension of this name to get GROWTH.txt and GROWTH.prn. The state must
    // still hold GROWTH.OUT when the run is over.
    t.state.outputOptions = {true, true, true, false, folder.File("GROWTH.OUT")};
    // List 1 stands for the base year and list 2 for the final year. No such files exist in the
    // folder: the tables are built in memory, and the names serve the "Input file(s)" part of the
    // reports.
    t.state.inputFileLists[1] = {{"BASE.TXT"}, 0};
    t.state.inputFileLists[2] = {{"FINAL1.TXT", "FINAL2.TXT"}, 1};
  }

  // Runs on the fixture's tables, so a test has to change year0 or year1 before the call. The
  // failure is reduced to false; a test that needs its message calls EstimateProductivity itself.
  bool Run(const ProductivityRequest& request) {
    return EstimateProductivity(t.context, year0, year1, request).ok();
  }
  std::string Text() const { return ReadFileBytes(folder.File("GROWTH.txt")); }
  std::string Print() const { return ReadFileBytes(folder.File("GROWTH.prn")); }
  // The columns are the inter-industry, sectoral and value added measures, in this order.
  std::vector<std::vector<double>> Measures() const {
    return PrintTable(Print(), "MULTI-FACTOR PRODUCTIVITY CHANGE", 3);
  }
  // One column for each factor of TableRequest: labour, then capital.
  std::vector<std::vector<double>> FactorChange() const {
    return PrintTable(Print(), "INTER-INDUSTRY FACTOR PRODUCTIVITY CHANGE", 2);
  }
  // The columns are the base year price, the final year price and the mean of the two.
  std::vector<std::vector<double>> Prices() const { return PrintTable(Print(), "PRICE CHANGE", 3); }

  // The folder and the clock are declared before the context, so they are destroyed after it and
  // the clock pointer kept in the context stays valid as long as the context lives.
  TempFolder folder;
  testing::FixedClock clock;
  TestContext t;
  LabeledMatrix year0 = ProductivityTable();
  LabeledMatrix year1 = ProductivityTable();
};

TEST_F(ProductivityTest, UnchangedTablesGiveNoChangeAndPricesOfOne) {
  ASSERT_TRUE(Run(TableRequest()));
  // Equal tables give a ratio of 1 between the years, and ln 1 is 0, so exact zeros can be
  // expected whatever the number of years.
  const std::vector<std::vector<double>> zeros(4, std::vector<double>(3, 0.0));
  EXPECT_EQ(Measures(), zeros);
  EXPECT_EQ(FactorChange(), (std::vector<std::vector<double>>(4, std::vector<double>(2, 0.0))));
  // Inputs and factor costs add up to the gross outputs.
  EXPECT_EQ(Prices(), (std::vector<std::vector<double>>(4, std::vector<double>(3, 1.0))));
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text,
            "Corvane has arrived at a solution.\rThe solution is filed in:\r" +
                folder.File("GROWTH.txt") + "\r" + folder.File("GROWTH.prn"));
  EXPECT_EQ(t.messages.shown[0].title, "Productivity Change");
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(t.state.outputOptions.name, folder.File("GROWTH.OUT"));
  // The whole list is compared, which fixes the order of the work: both years are checked before
  // anything is computed, coefficients and unit factor costs come before the prices built on them,
  // and filing comes last. The final entry puts the resting caption back.
  EXPECT_EQ(t.progress.captions,
            (std::vector<std::string>{
                "Checking the data for year 1992", "Checking the data for year 1997",
                "Computing technical coefficients", "Computing unit factor costs",
                "Computing product prices", "Computing factor productivity change",
                "Computing multi-factor productivity", "Saving the results...",
                "Writing results ...", "Writing results ...", "Writing results ...",
                "Writing results ...", "Writing results ...", "Writing results ...", "Corvane"}));
}

TEST_F(ProductivityTest, HalvedFactorRequirementsOverTenYearsGiveLnTwoATenthEachYear) {
  // Halves the factor requirements of the final year. With the rate at 6.93147, the sectoral
  // values are .6 of it, 4.1589, and .4 of it, 2.7726. Their simple average, 3.4657, is taken
  // before rounding. The weighted average returns to 6.9315, so the weights of the sectoral column
  // add up to more than one.
  year1 = ProductivityTable(.5);
  ASSERT_TRUE(Run(TableRequest(1990, 2000)));
  // 100 ln 2 / 10 = 6.93147...; the sectoral measure weighs it by the
  // column sums of I - A, .6 and .4, as prices halve alike.
  EXPECT_EQ(Measures(), (std::vector<std::vector<double>>{{6.9315, 4.1589, 6.9315},
                                                          {6.9315, 2.7726, 6.9315},
                                                          {6.9315, 3.4657, 6.9315},
                                                          {6.9315, 6.9315, 6.9315}}));
  EXPECT_EQ(FactorChange(), (std::vector<std::vector<double>>(4, {6.9315, 6.9315})));
  // Product prices are built from unit factor costs, so halving the factor needs takes a price
  // from 1 to .5, and the last column is (1 + .5) / 2 = .75.
  EXPECT_EQ(Prices(), (std::vector<std::vector<double>>(4, {1, .5, .75})));
}

TEST_F(ProductivityTest, AnActivityWithoutValueAddedInOneYearIsLeftOutOfTheValueAddedAverages) {
  year1 = ProductivityTable(.5);
  // Mills keeps its value added in the base year. Lacking it in one of the two years is enough to
  // be left out.
  year1.at(ProductivityLayout::kValueAdded, 2) = 0;
  ASSERT_TRUE(Run(TableRequest(1990, 2000)));
  const std::vector<std::vector<double>> measures = Measures();
  ASSERT_EQ(measures.size(), 4u);
  // The print file has a 0 in the cell, so the line still has its three values and PrintTable can
  // read it like the others.
  EXPECT_EQ(measures[1][2], 0);
  // The simple average divides by the one valid activity, not by two.
  EXPECT_EQ(measures[2][2], 6.9315);
  // Counting Mills as a zero would pull the averages down; the simple one would be 6.9315 / 2,
  // about 3.4657.
  EXPECT_EQ(measures[3][2], 6.9315);
  // The text table leaves the cell blank.
  const std::string text = Text();
  // The line break right after the second number shows that nothing is printed in the third
  // column. The sectoral value of Mills is still there, as it does not depend on value added.
  EXPECT_NE(text.find(" 2 Mills                           6.9315           2.7726\r\n"),
            std::string::npos)
      << text;
}

TEST_F(ProductivityTest, TheReportsCarryTheYearsInTheirHeadingsAndBothYearsFiles) {
  year1 = ProductivityTable(.5);
  // Over the five years from 1992 to 1997 the rate is 13.8629, which gives .6 x 13.8629 = 8.3178
  // for Farms and .4 x 13.8629 = 5.5452 for Mills in the sectoral column.
  ASSERT_TRUE(Run(TableRequest()));
  const std::string text = Text();
  // Halved requirements over five years: 100 ln 2 / 5 = 13.8629 percent a year.
  EXPECT_TRUE(text.starts_with(
      "MULTI-FACTOR PRODUCTIVITY CHANGE FROM 1992 TO 1997\r\n"
      "                              Inter-industry      Sectoral        Value Added\r\n"
      " 1 Farms                          13.8629           8.3178          13.8629\r\n"
      " 2 Mills                          13.8629           5.5452          13.8629\r\n"
      " 3 Simple average                 13.8629           6.9315          13.8629\r\n"
      " 4 Weighted average               13.8629          13.8629          13.8629\r\n"
      "\r\n"
      "INTER-INDUSTRY FACTOR PRODUCTIVITY CHANGE FROM 1992 TO 1997\r\n"
      "                                  Labour           Capital\r\n"))
      << text;
  // The final year's files come before the base year's file, although they stand in the later
  // list. Prices drop their trailing zeros but keep one decimal, as in 1.0 and 0.75.
  for (const char* line :
       {"\r\nPRICE CHANGE FROM 1992 TO 1997\r\n"
        "                                1992 Prices      1997 Prices      Avg Prices\r\n"
        " 1 Farms                           1.0              0.5              0.75\r\n",
        "\r\n\r\nInput file(s): FINAL1.TXT\r\n               FINAL2.TXT\r\n"
        "               BASE.TXT\r\n\r\nOutput file: "}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  const std::string print = Print();
  EXPECT_TRUE(
      print.starts_with("\"MULTI-FACTOR PRODUCTIVITY CHANGE FROM 1992 TO 1997\",\"\"\r\n"
                        "\"                 \",\"Inter-industry  \",\"Sectoral        \","
                        "\"Value Added     \",\r\n"))
      << print;
  // The heading of the price table is a record of one field, while the headings of the other two
  // tables carry an empty second field. A reader of the print file depends on such details, so the
  // records are matched with their line breaks.
  for (const char* record :
       {"\r\n\"INTER-INDUSTRY FACTOR PRODUCTIVITY CHANGE FROM 1992 TO 1997\",\"\"\r\n",
        "\r\n\"PRICE CHANGE FROM 1992 TO 1997\"\r\n",
        "\r\n\"Input file(s):\"\r\n\"                \",\"FINAL1.TXT\"\r\n"
        "\"                \",\"FINAL2.TXT\"\r\n\"                \",\"BASE.TXT\"\r\n"}) {
    EXPECT_NE(print.find(record), std::string::npos) << record << "\n" << print;
  }
}

TEST_F(ProductivityTest, TheDetailsAreTheAveragedWeightedLeontiefMatrixAndTheWeights) {
  year1 = ProductivityTable(.5);
  // With the print kind off, the details are filed as text alone and the message names a single
  // file.
  t.state.outputOptions.print = false;
  ProductivityRequest q = TableRequest(1986, 1988);
  q.saveDetails = true;
  ASSERT_TRUE(Run(q));
  // The first message is the one for the reports, the second the one for the details. The matrix
  // is A(2,3) because the two activity columns are followed by the Beta column.
  ASSERT_EQ(t.messages.shown.size(), 2u);
  EXPECT_EQ(t.messages.shown[1].title, "Corvane - Solution");
  EXPECT_EQ(t.messages.shown[1].text,
            "Corvane has arrived at a solution.\rThe solution is in matrix A(2,3) filed as:\r" +
                folder.File("S_86_88B.txt") + "\r");
  // The cells tie in with the sectoral measure: column 1 sums to .9 - .3 = .6 and column 2 to .6 -
  // .2 = .4. The Beta values .7 and .3 are shares and add up to 1.
  const std::string details = ReadFileBytes(folder.File("S_86_88B.txt"));
  // B = I - A where all prices move alike; beta holds the value shares of final demand.
  for (const char* cell : {" 0 , 3 ,Beta\r\n", "1,1,.9\r\n", "2,1,-.3\r\n", "1,2,-.2\r\n",
                           "2,2,.6\r\n", "1,3,.7\r\n", "2,3,.3\r\n"}) {
    EXPECT_NE(details.find(cell), std::string::npos) << cell << "\n" << details;
  }
  // Filing under S_86_88B must not leave that name behind in the state.
  EXPECT_EQ(t.state.outputOptions.name, folder.File("GROWTH.OUT"));
}

TEST_F(ProductivityTest, DataThatCannotBeComparedIsRefusedWithOneMessageAndNothingWritten) {
  struct Case {
    const char* message;
    // Receives fresh tables of both years and spoils one or both; a parameter without a name marks
    // the year that stays as it was.
    std::function<void(LabeledMatrix& year0, LabeledMatrix& year1)> change;
  };
  const Case cases[] = {
      {"There is no gross output in year 1997",
       [](LabeledMatrix&, LabeledMatrix& y1) {
         // The gross output is cleared in the total columns too, which brings the message about
         // the year as a whole. Clearing it for Mills alone, in a later case, brings the message
         // that names the activity.
         for (int c = 1; c <= 4; ++c) y1.at(ProductivityLayout::kGrossOutput, c) = 0;
       }},
      {"There is no value added in year 1992",
       [](LabeledMatrix& y0, LabeledMatrix&) { y0.at(ProductivityLayout::kValueAdded, 1) = -40; }},
      {"There is no factor price for Labour           in year 1997",
       [](LabeledMatrix&, LabeledMatrix& y1) {
         y1.at(ProductivityLayout::kLabour, ProductivityLayout::kFactorPrice) = 0;
       }},
      {"No gross output in Mills           in  1997",
       [](LabeledMatrix&, LabeledMatrix& y1) { y1.at(ProductivityLayout::kGrossOutput, 2) = 0; }},
      {"Singular Matrix in 1992",
       [](LabeledMatrix& y0, LabeledMatrix&) {
         for (int r = 1; r <= 2; ++r) {
           // Equal flows between the activities make I - A singular when both gross outputs are
           // 100: each coefficient is .5, and the rows (.5, -.5) and (-.5, .5) cancel out.
           for (int c = 1; c <= 2; ++c) y0.at(r, c) = 50;
         }
       }},
      {"There is no final demand in 1992",
       [](LabeledMatrix& y0, LabeledMatrix&) {
         for (int r = 1; r <= 2; ++r) y0.at(r, ProductivityLayout::kHouseholds) = 0;
       }},
      {"There are no industries that produce value added and employ factors in both  1992 and "
       "1997",
       [](LabeledMatrix& y0, LabeledMatrix& y1) {
         // Each year keeps value added in one activity, so neither year is refused by itself.
         // Farms fails in 1997 and Mills in 1992, which leaves no activity that is valid in both.
         y0.at(ProductivityLayout::kValueAdded, 2) = 0;
         y1.at(ProductivityLayout::kValueAdded, 1) = 0;
       }},
  };
  for (const Case& c : cases) {
    // A new context for each case keeps the count of messages at one. The folder is shared, so a
    // report written by any case would make the test of the file fail from there on.
    TestContext run;
    run.state.errorTitle = kErrorTitle;
    run.state.outputOptions = {true, true, true, false, folder.File("GROWTH.OUT")};
    LabeledMatrix y0 = ProductivityTable(), y1 = ProductivityTable(.5);
    c.change(y0, y1);
    const RunResult<FiledReports> estimated =
        EstimateProductivity(run.context, y0, y1, TableRequest());
    ASSERT_FALSE(estimated.ok()) << c.message;
    ASSERT_EQ(run.messages.shown.size(), 1u) << c.message;
    EXPECT_EQ(estimated.failure().message, c.message);
    EXPECT_EQ(run.messages.shown[0].text, c.message);
    EXPECT_EQ(run.messages.shown[0].title, kErrorTitle);
    EXPECT_EQ(run.messages.shown[0].icon, MessageIcon::Warning) << c.message;
    EXPECT_FALSE(std::filesystem::exists(folder.File("GROWTH.txt"))) << c.message;
    // The resting caption has to come back after a refusal as well as after a finished run.
    EXPECT_EQ(run.progress.caption, "Corvane") << c.message;
  }
}

TEST(ProductivityCheckTest, RefusedSelectionsAreShownAndNameTheControlToFocus) {
  struct Case {
    const char* what;
    std::function<void(ProductivityRequest&)> change;
    std::string message;
    // The number of the control to focus, or -1 for a clash between selections that is not put
    // down to one control.
    int focus;
  };
  const std::string inconsistent = "Inconsistent selections: ";
  const Case cases[] = {
      {"one activity", [](ProductivityRequest& q) { q.activities = {2}; },
       "A one sector model is not accepted.", kActivityList},
      {"no value added", [](ProductivityRequest& q) { q.valueAdded.clear(); },
       "Select value added rows.", kProductivityValueAddedList},
      {"no factors", [](ProductivityRequest& q) { q.factors.clear(); },
       "Select primary factor rows.", kFactorList},
      {"no gross output", [](ProductivityRequest& q) { q.grossOutputRow = 0; },
       "Select the gross output row.", kGrossOutputList},
      {"no final demand", [](ProductivityRequest& q) { q.finalDemands.clear(); },
       "Select the final demand columns.", kProductivityFinalDemandList},
      {"no price column", [](ProductivityRequest& q) { q.priceColumn = 0; },
       "You have not selected a factor price column.", kPriceColumnChoice},
      {"labour as value and as quantity",
       [](ProductivityRequest& q) {
         // Row 5 is Labour, which the request already holds as a factor, so adding it to value
         // added gives it two roles.
         q.valueAdded = {3, 5};
       },
       inconsistent + FixedLabel("Labour") +
           " cannot be both the real value of a factor and the physical quantity of a factor. ",
       -1},
      {"a row with all three roles",
       [](ProductivityRequest& q) {
         // Mills is already an activity. As value added and as a factor too, it breaks three
         // pairings, and the sentences for them follow a single heading and a single label.
         q.valueAdded = {2, 3};
         q.factors = {2, 5};
         q.finalDemands = {4};
       },
       inconsistent + FixedLabel("Mills") +
           " cannot be both an endogenous production activity and a value added account. "
           " cannot be a production activity and a real factor input. "
           " cannot be both the real value of a factor and the physical quantity of a factor. ",
       -1},
      {"an activity that is a final demand, and value added",
       [](ProductivityRequest& q) {
         q.activities = {1, 2, 3};
       },
       inconsistent + FixedLabel("Households") +
           " cannot be both an endogenous production activity and an exogenous final demand. ",
       -1},
      {"gross output as a factor", [](ProductivityRequest& q) { q.grossOutputRow = 5; },
       "Gross Output cannot be a physical measure of primary input. ", -1},
      {"gross output as an activity and a factor",
       [](ProductivityRequest& q) {
         // Here the clash of Mills as activity and factor brings the heading and the label, and
         // the two sentences about gross output follow. In the case before, gross output clashes
         // alone and its sentence stands without a heading.
         q.grossOutputRow = 2;
         q.factors = {2, 5};
       },
       inconsistent + FixedLabel("Mills") +
           " cannot be a production activity and a real factor input. "
           "Gross Output cannot be an endogenous activity. "
           "Gross Output cannot be a physical measure of primary input. ",
       -1},
      {"an activity as the price column", [](ProductivityRequest& q) { q.priceColumn = 2; },
       inconsistent + FixedLabel("Mills") +
           " cannot be both an endogenous production activity and the factor price column.",
       kPriceColumnChoice},
      {"equal years", [](ProductivityRequest& q) { q.year1 = q.year0; },
       "The final year must be after the base year.", kFinalYearBox},
  };
  const LabeledMatrix table = ProductivityTable();
  for (const Case& c : cases) {
    TestContext t;
    t.state.errorTitle = kErrorTitle;
    ProductivityRequest q = TableRequest();
    c.change(q);
    EXPECT_EQ(CheckProductivity(q, table, t.context), std::optional<int>(c.focus)) << c.what;
    ASSERT_EQ(t.messages.shown.size(), 1u) << c.what;
    EXPECT_EQ(t.messages.shown[0].text, c.message) << c.what;
    EXPECT_EQ(t.messages.shown[0].title, kErrorTitle) << c.what;
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning) << c.what;
  }
  TestContext t;
  // The unchanged request passes without a message, so the refusals above come from the changes
  // made to it.
  EXPECT_EQ(CheckProductivity(TableRequest(), table, t.context), std::nullopt);
  EXPECT_TRUE(t.messages.shown.empty());
}

TEST(ProductivityCheckTest, AnActivityColumnWithoutItsRowIsRefused) {
  // Activity 4 fits the six columns but not the three rows. Row 1 is an activity and the gross
  // output at once, yet the missing row is the one thing reported, so this check comes before the
  // one for clashing roles.
  LabeledMatrix wide(3, 6);
  ProductivityRequest q = TableRequest();
  q.activities = {1, 4};
  q.valueAdded = {2};
  q.factors = {3};
  q.grossOutputRow = 1;
  q.finalDemands = {5};
  q.priceColumn = 6;
  TestContext t;
  EXPECT_EQ(CheckProductivity(q, wide, t.context), std::optional<int>(kActivityList));
  EXPECT_EQ(t.messages.Texts(),
            std::vector<std::string>{
                "Activity 4 has no row of the same number: every activity column needs its row."});
}

TEST(ProductivityRequestTest, RolesAreTheMarkedItemsOnlyAndDetailsAreNamedByTheYears) {
  AccountSelection selection;
  // The marks are in list order from position 0, while accounts count from 1: marks at positions
  // 0, 2 and 3 become activities 1, 3 and 4.
  selection.TakeMarks(kActivityList, {true, false, true, true});
  selection.TakeMarks(kFactorList, {false, false, false, false, true, true});
  const ProductivityRequest q = ProductivityRequest::From(selection, 4, 4, 1986, 1988, true);
  EXPECT_EQ(q.activities, (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(q.factors, (std::vector<int>{5, 6}));
  EXPECT_EQ(q.grossOutputRow, 4);
  // The folder is kept, the file name and extension are dropped, and each year gives its last two
  // digits with a leading zero, so 2005 becomes 05.
  EXPECT_EQ(DetailsName("/data/run/GROWTH.OUT", 1986, 1988), "/data/run/S_86_88B");
  EXPECT_EQ(DetailsName("GROWTH", 1999, 2005), "S_99_05B");
}

TEST(RoundHalfUpTest, RoundsHalvesUpAfterScaling) {
  struct Case {
    double value, scale;
    int decimals;
    double rounded;
  };
  // Scaling comes first, then rounding toward the higher value. -.0000149 x 100 = -.00149 is -14.9
  // units of the fourth decimal and becomes -15, or -.0015. -.0000005 is exactly half a unit of
  // the sixth decimal below zero and goes up to 0.
  for (const Case c : {Case{std::log(2.0) / 10, 100, 4, 6.9315}, Case{-.0000149, 100, 4, -.0015},
                       Case{.123456749, 1, 6, .123457}, Case{-.0000005, 1, 6, 0}}) {
    EXPECT_DOUBLE_EQ(RoundHalfUp(c.value, c.scale, c.decimals), c.rounded) << c.value;
  }
}

}  // namespace
}  // namespace corvane
