/*
 * Tests the conversion of a Make matrix, industries by commodities, and a Use matrix into one
 * symmetric table under the industry or the commodity technology assumption. In the fixture,
 * Convert hands matrices held in memory to ConvertAndSave together with a Description of the
 * blocks in the Use matrix, and ReadBack fetches the table from SYM.txt. Expected values come
 * mainly from identities, such as shares that add up to 1 or a product that must give the Use
 * matrix back. Two tests stand outside the fixture: one covers the checks on a request and its
 * boxes, the other a run that starts from files.
 */
#include "core/models/production_technology.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/models/use_matrix_description.h"
#include "tests/support/labeled_table.h"
#include "tests/support/make_use_tables.h"
#include "tests/support/recording_file_boxes.h"
#include "tests/support/synthetic_table.h"
#include "tests/support/test_context.h"
#include "tests/support/test_random.h"
#include "tests/support/written_matrix.h"

namespace corvane {
namespace {

using testing::RecordingFileBoxes;
using testing::TempFolder;
using testing::TestContext;

constexpr const char* kTitle = "Production Technology";

const auto Table = testing::LabeledTable;
using testing::ThreeIndustryUse;
using testing::TwoByTwoUse;

// Marks the blocks of a Use matrix: commodities are its first rows and industries its first
// columns, with value added below and final demand to the right. For 2, 2, 4, 4 the latter two
// blocks both span 3 to 4. `rows` must exceed `commodities` and `columns` must exceed
// `industries`, or such a block would end before it begins.
ListBlocks Description(int industries, int commodities, int rows, int columns) {
  AccountSelection selection;
  selection.SetBlock(kIndustryList, 1, static_cast<int16_t>(industries));
  selection.SetBlock(kCommodityList, 1, static_cast<int16_t>(commodities));
  selection.SetBlock(kPrimaryInputList, static_cast<int16_t>(commodities + 1),
                     static_cast<int16_t>(rows));
  selection.SetBlock(kUseFinalDemandList, static_cast<int16_t>(industries + 1),
                     static_cast<int16_t>(columns));
  return BlocksOf(selection);
}

// One output file and one list of messages serve a whole test. A test that converts more than once
// overwrites the file, so it has to read a table back before the next conversion.
class ProductionTechnologyTest : public ::testing::Test {
 protected:
  ProductionTechnologyTest() {
    t.state.errorTitle = kTitle;
    // Written and ReadBack look for this same path, so the three must change together.
    t.state.outputOptions = {false, true, false, false, folder.File("SYM.txt")};
  }

  // Starts after the checks and the reading of files. The blocks are laid out from `ni` and `nc`
  // as they stand at the call, so a test with other counts sets them first; the outer size comes
  // from `use`.
  TechnologyRun Convert(const LabeledMatrix& make, const LabeledMatrix& use,
                        TechnologyAssumption assumption, SymmetricTable table) {
    TechnologyRequest request;
    request.assumption = assumption;
    request.table = table;
    return ConvertAndSave(t.context, request, make, use,
                          Description(ni, nc, use.rows(), use.columns()));
  }

  bool Written() const { return std::filesystem::exists(folder.File("SYM.txt")); }

  // The caller states the size: industries or commodities plus the value-added rows, by the same
  // number plus the final-demand columns.
  LabeledMatrix ReadBack(int rows, int columns) {
    return testing::ReadWrittenMatrix(folder.File("SYM.txt"), rows, columns);
  }

  // Compares cells, not labels. The size ASSERTs come first so that at() stays within both
  // matrices; they end this helper, not the calling test.
  static void ExpectSameValues(const LabeledMatrix& got, const LabeledMatrix& expected) {
    ASSERT_EQ(got.rows(), expected.rows());
    ASSERT_EQ(got.columns(), expected.columns());
    for (int r = 1; r <= got.rows(); ++r) {
      for (int c = 1; c <= got.columns(); ++c) {
        EXPECT_NEAR(got.at(r, c), expected.at(r, c), 1e-9) << "row " << r << ", column " << c;
      }
    }
  }

  // Labels come back padded with spaces to 16 characters, which is why the strings expected in the
  // tests carry trailing spaces.
  static std::vector<std::string> RowLabels(const LabeledMatrix& m) {
    std::vector<std::string> labels;
    for (int r = 1; r <= m.rows(); ++r) labels.push_back(m.rowLabel(r));
    return labels;
  }
  static std::vector<std::string> ColumnLabels(const LabeledMatrix& m) {
    std::vector<std::string> labels;
    for (int c = 1; c <= m.columns(); ++c) labels.push_back(m.columnLabel(c));
    return labels;
  }

  TempFolder folder;
  TestContext t;
  // The counts of industries and commodities that Convert marks in the Use matrix.
  int ni = 2;
  int nc = 2;
};

TEST_F(ProductionTechnologyTest, ADiagonalMakeMatrixGivesTheUseMatrixBack) {
  // Each industry makes only its own commodity, as much as its total: q = g.
  const LabeledMatrix make = Table({}, {}, {{90, 0}, {0, 130}});
  const LabeledMatrix use = TwoByTwoUse();
  // With one producer for each commodity, market shares and product mix are both the identity
  // matrix (90 / 90 and 130 / 130 on the diagonal), so the four combinations must give the same
  // numbers.
  for (const auto assumption : {TechnologyAssumption::Industry, TechnologyAssumption::Commodity}) {
    for (const auto table :
         {SymmetricTable::IndustryByIndustry, SymmetricTable::CommodityByCommodity}) {
      SCOPED_TRACE(::testing::Message()
                   << "commodity assumption " << (assumption == TechnologyAssumption::Commodity)
                   << ", commodity table " << (table == SymmetricTable::CommodityByCommodity));
      EXPECT_TRUE(Convert(make, use, assumption, table).ok());
      const LabeledMatrix result = ReadBack(4, 4);
      ExpectSameValues(result, use);
      // The values agree for both kinds of table, so the labels alone tell which one was made.
      if (table == SymmetricTable::IndustryByIndustry) {
        // The industries name the first rows, the other rows keep their names.
        EXPECT_EQ(RowLabels(result),
                  (std::vector<std::string>{"Farms           ", "Plants          ",
                                            "Wages           ", "Profit          "}));
        EXPECT_EQ(ColumnLabels(result), ColumnLabels(use));
      } else {
        EXPECT_EQ(ColumnLabels(result),
                  (std::vector<std::string>{"Grain           ", "Steel           ",
                                            "House           ", "Export          "}));
        EXPECT_EQ(RowLabels(result), RowLabels(use));
      }
    }
  }
}

TEST_F(ProductionTechnologyTest, TheIndustryAssumptionSpreadsEachCommodityByMarketShares) {
  // q = [90, 130]: Farms make 80/90 of the grain and 10/130 of the steel.
  const LabeledMatrix make = testing::MixedMake();
  ASSERT_TRUE(Convert(make, TwoByTwoUse(), TechnologyAssumption::Industry,
                      SymmetricTable::IndustryByIndustry)
                  .ok());
  const LabeledMatrix result = ReadBack(4, 4);
  // Final demand takes 50 of grain and 60 of steel here. By their share of each market the Farms
  // supply 44.44 + 4.62 = 49.06.
  EXPECT_NEAR(result.at(1, 3), 80.0 / 90 * 50 + 10.0 / 130 * 60, 1e-9);
  // The Farms use 10 of grain and 30 of steel, of which the Plants supply 1.11 + 27.69 = 28.80.
  EXPECT_NEAR(result.at(2, 1), 10.0 / 90 * 10 + 120.0 / 130 * 30, 1e-9);
  // Market shares add up to 1, so every column keeps its total over the commodities.
  for (int c = 1; c <= 4; ++c) {
    // In column 1 both sides come to 10 + 30 = 40.
    EXPECT_NEAR(result.at(1, c) + result.at(2, c), TwoByTwoUse().at(1, c) + TwoByTwoUse().at(2, c),
                1e-9);
  }
  // rfind from position 0 can match at the start alone, so this tests a prefix and leaves the rest
  // of the message open.
  EXPECT_EQ(t.messages.shown.back().text.rfind("Corvane has arrived at a solution.", 0), 0u);
}

TEST_F(ProductionTechnologyTest, TheCommodityTableHasTheCommodityOutputsAsColumnTotals) {
  // Without a totals row, every coefficient column of B adds up to 1.
  const LabeledMatrix make = testing::MixedMake();
  for (const auto assumption : {TechnologyAssumption::Industry, TechnologyAssumption::Commodity}) {
    ASSERT_TRUE(
        Convert(make, TwoByTwoUse(), assumption, SymmetricTable::CommodityByCommodity).ok());
    const LabeledMatrix result = ReadBack(4, 4);
    // These are the column sums of the Make matrix, 80 + 10 and 10 + 120. Coefficient columns that
    // add up to 1, combined and multiplied by a commodity's output, must add up to that output
    // under either assumption.
    const double q[] = {90, 130};
    for (int j = 1; j <= 2; ++j) {
      double total = 0;
      // The sum takes in the value added of rows 3 and 4; over the commodity rows alone it would
      // fall short of the output.
      for (int r = 1; r <= 4; ++r) total += result.at(r, j);
      EXPECT_NEAR(total, q[j - 1], 1e-9) << "commodity " << j;
    }
  }
}

TEST_F(ProductionTechnologyTest, TheCommodityAssumptionInvertsTheProductMix) {
  const LabeledMatrix make = testing::MixedMake();
  ASSERT_TRUE(Convert(make, TwoByTwoUse(), TechnologyAssumption::Commodity,
                      SymmetricTable::IndustryByIndustry)
                  .ok());
  const LabeledMatrix result = ReadBack(4, 4);
  // P W = U over the commodity rows, P[j][i] = V[i][j] / (industry i's output).
  const double p[2][2] = {{80.0 / 90, 10.0 / 130}, {10.0 / 90, 120.0 / 130}};
  for (int j = 0; j < 2; ++j) {
    for (int c = 1; c <= 4; ++c) {
      EXPECT_NEAR(p[j][0] * result.at(1, c) + p[j][1] * result.at(2, c), TwoByTwoUse().at(j + 1, c),
                  1e-9);
    }
  }
}

TEST_F(ProductionTechnologyTest, MoreIndustriesThanCommoditiesLengthenTheIndustryTable) {
  // With three industries and two commodities the Use matrix is 4 by 5, the industry table 5 by 5
  // and the commodity table 4 by 4. Convert reads `ni`, so it is set before the first call.
  ni = 3;
  const LabeledMatrix make = testing::ThreeIndustryMake();
  const LabeledMatrix use = ThreeIndustryUse();
  ASSERT_TRUE(
      Convert(make, use, TechnologyAssumption::Industry, SymmetricTable::IndustryByIndustry).ok());
  LabeledMatrix result = ReadBack(5, 5);
  EXPECT_EQ(RowLabels(result),
            (std::vector<std::string>{"Farms           ", "Plants          ", "Mines           ",
                                      "Wages           ", "Profit          "}));
  for (int c = 1; c <= 5; ++c) {
    // Value added moves down from rows 3 and 4 to rows 4 and 5, because three industry rows take
    // the place of two commodity rows. Its values carry over unchanged, so the comparison can be
    // exact.
    EXPECT_EQ(result.at(4, c), use.at(3, c));
    EXPECT_EQ(result.at(5, c), use.at(4, c));
  }
  ASSERT_TRUE(
      Convert(make, use, TechnologyAssumption::Industry, SymmetricTable::CommodityByCommodity)
          .ok());
  result = ReadBack(4, 4);
  EXPECT_EQ(ColumnLabels(result),
            (std::vector<std::string>{"Grain           ", "Steel           ", "House           ",
                                      "Export          "}));
  // Final demand begins at column 3 here, after two commodity columns; in the Use matrix it begins
  // at column 4, after three industries.
  EXPECT_EQ(result.at(1, 3), 50);
}

TEST_F(ProductionTechnologyTest, ACommodityThatNoIndustryMakesKeepsZeroColumns) {
  // Both industries make grain alone, so q = [220, 0]. A market share of steel would be 0 / 0, and
  // a NaN from it would fail the exact comparison with 0.
  const LabeledMatrix make = Table({}, {}, {{90, 0}, {130, 0}});
  ASSERT_TRUE(Convert(make, TwoByTwoUse(), TechnologyAssumption::Industry,
                      SymmetricTable::CommodityByCommodity)
                  .ok());
  const LabeledMatrix result = ReadBack(4, 4);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(result.at(r, 2), 0) << "row " << r;
  // The grain column has to carry the inputs of both industries, 90 + 130.
  double grain = 0;
  for (int r = 1; r <= 4; ++r) grain += result.at(r, 1);
  EXPECT_NEAR(grain, 220, 1e-9);
  // Steel is used (its row of the Use matrix holds 160), so the table cannot balance for it.
  ASSERT_FALSE(t.messages.shown.empty());
  // The warning is first in the list although the conversion succeeds; the lost balance is
  // reported, not refused.
  EXPECT_EQ(t.messages.shown[0].text,
            "Commodity 2 (Steel) is used, but the Make matrix gives it no output: the table does "
            "not balance for it.");
  EXPECT_EQ(t.messages.shown[0].title, kTitle);
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
}

TEST_F(ProductionTechnologyTest, OnlyAUsedCommodityWithoutOutputIsWarnedOf) {
  // Steel is neither made nor used: nothing is lost, and nothing is said.
  LabeledMatrix use = TwoByTwoUse();
  for (int c = 1; c <= 4; ++c) use.at(2, c) = 0;
  // The totals stay as they were: 10 + 0 + 70 + 10 = 90 and 20 + 0 + 100 + 10 = 130.
  use.at(3, 1) = 70, use.at(3, 2) = 100;  // value added keeps the industry totals
  const LabeledMatrix make = Table({}, {}, {{90, 0}, {130, 0}});
  ASSERT_TRUE(
      Convert(make, use, TechnologyAssumption::Industry, SymmetricTable::CommodityByCommodity)
          .ok());
  // The list need not be empty, since a successful run shows a message of its own; it is the
  // warning icon that must be absent.
  for (const Message& message : t.messages.shown) {
    EXPECT_NE(message.icon, MessageIcon::Warning) << message.text;
  }
}

TEST_F(ProductionTechnologyTest, AnIndustryWithoutInputsHasZeroCoefficients) {
  // Plants use nothing at all, yet make some steel: their share of it comes
  // with no inputs, and the table stays finite.
  LabeledMatrix use = TwoByTwoUse();
  // The Plants' column total becomes 0, so a plain division would give 0 / 0. Inputs that are all
  // 0 yield zero coefficients, whereas inputs that merely cancel out to 0 are refused, as
  // RefusesWhatItCannotConvert shows.
  for (int r = 1; r <= 4; ++r) use.at(r, 2) = 0;
  const LabeledMatrix make = Table({}, {}, {{90, 10}, {0, 30}});
  ASSERT_TRUE(
      Convert(make, use, TechnologyAssumption::Industry, SymmetricTable::CommodityByCommodity)
          .ok());
  const LabeledMatrix result = ReadBack(4, 4);
  // Steel: q = 40, a quarter made by the Farms, whose inputs per unit are use / 90.
  EXPECT_NEAR(result.at(3, 2), 40.0 / 90 * 10.0 / 40 * 40, 1e-9);
}

TEST_F(ProductionTechnologyTest, TheProductMixTimesTheCommodityAssumptionsTableGivesTheUseMatrix) {
  // A seeded table of 50 commodities and industries (value added below,
  // final demand right), and a Make matrix in which each industry makes
  // mostly its own commodity and a little of a few others.
  ni = nc = 50;
  testing::TestRandom random;
  const LabeledMatrix use = testing::SyntheticTable({5, 10, random.seed()});
  LabeledMatrix make(ni, nc);
  std::uniform_real_distribution<double> draw(0, 1);
  for (int i = 1; i <= ni; ++i) {
    for (int j = 1; j <= nc; ++j) {
      // The diagonal lies between 100 and 200. About one in ten of the 49 other cells in a row
      // gets up to 10, some 25 together on average, so the diagonal dominates and the product mix
      // stays far from singular. The second `if` draws once to pick a cell and once more for its
      // size.
      if (i == j) make.at(i, j) = 100 + 100 * draw(random);
      if (i != j && draw(random) < 0.1) make.at(i, j) = 10 * draw(random);
    }
  }
  ASSERT_TRUE(
      Convert(make, use, TechnologyAssumption::Commodity, SymmetricTable::IndustryByIndustry).ok())
      << ::testing::PrintToString(t.messages.Texts());
  const LabeledMatrix w = ReadBack(use.rows(), use.columns());
  // P[j][i]: the share of commodity j in what industry i makes.
  std::vector<double> made(static_cast<size_t>(ni) + 1, 0.0);
  for (int i = 1; i <= ni; ++i) {
    for (int j = 1; j <= nc; ++j) made[static_cast<size_t>(i)] += make.at(i, j);
  }
  for (int j = 1; j <= nc; ++j) {
    for (int c = 1; c <= use.columns(); ++c) {
      double sum = 0;
      // The product mix times the table must give the Use matrix back, so the test needs no
      // inversion of its own.
      for (int i = 1; i <= ni; ++i)
        sum += make.at(i, j) / made[static_cast<size_t>(i)] * w.at(i, c);
      // The tolerance grows with the cell, 5e-6 at 5000, but does not fall below 1e-9, since a
      // purely relative one would shrink to nothing for cells near 0.
      EXPECT_NEAR(sum, use.at(j, c), 1e-9 * std::max(1.0, std::abs(use.at(j, c))))
          << "commodity " << j << ", column " << c;
    }
  }
}

TEST_F(ProductionTechnologyTest, RefusesWhatItCannotConvert) {
  LabeledMatrix balancing = TwoByTwoUse();
  balancing.at(2, 2) = -90;  // Plants: 20 - 90 + 60 + 10 = 0
  LabeledMatrix noValueAdded = TwoByTwoUse();
  // Rows 3 and 4 are the value added; with both industries at 0 there, none is left in the table.
  for (int c = 1; c <= 2; ++c) noValueAdded.at(3, c) = noValueAdded.at(4, c) = 0;
  struct Case {
    const char* what;
    LabeledMatrix make;
    LabeledMatrix use;
    TechnologyAssumption assumption;
    SymmetricTable table;
    std::string message;
    std::string title;
  };
  // The Make matrix {{90, 0}, {130, 0}} gives the product mix {{1, 1}, {0, 0}}, which has no
  // inverse; under the industry assumption the same matrix is converted with a warning. In the
  // last case the inputs of the Plants cancel out, so their coefficients would need a division by
  // 0. The missing value added is the one refusal with a title other than kTitle.
  const Case cases[] = {
      {"no value added", Table({}, {}, {{90, 0}, {0, 130}}), noValueAdded,
       TechnologyAssumption::Industry, SymmetricTable::IndustryByIndustry,
       "There is no value added.", "Corvane - Data Error"},
      {"a make matrix smaller than the blocks", Table({}, {}, {{90, 0, 0}}), TwoByTwoUse(),
       TechnologyAssumption::Industry, SymmetricTable::IndustryByIndustry,
       "The Make matrix has 1 industry rows and 3 commodity columns, fewer than the 2 industries "
       "and 2 commodities marked in the Use matrix.",
       kTitle},
      // The third commodity column has no row in the Use matrix: it was dropped.
      {"a make matrix with more commodities than marked", Table({}, {}, {{90, 0, 5}, {0, 130, 0}}),
       TwoByTwoUse(), TechnologyAssumption::Industry, SymmetricTable::IndustryByIndustry,
       "The Make matrix has 2 industry rows and 3 commodity columns, more than the 2 industries "
       "and 2 commodities marked in the Use matrix.",
       kTitle},
      // The third industry has no column in the Use matrix: the table had its row only.
      {"a make matrix with more industries than marked", Table({}, {}, {{90, 0}, {0, 130}, {5, 5}}),
       TwoByTwoUse(), TechnologyAssumption::Industry, SymmetricTable::IndustryByIndustry,
       "The Make matrix has 3 industry rows and 2 commodity columns, more than the 2 industries "
       "and 2 commodities marked in the Use matrix.",
       kTitle},
      {"a singular product mix", Table({}, {}, {{90, 0}, {130, 0}}), TwoByTwoUse(),
       TechnologyAssumption::Commodity, SymmetricTable::IndustryByIndustry, "Singular matrix",
       kTitle},
      {"an industry total of 0 with inputs", Table({}, {}, {{90, 0}, {0, 130}}), balancing,
       TechnologyAssumption::Industry, SymmetricTable::CommodityByCommodity,
       "The inputs and value added of industry Plants add up to 0, so its input coefficients are "
       "not defined.",
       kTitle},
  };
  for (const Case& c : cases) {
    // A new context for each case lets the number of messages be exactly 1 without clearing a
    // list. The output path still comes from `t`, so Written looks in the right folder.
    TestContext context;
    context.state.errorTitle = kTitle;
    context.state.outputOptions = t.state.outputOptions;
    TechnologyRequest request;
    request.assumption = c.assumption;
    request.table = c.table;
    // Convert is not used because it works on `t`. The description stays at 2 industries and 2
    // commodities while the Make matrix varies, and the size cases turn on that difference.
    const TechnologyRun converted =
        ConvertAndSave(context.context, request, c.make, c.use, Description(2, 2, 4, 4));
    ASSERT_FALSE(converted.ok()) << c.what;
    EXPECT_EQ(converted.failure().end, RunEnd::Refused) << c.what;
    EXPECT_EQ(converted.failure().message, c.message) << c.what;
    ASSERT_EQ(context.messages.shown.size(), 1u) << c.what;
    EXPECT_EQ(context.messages.shown[0].text, c.message);
    EXPECT_EQ(context.messages.shown[0].title, c.title);
    EXPECT_FALSE(Written()) << c.what;
  }
}

TEST_F(ProductionTechnologyTest, AMakeMatrixThatIsNotSquareAsksBeforeTheIndustryAssumption) {
  // Three industries making two commodities give a product mix of 2 by 3, which has no inverse, so
  // a request for the commodity assumption leads to a question.
  ni = 3;
  const LabeledMatrix make = testing::ThreeIndustryMake();
  struct Case {
    MessageAnswer answer;
    // The control to return to. No names the assumption, while Cancel is a refusal without a
    // control.
    std::optional<TechnologyField> focus;
  };
  for (const Case& c : {Case{MessageAnswer::Yes, std::nullopt},
                        Case{MessageAnswer::No, TechnologyField::Assumption},
                        Case{MessageAnswer::Cancel, std::nullopt}}) {
    t.messages.shown.clear();
    // The question comes up inside the conversion, so the answer must be set before the call.
    t.messages.Answer(c.answer);
    const TechnologyRun converted =
        Convert(make, ThreeIndustryUse(), TechnologyAssumption::Commodity,
                SymmetricTable::IndustryByIndustry);
    ASSERT_EQ(converted.ok(), c.answer == MessageAnswer::Yes);
    if (converted.ok()) {
      // The result tells the caller that the assumption applied is not the one requested.
      EXPECT_TRUE(converted.value().industryAssumed);
    } else {
      EXPECT_EQ(converted.failure().end, RunEnd::Refused);
      EXPECT_EQ(converted.failure().focus, c.focus);
      EXPECT_FALSE(converted.failure().industryAssumed);
      EXPECT_EQ(converted.failure().message, t.messages.shown.back().text) << "the question";
    }
    EXPECT_EQ(Written(), c.answer == MessageAnswer::Yes);
    ASSERT_FALSE(t.messages.shown.empty());
    const Message& question = t.messages.shown[0];
    EXPECT_EQ(question.text,
              "The Make matrix is not square.  The commodity technology assumption cannot be "
              "implemented.  The industry technology assumption can be implemented.\r"
              "Go ahead under the industry technology assumption?");
    EXPECT_EQ(question.title, kTitle);
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
    // The Yes round leaves a file behind, which Written would still find in the No round.
    std::filesystem::remove(folder.File("SYM.txt"));
  }
  // Under the industry assumption it runs without asking.
  t.messages.shown.clear();
  EXPECT_TRUE(Convert(make, ThreeIndustryUse(), TechnologyAssumption::Industry,
                      SymmetricTable::IndustryByIndustry)
                  .ok());
  // The one message left is that of the finished run; a question would make it two.
  EXPECT_EQ(t.messages.shown.size(), 1u);
}

TEST(TechnologyRequest, RefusesInOrderWithTheDialogsTitle) {
  struct Case {
    TechnologyRequest request;
    std::map<int, std::string> boxes;
    std::string message;
    TechnologyField field;
  };
  TempFolder folder;
  // One cell is enough content, for the refusals below come from the numbers asked for and from
  // the boxes.
  testing::WriteFileBytes(folder.File("MAKE.TXT"), "1,1,1\r\n");
  testing::WriteFileBytes(folder.File("USE.TXT"), "1,1,1\r\n");
  testing::WriteFileBytes(folder.File("USE.WK1"), "");
  // Box 0 belongs to the Make matrix, boxes 4 and 5 to the Use matrix. The case that fills box 4
  // alone therefore lacks a Make file, and USE.WK1 in box 5 makes the mix of types.
  const std::map<int, std::string> named = {{0, folder.File("MAKE.TXT")},
                                            {4, folder.File("USE.TXT")},
                                            {FileBoxes::kOutputBox, folder.File("OUT")}};
  std::map<int, std::string> mixed = named;
  mixed[5] = folder.File("USE.WK1");
  // The four numbers are Make rows, Make columns, Use rows and Use columns, and 2, 2, 3, 3 passes
  // the size checks. The size cases each raise one number that was too small in the case before,
  // which pins down the order of the checks: {2, 1, 2, 2} is short in three places, and the Use
  // rows are reported first.
  const Case cases[] = {
      // Rows first (Make, then Use), then the columns.
      {{1, 1, 2, 2},
       named,
       "Not enough industry rows in the Make matrix.",
       TechnologyField::MakeRows},
      {{2, 1, 2, 2}, named, "Not enough input rows in the Use matrix.", TechnologyField::UseRows},
      {{2, 1, 3, 2},
       named,
       "Not enough commodity columns in the Make matrix.",
       TechnologyField::MakeColumns},
      {{2, 2, 3, 2},
       named,
       "Not enough activity columns in the Use matrix.",
       TechnologyField::UseColumns},
      {{2, 2, 3, 3},
       {{4, folder.File("USE.TXT")}},
       "Enter input-file name(s).",
       TechnologyField::FileBox},
      {{2, 2, 3, 3},
       mixed,
       "Can not mix input files of *.TXT, *.DIF and *.WK1 types.",
       TechnologyField::FileBox},
  };
  for (const Case& c : cases) {
    TestContext t;
    t.state.errorTitle = kTitle;
    t.state.outputOptions.text = true;
    RecordingFileBoxes boxes;
    boxes.texts = c.boxes;
    EXPECT_EQ(CheckTechnologyRequest(t.context, boxes, c.request, folder.File("OUT")), c.field)
        << c.message;
    ASSERT_EQ(t.messages.shown.size(), 1u) << c.message;
    // Compares the beginning alone, so a message may go on after the text given in the case.
    EXPECT_EQ(t.messages.shown[0].text.substr(0, c.message.size()), c.message);
    EXPECT_EQ(t.messages.shown[0].title, kTitle);
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
  }
}

TEST(TechnologyRun, ACancelledDescriptionWritesNothing) {
  TempFolder folder;
  testing::WriteFileBytes(folder.File("MAKE.TXT"), "1,1,90\r\n2,2,130\r\n");
  // The last record, 3,3,0, is the one record in column 3; with it the file reaches the 3 by 3
  // that the request asks for.
  testing::WriteFileBytes(folder.File("USE.TXT"),
                          "1,1,10\r\n2,1,30\r\n3,1,40\r\n1,2,20\r\n2,2,40\r\n3,2,60\r\n3,3,0\r\n");
  TestContext t;
  t.state.errorTitle = kTitle;
  t.state.outputOptions = {false, true, false, false, folder.File("SYM.txt")};
  // The file lists are filled by hand, because this test goes without CheckTechnologyRequest. The
  // 0 is the index of the last name, so each list has one file.
  t.state.inputFileLists[kMakeList] = {{folder.File("MAKE.TXT")}, 0};
  t.state.inputFileLists[kUseList] = {{folder.File("USE.TXT")}, 0};
  const TechnologyRequest request{2, 2, 3, 3};
  int described = 0;
  const TechnologyRun converted =
      RunTechnology(t.context, request, [&](LabeledMatrix& use) -> std::optional<ListBlocks> {
        ++described;
        EXPECT_EQ(use.at(3, 2), 60);
        return std::nullopt;
      });
  ASSERT_FALSE(converted.ok());
  EXPECT_EQ(converted.failure().end, RunEnd::Cancelled);
  EXPECT_EQ(converted.failure().message, "Cancelled.");
  EXPECT_EQ(described, 1);
  // The failure carries a text of its own, yet nothing is shown: a cancelled run ends without a
  // message, unlike a refused one.
  EXPECT_TRUE(t.messages.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(folder.File("SYM.txt")));
}

}  // namespace
}  // namespace corvane
