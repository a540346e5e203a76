#include "core/matrix_files/fitted_matrix_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::TempFolder;
using testing::TestContext;

// The worksheet shows one decimal in columns as wide as the grand total's
// text, and the program's own format is untouched.
TEST(FittedMatrixWriter, FitsOneDecimalToTheGrandTotalForTheWriteOnly) {
  TempFolder folder;
  TestContext t;
  t.state.outputOptions = {false, false, true, false, folder.File("FIT.OUT")};
  t.state.numberFormat.Set("F2", 12);
  LabeledMatrix table(2, 2);
  table.at(1, 1) = 2.25;
  table.at(2, 2) = -320.5;
  EXPECT_TRUE(WriteFittedMatrix(t.context, table, t.state.outputOptions.name, {}).ok());
  const std::string bytes = testing::ReadFileBytes(folder.File("FIT.wk1"));
  const std::string number("\x0E\x00\x0D\x00", 4);
  EXPECT_NE(bytes.find(number + '\x01'), std::string::npos);  // F1
  EXPECT_EQ(bytes.find(number + '\x02'), std::string::npos);  // no F2 cell
  // Column 1 as wide as "-320.5".
  EXPECT_NE(bytes.find(std::string("\x08\x00\x03\x00\x01\x00\x06", 7)), std::string::npos);
  EXPECT_EQ(t.state.numberFormat.code, "F2");
  EXPECT_EQ(t.state.numberFormat.width, 12);
}

}  // namespace
}  // namespace corvane
