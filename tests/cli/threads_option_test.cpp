/*
 * Runs the batch command line with --threads in different places and reads the result back through
 * NumericThreads(). The fixture writes the example tables, and Run() puts a complete ras command
 * after the global words, so its cases differ in the option alone. The thread count is shared by
 * the whole process and stays set after RunBatch returns, which is why the tests can read it
 * afterwards and why the fixture has to reset it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/batch_run.h"
#include "core/numeric/numeric_threads.h"
#include "tests/support/ras_example.h"
#include "tests/support/test_context.h"

namespace corvane::cli {
namespace {

class ThreadsOptionTest : public ::testing::Test {
 protected:
  ThreadsOptionTest() { testing::WriteRasExample(folder); }
  // The count outlives the fixture, so a later test in the same process would otherwise start with
  // this one's threads.
  ~ThreadsOptionTest() override { SetNumericThreads(std::nullopt); }

  int Run(const std::vector<std::string>& global) {
    std::vector<std::string> words = global;
    // The command follows the global words. --replace is needed because a test may run twice onto
    // the same OUT.DAT.
    words.insert(words.end(), {"ras", "--old", folder.File("OLD.TXT"), "--controls",
                               folder.File("NEW.TXT"), "--rows", "4", "--columns", "4", "--text",
                               "--output", folder.File("OUT.DAT"), "--replace"});
    out.str("");
    err.str("");
    return RunBatch(words, out, err);
  }

  testing::TempFolder folder;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(ThreadsOptionTest, PinsTheThreadsForItsRunOnly) {
  SetNumericThreads(std::nullopt);
  const int byDefault = NumericThreads();
  EXPECT_EQ(Run({"--threads", "3"}), 0) << err.str();
  EXPECT_EQ(NumericThreads(), 3);
  // A run without the option goes back to the default instead of keeping the 3.
  EXPECT_EQ(Run({}), 0) << err.str();
  EXPECT_EQ(NumericThreads(), byDefault);
}

TEST_F(ThreadsOptionTest, MayFollowTheCommand) {
  SetNumericThreads(std::nullopt);
  std::vector<std::string> words = {"ras",
                                    "--threads",
                                    "3",
                                    "--old",
                                    folder.File("OLD.TXT"),
                                    "--controls",
                                    folder.File("NEW.TXT"),
                                    "--rows",
                                    "4",
                                    "--columns",
                                    "4",
                                    "--text",
                                    "--output",
                                    folder.File("OUT.DAT"),
                                    "--replace"};
  EXPECT_EQ(RunBatch(words, out, err), 0) << err.str();
  EXPECT_EQ(NumericThreads(), 3);
  // Drops words 1 and 2, "--threads" and "3", so that "ras" stays first and the option can go to
  // the very end.
  words.erase(words.begin() + 1, words.begin() + 3);
  words.insert(words.end(), {"--threads", "2"});
  EXPECT_EQ(RunBatch(words, out, err), 0) << err.str();
  EXPECT_EQ(NumericThreads(), 2);
  // The last word is now the count, so this turns 2 into 0.
  words.back() = "0";
  EXPECT_EQ(RunBatch(words, out, err), 2);
  EXPECT_NE(err.str().find("--threads: takes a whole number from 1 to 256, not '0'"),
            std::string::npos)
      << err.str();
}

TEST_F(ThreadsOptionTest, RefusesAnythingButACountAsAUsageError) {
  // Both neighbours of the range 1 to 256, then a sign, a word, a fraction and an empty word. The
  // message quotes the word as typed, so the empty one ends in ''.
  for (const char* count : {"0", "257", "-1", "two", "1.5", ""}) {
    EXPECT_EQ(Run({"--threads", count}), 2) << count;
    EXPECT_NE(err.str().find("corvane-cli: --threads: takes a whole number from 1 to 256, not '" +
                             std::string(count) + "'"),
              std::string::npos)
        << err.str();
  }
}

TEST(BatchRunHelp, NamesTheThreadsOptionAndItsEnvironmentVariable) {
  std::ostringstream out, err;
  EXPECT_EQ(RunBatch({"--help"}, out, err), 0);
  EXPECT_NE(out.str().find("--threads N"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("CORVANE_THREADS"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace corvane::cli
