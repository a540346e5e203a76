/*
 * Covers the setup of the program state, which takes effect once, and the mapping of two option
 * flags to a model's task code.
 */
#include "core/system/global_initialisation.h"

#include <gtest/gtest.h>

#include "core/values/task_code.h"

namespace corvane {
namespace {

TEST(GlobalInitialisation, SetsTheStartStateOnce) {
  ProgramState state;
  // Values unlike the start state make it visible that the first call overwrites them.
  state.sheetSize = {40, 7};
  state.numberFormat.width = 20;
  GlobalInitialisation(state, "/home/ana/tables");
  EXPECT_TRUE(state.initialised);
  EXPECT_EQ(state.sheetSize.rows, 18);
  EXPECT_EQ(state.sheetSize.columns, 3);
  EXPECT_EQ(state.numberFormat.width, 12);
  EXPECT_EQ(state.numberFormat.pattern, "");
  // The folder was passed without a closing slash and is stored with one.
  EXPECT_EQ(state.inputFolder, "/home/ana/tables/");
  EXPECT_EQ(state.outputFolder, "/home/ana/tables/");

  // The state is already marked as initialised, so the second call leaves both the size and the
  // folders alone.
  state.sheetSize = {40, 7};
  GlobalInitialisation(state, "/elsewhere/");
  EXPECT_EQ(state.sheetSize.rows, 40);
  EXPECT_EQ(state.inputFolder, "/home/ana/tables/");
}

TEST(TaskCode, OptionGroupsGiveTheFourModels) {
  EXPECT_EQ(ModelTaskCode(false, false), task::kIoActivities);
  EXPECT_EQ(ModelTaskCode(false, true), task::kIoPrices);
  EXPECT_EQ(ModelTaskCode(true, false), task::kSamActivities);
  EXPECT_EQ(ModelTaskCode(true, true), task::kSamPrices);
  EXPECT_TRUE(IsModelTask(4));
  EXPECT_FALSE(IsModelTask(5));
  EXPECT_FALSE(IsModelTask(-2));
}

}  // namespace
}  // namespace corvane
