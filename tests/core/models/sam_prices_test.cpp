#include "core/models/sam_prices.h"

#include <gtest/gtest.h>

#include "tests/core/models/sam_run_fixture.h"
#include "tests/support/sam_table.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::ReadFileBytes;
using testing::SamTable;
using testing::SamTableRequest;

class SamPricesTest : public testing::SamRunFixture {
 protected:
  SamPricesTest() : SamRunFixture("SAM Price Model Error", "PRICES") {}
};

TEST_F(SamPricesTest, UnitExogenousPricesGiveUnitPricesWithoutATotal) {
  LabeledMatrix sam = SamTable();
  // Households neither spend nor receive: an empty column costs nothing.
  for (int k = 1; k <= 4; ++k) sam.at(k, 2) = sam.at(2, k) = 0;
  ASSERT_TRUE(RunSamPriceModel(t.context, sam, SamTableRequest(4, {3, 4}, {6})).ok());
  const std::string text = TextReport();
  EXPECT_TRUE(text.starts_with("SAM price model\r\nPRICE PROJECTIONS:\r\n")) << text;
  EXPECT_NE(text.find("\r\n 1 Activities                      1.0\r\n 2 Households      \r\n"
                      " 3 Government     *                1.0\r\n"
                      " 4 RestOfWorld    *                1.0\r\n\r\n"),
            std::string::npos)
      << text;
  EXPECT_TRUE(ReadFileBytes(folder.File("PRICES.prn")).starts_with("\"SAM price model\"\r\n"));
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].title, "SAM Price Model - Solution");
  EXPECT_EQ(t.progress.captions,
            (std::vector<std::string>{
                "Forming the Leontief matrix ...", "Computing unit factor costs ...",
                "Transposing the Leontief matrix ...",
                "LU decomposition of the transposed Leontief matrix ...", "Solving for prices ...",
                "Writing results ...", "Writing results ...", "Corvane"}));
}

TEST_F(SamPricesTest, AnUnpricedAccountInTheLastScenarioIsPaidInProportionInAll) {
  struct Case {
    double lastRestOfWorldPrice;
    const char* firstScenario;  // Activities and Households in scenario 1
  };
  // Government at 2, RestOfWorld at 0 in scenario 1: paid in proportion,
  // every price is 2; paid at 0, P1 = .8 P2 + .2 and P2 = 2/3 P1 + 4/9.
  const Case cases[] = {{0, "2.0"}, {1, "1.1904761904762"}};
  for (const Case& c : cases) {
    LabeledMatrix sam = SamTable();
    sam.at(3, 5) = 2, sam.at(4, 5) = 0;
    sam.at(3, 6) = 1, sam.at(4, 6) = c.lastRestOfWorldPrice;
    ASSERT_TRUE(RunSamPriceModel(t.context, sam, SamTableRequest(4, {3, 4}, {5, 6})).ok());
    EXPECT_NE(TextReport().find(c.firstScenario), std::string::npos)
        << c.lastRestOfWorldPrice << TextReport();
  }
}

TEST_F(SamPricesTest, AScenarioInsideTheAccountsIsReadBeforeTheTableChanges) {
  t.state.leakagesOn = true;
  LabeledMatrix sam = SamTable();
  sam.at(4, 3) = -1;  // turned into RestOfWorld's payment of 1 to the Government
  ASSERT_TRUE(RunSamPriceModel(t.context, sam, SamTableRequest(4, {3, 4}, {3}, true)).ok());
  // The scenario is the Government column as it was: Government at 0,
  // RestOfWorld at -1.
  EXPECT_NE(TextReport().find(" 4 RestOfWorld    *               -1.0\r\n"), std::string::npos)
      << TextReport();
  EXPECT_TRUE(TextReport().ends_with("\r\nTransposed and changed sign of negative cells\r\n"));
  EXPECT_EQ(sam.at(3, 4), 1);
}

}  // namespace
}  // namespace corvane
