#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/support/fixed_clock.h"
#include "tests/support/test_context.h"

namespace corvane::testing {

// A run of a SAM model with the dialog's error title, writing both reports
// under the output name `stem`.OUT of a temporary folder.
class SamRunFixture : public ::testing::Test {
 protected:
  SamRunFixture(const std::string& errorTitle, std::string stem) : stem_(std::move(stem)) {
    t.context.clock = &clock;
    t.state.errorTitle = errorTitle;
    t.state.outputOptions = {false, true, true, false, folder.File(stem_ + ".OUT")};
    t.state.inputFileLists[0].names[0] = "SAM.TXT";
    t.state.inputFileLists[0].last = 0;
  }

  std::string TextReport() const { return ReadFileBytes(folder.File(stem_ + ".txt")); }

  TempFolder folder;
  FixedClock clock;
  TestContext t;

 private:
  std::string stem_;
};

}  // namespace corvane::testing
