/*
 * Checks output and effect multipliers with households left outside the model (type I) or made an
 * account of it (type II). A table solved by hand fixes the figures and the text reports, and
 * random tables compare the model's bordered solution with inverses computed in full. The
 * remaining tests cover data that cannot be solved, where nothing may be written, and selections
 * that are refused before a run, where the control to focus is returned. The fixture directs all
 * output to a temporary folder.
 */
#include "core/models/impact_multipliers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/numeric/lu_decomposition.h"
#include "core/values/label_text.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/impact_table.h"
#include "tests/support/labeled_table.h"
#include "tests/support/test_context.h"
#include "tests/support/test_random.h"
#include "tests/support/written_matrix.h"

namespace corvane {
namespace {

using testing::ImpactHandTable;
using testing::LabeledTable;
using testing::ReadFileBytes;
using testing::ReadWrittenMatrix;
using testing::TempFolder;
using testing::TestContext;

ImpactMultipliersRequest HandRequest(bool closed) {
  ImpactMultipliersRequest q;
  q.s1 = 1, q.s2 = 3, q.f1 = 4, q.f2 = 5, q.e1 = 4, q.e2 = 5;
  q.effects = {4, 6, 7};
  if (closed) q.householdRow = 4, q.householdColumn = 4;
  return q;
}

class ImpactMultipliersTest : public ::testing::Test {
 protected:
  ImpactMultipliersTest() {
    t.context.clock = &clock;
    t.state.errorTitle = "Multipliers Error";
    t.state.outputOptions = {false, true, true, false, folder.File("IMPACT.OUT")};
    t.state.inputFileLists[0].names[0] = "TABLE.TXT";
    t.state.inputFileLists[0].last = 0;
  }

  // The result has one row for each of the three sectors. Its columns are output plus one per
  // effect, so 4 with households open and 8 when the type II columns follow.
  LabeledMatrix Written(int columns) const {
    return ReadWrittenMatrix(folder.File("IMPACT.txt"), 3, columns);
  }
  bool NothingWritten() const { return std::filesystem::is_empty(folder.path()); }

  TempFolder folder;
  testing::FixedClock clock;
  TestContext t;
};

// Solved by hand: A = [.2 .3; .4 .2], L = [.8 .3; .4 .8] / .52; income
// coefficients (.3, .4), jobs (.05, .02), u = (3/7, 2/7). The Schur
// complement of the closed model is 1 - v'Lu = 81/182.
TEST_F(ImpactMultipliersTest, HandSolvedTableWithHouseholdsClosed) {
  ASSERT_TRUE(RunImpactMultipliers(t.context, ImpactHandTable(), HandRequest(true)).ok());
  const LabeledMatrix m = Written(8);
  const std::vector<std::string> labels = {"OUTPUT",    "Wages",    "Jobs",    "Zero",
                                           "OUTPUT II", "Wages II", "Jobs II", "Zero II"};
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(TrimBlanks(m.columnLabel(c)), labels[size_t(c - 1)]) << c;
  EXPECT_EQ(TrimBlanks(m.rowLabel(3)), "Idle");
  const double expected[2][8] = {
      {30.0 / 13, 10.0 / 13, 6.0 / 65, 0, 410.0 / 81, 140.0 / 81, 77.0 / 405, 0},
      {55.0 / 26, 41.0 / 52, 31.0 / 520, 0, 400.0 / 81, 287.0 / 162, 3367.0 / 21060, 0}};
  for (int j = 1; j <= 2; ++j) {
    for (int c = 1; c <= 8; ++c) {
      EXPECT_NEAR(m.at(j, c), expected[j - 1][c - 1], 1e-13) << "sector " << j << " column " << c;
    }
  }
  // The idle sector has no gross output to divide by, so its row must hold exact zeros and not the
  // result of a division by 0. It still keeps its row, and the other sectors keep their numbers.
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(m.at(3, c), 0) << "the idle sector, column " << c;
}

TEST_F(ImpactMultipliersTest, HouseholdsOpenGiveTypeIOnly) {
  ASSERT_TRUE(RunImpactMultipliers(t.context, ImpactHandTable(), HandRequest(false)).ok());
  const LabeledMatrix m = Written(4);
  EXPECT_EQ(TrimBlanks(m.columnLabel(4)), "Zero");
  EXPECT_NEAR(m.at(1, 1), 30.0 / 13, 1e-13);
  EXPECT_NEAR(m.at(2, 2), 41.0 / 52, 1e-13);
  const std::string text = ReadFileBytes(folder.File("IMPACT.rpt"));
  EXPECT_TRUE(
      text.starts_with("Impact multipliers, type I (households exogenous)\r\n"
                       "OUTPUT MULTIPLIERS:\r\n"))
      << text;
  // The report must not even carry a heading for induced effects when households are exogenous.
  EXPECT_EQ(text.find("INDUCED"), std::string::npos);
}

// The text report: direct, indirect and ratios per sector; a direct
// coefficient of 0 leaves its ratios blank, and the idle sector is named
// under every table.
TEST_F(ImpactMultipliersTest, ReportsSplitEachMultiplier) {
  ASSERT_TRUE(RunImpactMultipliers(t.context, ImpactHandTable(), HandRequest(true)).ok());
  const std::string text = ReadFileBytes(folder.File("IMPACT.rpt"));
  // Every table lists the same sectors, so the searches below start from this heading. Searching
  // from the top would find Agri's line in the output table instead.
  const size_t wages = text.find("\r\nWAGES MULTIPLIERS:\r\n");
  ASSERT_NE(wages, std::string::npos) << text;
  const size_t heading = text.find("DIRECT", wages);
  ASSERT_NE(heading, std::string::npos);
  for (const char* column : {"INDIRECT", "TYPE I", "INDUCED", "TYPE II", "RATIO I", "RATIO II"}) {
    EXPECT_NE(text.find(column, heading), std::string::npos) << column;
  }
  // Agri: direct .3, type I 10/13, so indirect 61/130 and ratio 100/39.
  const size_t agri = text.find(" 1 Agri", wages);
  const std::string line = text.substr(agri, text.find("\r\n", agri) - agri);
  for (const char* value : {"0.3", "0.4692307692308", "0.7692307692308", "2.5641025641026"}) {
    EXPECT_NE(line.find(value), std::string::npos) << value << " in " << line;
  }
  const size_t zero = text.find("\r\nZERO MULTIPLIERS:\r\n");
  ASSERT_NE(zero, std::string::npos);
  const size_t agriZero = text.find(" 1 Agri", zero);
  // The search starts at position 3 to skip the sector number in " 1 Agri"; any digit after that
  // would be a printed figure.
  EXPECT_EQ(
      text.substr(agriZero, text.find("\r\n", agriZero) - agriZero).find_first_of("0123456789", 3),
      std::string::npos)
      << "no figure at all on the line of a row of zeros";
  const std::string note = "No gross output, so every multiplier is 0: 3 Idle\r\n";
  size_t notes = 0;
  // Each search resumes one character past the last match, so the same note is not counted twice.
  for (size_t at = text.find(note); at != std::string::npos; at = text.find(note, at + 1)) ++notes;
  EXPECT_EQ(notes, 4u) << "under each of the four tables";
  const std::string print = ReadFileBytes(folder.File("IMPACT.prn"));
  EXPECT_TRUE(
      print.starts_with("\"Impact multipliers, type I and type II (households endogenous)\"\r\n"))
      << print;
  ASSERT_EQ(t.messages.shown.size(), 2u);  // the matrix's closing message, then the reports'
  EXPECT_EQ(t.messages.shown[1].title, "Impact Multipliers - Solution");
}

// Lbar computed whole, as the (n + 1)-account inverse, must agree with the
// bordered solution, also for a household row that buys from households
// (e_hk != 0), where the household's own multiplier differs from its
// weighted column sum; type II is never below type I on a productive table.
TEST_F(ImpactMultipliersTest, AgreesWithTheExplicitInversesOnRandomTables) {
  testing::TestRandom random;
  std::uniform_real_distribution<double> flow(0.0, 10.0);
  const int n = 6;
  // Rows: n sectors, wages, other value added, emissions; columns: n
  // sectors, households, exports.
  LabeledMatrix table(n + 3, n + 2);
  for (int r = 1; r <= n + 3; ++r) {
    // Value added and emissions have no entries under final demand; the one exception is the wages
    // that households pay, set just below.
    for (int c = 1; c <= n + 2; ++c) table.at(r, c) = r <= n || c <= n ? flow(random) : 0;
  }
  table.at(n + 1, n + 1) = flow(random);  // wages paid by households
  for (int r = 1; r <= n + 3; ++r) table.setRowLabel(r, "r" + std::to_string(r));
  for (int c = 1; c <= n + 2; ++c) table.setColumnLabel(c, "c" + std::to_string(c));
  // This bounds the input coefficients. A sector buys at most 6 * 10 = 60 from the others, while
  // its value added is at least 60, so each column of A adds up to no more than one half and I - A
  // can be inverted.
  for (int c = 1; c <= n; ++c) table.at(n + 2, c) += 60;  // productive: large value added
  ImpactMultipliersRequest q;
  q.s1 = 1, q.s2 = n, q.f1 = n + 1, q.f2 = n + 2, q.e1 = n + 1, q.e2 = n + 2;
  // Emissions come before wages, so the result's columns are output, emissions and wages for type
  // I, then the same three for type II.
  q.effects = {n + 3, n + 1};
  q.householdRow = n + 1, q.householdColumn = n + 1;
  ASSERT_TRUE(RunImpactMultipliers(t.context, table, q).ok());
  const LabeledMatrix m = ReadWrittenMatrix(folder.File("IMPACT.txt"), n, 6);

  std::vector<double> x(n + 2, 0.0);
  for (int j = 1; j <= n; ++j) {
    // The sum stops at row n + 2, because emissions are not a payment and do not belong to the
    // gross output. Slot 0 of x stays unused, which keeps the indices in step with the table's.
    for (int r = 1; r <= n + 2; ++r) x[size_t(j)] += table.at(r, j);
  }
  // The household account is scaled by its income, the total of the wages row. Its spending in the
  // household column need not equal that.
  double income = 0;
  for (int c = 1; c <= n + 2; ++c) income += table.at(n + 1, c);
  x[size_t(n + 1)] = income;
  // I - Abar over n + 1 accounts; its leading n x n block is I - A.
  const auto leontief = [&](int order) {
    Matrix b(order, order);
    for (int i = 1; i <= order; ++i) {
      for (int j = 1; j <= order; ++j) {
        b.at(i, j) = (i == j ? 1 : 0) - table.at(i, j) / x[size_t(j)];
      }
    }
    Matrix inverse;
    // An ASSERT macro returns without a value and would not compile in a lambda that returns a
    // matrix, so a failed inversion is only recorded here.
    EXPECT_TRUE(Invert(order, b, inverse, t.context));
    return inverse;
  };
  const Matrix l = leontief(n);
  const Matrix lbar = leontief(n + 1);
  for (int j = 1; j <= n; ++j) {
    double output = 0, outputII = 0, emissions = 0, emissionsII = 0;
    for (int i = 1; i <= n; ++i) {
      const double c = table.at(n + 3, i) / x[size_t(i)];
      output += l.at(i, j);
      outputII += lbar.at(i, j);
      emissions += c * l.at(i, j);
      emissionsII += c * lbar.at(i, j);
    }
    const double tolerance = 1e-10;
    EXPECT_NEAR(m.at(j, 1), output, tolerance) << "sector " << j;
    EXPECT_NEAR(m.at(j, 2), emissions, tolerance) << "sector " << j;
    EXPECT_NEAR(m.at(j, 4), outputII, tolerance) << "sector " << j;
    EXPECT_NEAR(m.at(j, 5), emissionsII, tolerance) << "sector " << j;
    // Wages are read straight from the household row of the inverse. Summing wage coefficients
    // over the sectors alone would miss the wages that households pay themselves and give a
    // smaller figure whenever that entry is positive.
    EXPECT_NEAR(m.at(j, 6), lbar.at(n + 1, j), tolerance) << "sector " << j;
    EXPECT_GE(m.at(j, 4), m.at(j, 1)) << "sector " << j;
  }
}

// Refusals that the data reveal: each is shown with the dialog's title and
// writes nothing.
TEST_F(ImpactMultipliersTest, RefusesWhatCannotBeSolved) {
  // Each case carries its own request, since the tables differ in size and in whether households
  // are closed.
  struct Case {
    const char* name;
    LabeledMatrix table;
    ImpactMultipliersRequest request;
    std::string message;
  };
  ImpactMultipliersRequest twoSectors;
  twoSectors.s1 = 1, twoSectors.s2 = 2, twoSectors.f1 = 3, twoSectors.f2 = 3;
  twoSectors.e1 = 3, twoSectors.e2 = 3, twoSectors.effects = {3};
  twoSectors.householdRow = 3, twoSectors.householdColumn = 3;
  ImpactMultipliersRequest incomeless = twoSectors;
  incomeless.e2 = 4;
  ImpactMultipliersRequest open = twoSectors;
  open.householdRow = open.householdColumn = 0;
  // In the second table B's whole output of 4 is its purchase from itself, so its column of I - A
  // is all zeros. In the third, each column of Abar adds up to 1, such as .2 + .4 + .4 for A and
  // 40/90 + 50/90 for households. The columns of I - Abar then add up to 0, although I - A alone
  // can be inverted.
  const std::vector<Case> cases = {
      {"no household income",
       LabeledTable({"A", "B", "W", "P"}, {"A", "B", "H"},
                    {{1, 1, 5}, {1, 1, 5}, {0, 0, 0}, {3, 3, 0}}),
       incomeless,
       "The household income row 3 (W) has no total over the sectors and final demands.\r"
       "Households cannot be made endogenous."},
      {"a sector that only buys from itself",
       LabeledTable({"A", "B", "W"}, {"A", "B", "H"}, {{1, 0, 5}, {1, 4, 5}, {2, 0, 0}}), open,
       "The Leontief matrix (I - A) is singular."},
      // Wages are all of value added and households spend all of them.
      {"households that close every leakage",
       LabeledTable({"A", "B", "W"}, {"A", "B", "H"}, {{20, 30, 40}, {40, 20, 50}, {40, 50, 0}}),
       twoSectors, "With households endogenous the Leontief matrix (I - Abar) is singular."},
  };
  for (const Case& c : cases) {
    // All cases share the fixture's context, so earlier messages must go before they can be
    // counted.
    t.messages.shown.clear();
    const RunResult<FiledReports> result = RunImpactMultipliers(t.context, c.table, c.request);
    ASSERT_FALSE(result.ok()) << c.name;
    EXPECT_EQ(result.failure().message, c.message) << c.name;
    ASSERT_EQ(t.messages.shown.size(), 1u) << c.name;
    EXPECT_EQ(t.messages.shown[0].text, c.message) << c.name;
    EXPECT_EQ(t.messages.shown[0].title, "Multipliers Error") << c.name;
    EXPECT_TRUE(NothingWritten()) << c.name;
  }
}

// Each case makes one change to a valid closed request and expects a single warning and the
// control at fault. When only one of the two household boxes is filled, the focus goes to the
// empty one.
TEST_F(ImpactMultipliersTest, ChecksTheSelectionsInOrder) {
  struct Case {
    const char* name;
    void (*change)(ImpactMultipliersRequest&);
    int focus;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no effects", [](ImpactMultipliersRequest& q) { q.effects.clear(); }, kEffectList,
       "Select effect rows."},
      {"an effect among the sectors",
       [](ImpactMultipliersRequest& q) {
         q.effects = {6, 2};
       },
       kEffectList,
       "Effect row 2 (Manu) is a sector row.\rEffects are measured on rows other than the "
       "sectors."},
      {"a household row alone", [](ImpactMultipliersRequest& q) { q.householdColumn = 0; },
       kHouseholdColumnBox,
       "Name both the household income row and the household consumption column, or neither."},
      {"a household row outside value added",
       [](ImpactMultipliersRequest& q) { q.householdRow = 6; }, kHouseholdRowBox,
       "The household income row must be one of the value added rows."},
      {"a household column outside final demand",
       [](ImpactMultipliersRequest& q) { q.householdColumn = 2; }, kHouseholdColumnBox,
       "The household consumption column must be one of the final demand columns."},
      {"value added among the sectors", [](ImpactMultipliersRequest& q) { q.e1 = 3; }, kSectorList,
       "Overlapping, inconsistent selection of sectors and value added rows."},
  };
  for (const Case& c : cases) {
    ImpactMultipliersRequest q = HandRequest(true);
    c.change(q);
    t.messages.shown.clear();
    EXPECT_EQ(CheckImpactMultipliers(q, ImpactHandTable(), t.context), c.focus) << c.name;
    ASSERT_EQ(t.messages.shown.size(), 1u) << c.name;
    EXPECT_EQ(t.messages.shown[0].text, c.message) << c.name;
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning) << c.name;
  }
  t.messages.shown.clear();
  // The unchanged request must give no focus and no message; otherwise the cases above could fail
  // for a reason they share.
  EXPECT_FALSE(CheckImpactMultipliers(HandRequest(true), ImpactHandTable(), t.context));
  EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
}  // namespace corvane
