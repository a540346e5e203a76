/*
 * Checks that version numbers are written as plain integers, so 2 and 10 give 2.10.
 */
#include "core/system/program_identity.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ProgramIdentity, VersionNumbersAreWrittenWithoutPadding) {
  EXPECT_EQ(VersionText(1, 0), "Version 1.0");
  EXPECT_EQ(VersionText(2, 10), "Version 2.10");
}

}  // namespace
}  // namespace corvane
