/*
 * Covers the parsing of memory figures from text and the queries to the running system. Parsing is
 * tested on fixed texts, while the live queries are held only to what is true on any Linux
 * machine.
 */
#include "core/system/system_info.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvane {
namespace {

TEST(SystemInfo, MemoryInfoFieldsAreReadInBytes) {
  const MemoryStatus status = ParseMemoryInfo(
      "MemTotal:       16318480 kB\n"
      "MemFree:         1000000 kB\n"
      "MemAvailable:    8000000 kB\n"
      "SwapTotal:       2097148 kB\n"
      "SwapFree:        1000000 kB\n");
  EXPECT_EQ(status.physicalTotal, 16318480ull * 1024);
  EXPECT_EQ(status.physicalAvailable, 8000000ull * 1024);
  EXPECT_EQ(status.swapFree, 1000000ull * 1024);
  // The sum is 8,000,000 kB of available memory and 1,000,000 kB of free swap.
  EXPECT_EQ(status.Obtainable(), 9000000ull * 1024);
}

TEST(SystemInfo, MalformedMemoryInfoGivesZerosWithoutFailing) {
  // The texts lack a value, digits or the colon, or hold a negative number or one too long for 64
  // bits; each such field counts as zero.
  const char* texts[] = {"", "MemTotal:", "MemTotal: kB\nSwapFree: -5 kB",
                         "MemAvailable: 99999999999999999999999999 kB",
                         "garbage\n\n\nMemTotal 12 kB"};
  for (const char* text : texts) {
    const MemoryStatus status = ParseMemoryInfo(text);
    EXPECT_EQ(status.Obtainable(), 0u) << text;
  }
}

TEST(SystemInfo, HugeMemoryFiguresSaturateInsteadOfWrapping) {
  // The figure is 2^54, and times 1024 it makes 2^64, one more than the type holds; wrapping would
  // give 0.
  EXPECT_EQ(ParseMemoryInfo("MemTotal: 18014398509481984 kB").physicalTotal, UINT64_MAX);
}

TEST(SystemInfo, ThisSystemAnswers) {
  const SystemVersion version = ReadSystemVersion();
  EXPECT_EQ(version.name, "Linux");
  EXPECT_GT(version.major, 0);
  EXPECT_EQ(SystemVersionText({"Linux", 6, 1}), "Linux 6.1");
  EXPECT_EQ(SystemVersionText({}), "");
  EXPECT_GT(ReadMemoryStatus().physicalTotal, 0u);
  EXPECT_TRUE(std::filesystem::is_directory(ExecutableFolder()));
}

}  // namespace
}  // namespace corvane
