/*
 * Checks that the umask is read from the text of a process status and that asking for the one in
 * force does not change it.
 */
#include "core/files/process_umask.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

namespace corvane {
namespace {

TEST(ProcessUmaskTest, TheUmaskLineOfAStatusTextIsRead) {
  // The label must start a line, so "Name:\tUmask: 0022" is passed over. 0029 is not octal, 01777
  // is above 0777, and the explicit length of 13 keeps the null byte inside the text.
  const struct {
    std::string status;
    std::optional<mode_t> mask;
  } cases[] = {
      {"Name:\tx\nUmask:\t0022\nState:\tR\n", 0022},
      {"Umask:\t0077", 0077},
      {"Umask:  0\n", 0},
      {"Name:\tUmask: 0022\nUmask:\t0002\n", 0002},
      {"Name:\tx\nState:\tR\n", std::nullopt},
      {"Umask:\t\n", std::nullopt},
      {"Umask:\t0029\n", std::nullopt},
      {"Umask:\t01777\n", std::nullopt},
      {"Umask:\t00000000000000000000022\n", std::nullopt},
      {std::string("Umask:\t00\0"
                   "22\n",
                   13),
       std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(UmaskInStatus(c.status), c.mask) << c.status;
}

TEST(ProcessUmaskTest, ReadsTheUmaskInForceAndLeavesIt) {
  const mode_t saved = ::umask(0027);
  EXPECT_EQ(ProcessUmask(), 0027u);
  // Returns the mask in force, which proves it untouched, and puts back the saved one.
  EXPECT_EQ(::umask(saved), 0027u);
}

}  // namespace
}  // namespace corvane
