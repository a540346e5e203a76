/*
 * Checks that a SAM model run cancelled at any of several points leaves the output folder as it
 * was. A first run goes to its end and counts how often it asks the progress monitor. Further runs
 * are then cancelled at fractions of that count, in folders that already hold old output files.
 * This relies on equal runs asking equally often. Cancelling arrives as a RunCancelled exception,
 * not as a failed result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/models/sam_model.h"
#include "tests/support/synthetic_table.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::TestContext;
using testing::WriteFileBytes;

// The SAM model on a 202-account synthetic table: big enough that its LU,
// its solve and each of its files pass many checks of the monitor.
struct RunKind {
  const char* name;
  bool multipliersOnly;
  // Must name every file of the run: the test creates just these beforehand and then expects the
  // same listing as after a finished run.
  std::vector<std::string> outputs;  // the files a finished run writes
};

const RunKind kRuns[] = {
    {"projection", false, {"OUT.txt", "OUT.prn"}},
    {"multipliers", true, {"OUT.csv", "OUT.txt"}},
};

class CancelledRunTest : public ::testing::TestWithParam<RunKind> {
 protected:
  // Runs the model with the user cancelling after `cancelAfter` checks
  // (never when negative); returns whether the run was cancelled.
  bool Run(const TempFolder& into, int cancelAfter) {
    TestContext t;
    t.state.errorTitle = "SAM Model Error";
    t.state.multipliersOnly = GetParam().multipliersOnly;
    // The third flag goes with OUT.prn and the last with OUT.csv, so flags and expected outputs
    // have to change together.
    t.state.outputOptions = {false,
                             true,
                             !GetParam().multipliersOnly,
                             false,
                             into.File("OUT.txt"),
                             GetParam().multipliersOnly};
    t.state.inputFileLists[0].names[0] = "MRIO.TXT";
    t.state.inputFileLists[0].last = 0;
    t.progress.cancelAfterChecks = cancelAfter;
    LabeledMatrix table = testing::SyntheticTable({4, 50, 3});
    const int accounts = table.rows();
    SamRequest request;
    request.n = accounts;
    // One element more than there are accounts, as the marks are indexed from 1.
    request.exogenousRows.assign(static_cast<size_t>(accounts) + 1, false);
    request.exogenousRows[static_cast<size_t>(accounts)] = true;
    request.markedColumns.assign(static_cast<size_t>(table.columns()) + 1, false);
    request.markedColumns[static_cast<size_t>(table.columns())] = !GetParam().multipliersOnly;
    try {
      const RunResult<FiledReports> solved = RunSamModel(t.context, table, request);
      EXPECT_TRUE(solved.ok()) << (solved.ok() ? "" : solved.failure().message);
      // Kept in the fixture because the context ends with this call. A cancelled run throws before
      // this line and leaves the count alone.
      checks_ = t.progress.checks.load();
      return false;
    } catch (const RunCancelled&) {
      EXPECT_EQ(t.progress.caption, "Corvane") << "the caption comes back";
      return true;
    }
  }

  static std::vector<std::string> FilesIn(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so names are sorted before two listings are compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  int checks_ = 0;
};

TEST_P(CancelledRunTest, ACancelAnywhereWritesNothingAndKeepsTheOldFiles) {
  TempFolder finished;
  ASSERT_FALSE(Run(finished, -1));
  const int checks = checks_;
  // More than 8 checks keep the five points below distinct: 9 give 0, 2, 4, 6 and 8.
  ASSERT_GT(checks, 8) << "the run must ask the monitor between its blocks";
  for (const std::string& name : GetParam().outputs) {
    ASSERT_TRUE(fs::exists(finished.File(name))) << name;
  }

  // From the first check to the last one, where most of the work is already done.
  for (const int cancelAfter : {0, checks / 4, checks / 2, 3 * checks / 4, checks - 1}) {
    TempFolder folder;
    for (const std::string& name : GetParam().outputs) {
      WriteFileBytes(folder.File(name), "old " + name + "\r\n");
    }
    EXPECT_TRUE(Run(folder, cancelAfter)) << "cancelled after " << cancelAfter << " of " << checks;
    EXPECT_EQ(FilesIn(folder), FilesIn(finished)) << "no temporary left, nothing new";
    for (const std::string& name : GetParam().outputs) {
      EXPECT_EQ(ReadFileBytes(folder.File(name)), "old " + name + "\r\n")
          << name << ", cancelled after " << cancelAfter;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, CancelledRunTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<RunKind>& info) {
                           // Becomes part of the test name, so gtest accepts only letters, digits
                           // and underscores, and no duplicates.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace corvane
