/*
 * Reads the bundled sample table from its text file and its worksheet copy, and checks the figures
 * and labels. Both tests go through one helper, which also requires that reading succeeds without
 * a message and finds the expected size.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/matrix_files/matrix_reader.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

// The first 13 rows and columns are the sectors, which leaves six further rows and ten further
// columns.
constexpr int kRows = 19;
constexpr int kColumns = 23;
constexpr int kSectors = 13;

LabeledMatrix ReadSample(const std::string& file) {
  testing::TestContext test;
  InputFileList& list = test.state.inputFileLists[0];
  list.names[0] = std::string(CORVANE_SOURCE_DIR) + "/data/samples/" + file;
  // The index of the last name counts from zero, so 0 means a list of one file.
  list.last = 0;
  LabeledMatrix table(kRows, kColumns);
  const MatrixRead read = ReadMatrix(test.context, list, table);
  EXPECT_TRUE(read.ok()) << file;
  const FoundSize& found = read.found;
  EXPECT_TRUE(test.messages.shown.empty()) << file;
  EXPECT_EQ(found.rows, kRows);
  EXPECT_EQ(found.columns, kColumns);
  return table;
}

// The published table balances: each sector's sales (intermediate, final
// demand, exports, less imports and import duties) equal its purchases
// (intermediate inputs and value added), and the outputs sum to the
// published total of 939,674,856 million yen.
TEST(SampleTable, JapanTableBalancesAsPublished) {
  const LabeledMatrix table = ReadSample("japan2011.txt");
  double totalOutput = 0;
  for (int s = 1; s <= kSectors; ++s) {
    double sales = 0;
    double purchases = 0;
    // The whole row is simply added up, so imports and import duties have to stand in the table as
    // negative numbers.
    for (int c = 1; c <= kColumns; ++c) sales += table.at(s, c);
    for (int r = 1; r <= kRows; ++r) purchases += table.at(r, s);
    EXPECT_DOUBLE_EQ(sales, purchases) << table.rowLabel(s);
    totalOutput += sales;
  }
  EXPECT_DOUBLE_EQ(totalOutput, 939674856.0);
  EXPECT_EQ(table.rowLabel(1), "Agri,forest,fish");
  // Labels come back padded with blanks to 16 characters, so the expected texts carry the blanks
  // too.
  EXPECT_EQ(table.columnLabel(20), "Exports         ");
  EXPECT_EQ(table.rowLabel(19), "Subsidies       ");
}

TEST(SampleTable, WorksheetCopyHoldsTheSameTable) {
  const LabeledMatrix text = ReadSample("japan2011.txt");
  const LabeledMatrix sheet = ReadSample("japan2011.wk1");
  for (int r = 1; r <= kRows; ++r) {
    EXPECT_EQ(sheet.rowLabel(r), text.rowLabel(r));
    // The comparison is exact: both files must give the same doubles, not merely close ones.
    for (int c = 1; c <= kColumns; ++c) EXPECT_EQ(sheet.at(r, c), text.at(r, c)) << r << "," << c;
  }
  for (int c = 1; c <= kColumns; ++c) EXPECT_EQ(sheet.columnLabel(c), text.columnLabel(c));
}

}  // namespace
}  // namespace corvane
