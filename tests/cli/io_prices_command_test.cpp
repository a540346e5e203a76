/*
 * Runs the io-prices command against a small text table and compares the exit status, the two
 * output streams and the saved files with fixed expectations. The fixture hands the command name,
 * the table and a default set of options to CommandFixture; a test then gives Run its extra words
 * and, as a second argument, options that join or replace the defaults. Results are read back from
 * the OUT files in the fixture's folder. Refusals by the price model and mistakes in the options
 * are checked in separate tests, because they are reported in different forms. The help test needs
 * no table and calls RunBatch directly.
 */
#include <gtest/gtest.h>

#include "core/values/general_number.h"
#include "core/values/label_text.h"
#include "tests/cli/command_fixture.h"
#include "tests/support/matrix_file_text.h"
#include "tests/support/price_table.h"

namespace corvane::cli {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;

// The price table as a text matrix file.
std::string PriceTableFile() { return testing::MatrixFileText(testing::PriceTable()); }

// Sectors take rows and columns 1:2, and value added and final demands take 3:4, so row 5 and
// column 5 of the 5 x 5 table stay free. They are the places left for a deflator row and a price
// column, which must lie outside those ranges.
class IoPricesCommandTest : public CommandFixture {
 protected:
  IoPricesCommandTest()
      : CommandFixture("io-prices", PriceTableFile(),
                       {{"--rows", "5"},
                        {"--columns", "5"},
                        {"--sectors", "1:2"},
                        {"--final-demands", "3:4"},
                        {"--value-added", "3:4"}}) {}
};

TEST_F(IoPricesCommandTest, SolvesAndSaysSoOnStandardOutput) {
  // --print files OUT.prn beside the OUT.txt of --text, and the message names both, the text file
  // first.
  EXPECT_EQ(Run({"--text", "--print"}), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(),
            "IO Price Model - Solution: Corvane has arrived at a solution.\n"
            "The solution is filed in:\n" +
                folder.File("OUT.txt") + "\n" + folder.File("OUT.prn") + "\n");
  const std::string text = ReadFileBytes(folder.File("OUT.txt"));
  // Only the head of the report is compared. The saved file ends its lines with \r\n, whereas the
  // message on standard output uses a bare \n.
  EXPECT_TRUE(
      text.starts_with("Input-output price model without final demand leakages\r\n"
                       "GROSS OUTPUT PRICES:\r\n"
                       "                                  Prices\r\n"
                       " 1 Farms                           1.0\r\n"))
      << text;
}

TEST_F(IoPricesCommandTest, TheDeflatorRowAndTheProjectChoiceAreOptions) {
  // Commodity prices 1.2 and 1 on file, imports of Mills priced in row 5.
  WriteFileBytes(folder.File("T.TXT"), PriceTableFile() + "1,5,1.2\r\n2,5,1\r\n2,4,-10\r\n");
  // The lines added to T.TXT read row,column,value: 1,5,1.2 puts 1.2 into row 1 of the price
  // column, and 2,4,-10 enters the imports of Mills as a negative final demand. Row 5 is accepted
  // for the deflators because it lies below the value added rows 3:4.
  EXPECT_EQ(Run({"--text", "--all-prices", "--leakages"}, {{"--deflator-row", "5"}}), 0)
      << err.str();
  const std::string text = ReadFileBytes(folder.File("OUT.txt"));
  EXPECT_TRUE(text.starts_with("Input-output price model with final demand leakages\r\n")) << text;
  EXPECT_NE(text.find("VALUE ADDED DEFLATORS:"), std::string::npos) << text;
  // q2 = 22 / 19 with the imports at price 2.
  EXPECT_NE(text.find(" 2 Mills                           1.1578947368421"), std::string::npos)
      << text;
}

TEST_F(IoPricesCommandTest, WithoutADeflatorRowOnlyProceedGoesOn) {
  // Leaving out the deflator row changes how leakages are priced, so the run stops with status 1
  // and an explanation until --proceed accepts it.
  EXPECT_EQ(Run({"--text", "--leakages"}), 1);
  EXPECT_EQ(err.str(),
            "Price Model with Leakages - File Confirm: No final demand deflator row was "
            "selected.\nAbsence of deflators means that leakages will be treated as value added "
            "at the price of competing gross output and not as value added at an exogenous "
            "price. --proceed goes on with the leakages at the price of competing gross "
            "output.\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(Run({"--text", "--leakages", "--proceed"}), 0);
  EXPECT_NE(out.str(), "");
}

TEST_F(IoPricesCommandTest, PrintsTheWindowsRefusals) {
  // Column 4 is inside the final demands 3:4, and row 4 is inside the value added rows 3:4, so the
  // first two cases fail on position. The third narrows the final demands to column 3, which puts
  // column 4 to their right and lets the run get as far as finding no factor prices. In the last,
  // sectors 1:3 share index 3 with the final demands.
  const Refusal cases[] = {
      {{"--text"},
       {{"--price-column", "4"}},
       "Price Model Error: The column that holds input prices must be to the right of the FD "
       "columns.\n"},
      {{"--text", "--leakages"},
       {{"--deflator-row", "4"}},
       "Price Model Error: The row that holds final demand deflators must be below the value "
       "added rows.\n"},
      {{"--text"},
       {{"--final-demands", "3"}, {"--price-column", "4"}},
       "Price Model Error: There are no primary factor prices on file. There is no price model "
       "solution.\n"},
      {{"--text"},
       {{"--sectors", "1:3"}},
       "Price Model Error: Overlapping, inconsistent selection of sectors and final demands.\n"},
  };
  for (const Refusal& refusal : cases) ExpectRefused(refusal);
}

TEST_F(IoPricesCommandTest, AChoiceBeyondTheStatedTableIsAUsageError) {
  // Two limits are at work: 6 is a valid index but lies past the 5 rows and columns stated, while
  // 0 is below the lowest index. 4:5 fails because these options take one index, not a range.
  const std::pair<std::map<std::string, std::string>, std::string> mistakes[] = {
      {{{"--price-column", "6"}}, "--price-column: reaches beyond the stated columns (5)"},
      {{{"--deflator-row", "6"}}, "--deflator-row: reaches beyond the stated rows (5)"},
      {{{"--deflator-row", "0"}}, "--deflator-row: takes indices from 1 to 1024, not '0'"},
      {{{"--price-column", "4:5"}}, "--price-column: takes indices from 1 to 1024, not '4:5'"},
  };
  for (const auto& [replaced, said] : mistakes) ExpectUsageError(replaced, said);
}

TEST(BatchRun, HelpListsThePriceCommandAndItsOwnOptions) {
  std::ostringstream out, err;
  EXPECT_EQ(RunBatch({"--help"}, out, err), 0);
  EXPECT_NE(out.str().find("io-prices"), std::string::npos) << out.str();
  // Empties the stream so that the searches below cannot be satisfied by the general help printed
  // before.
  out.str("");
  EXPECT_EQ(RunBatch({"io-prices", "--help"}, out, err), 0);
  for (const char* option : {"--price-column", "--deflator-row", "--all-prices", "--proceed",
                             "--leakages", "--multipliers-only", "--replace"}) {
    EXPECT_NE(out.str().find(option), std::string::npos) << option;
  }
}

TEST_F(IoPricesCommandTest, MultipliersOnlyWritesThePriceMultipliers) {
  EXPECT_EQ(Run({"--multipliers-only", "--text"}), 0);
  // The first 42 characters carry the general title, not the "IO Price Model" title that a full
  // price solution prints.
  EXPECT_EQ(out.str().substr(0, 42), "Corvane - Solution: Corvane has arrived at");
  const std::string saved = ReadFileBytes(folder.File("OUT.txt"));
  EXPECT_NE(saved.find("1,2,.625\r\n"), std::string::npos) << saved;  // .3 / .48
}

}  // namespace
}  // namespace corvane::cli
