/*
 * Runs the ras command on two pairs of example files, one that is solved and one that needs more
 * iterations than it is given. Example builds a full list of option words, and Run puts the
 * command name in front, empties the streams and calls RunBatch. The two are separate so that a
 * test can also pass Run a list with an option left out, which Example cannot produce. Results are
 * judged by exit code, exact messages and the output files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "app/cli/batch_run.h"
#include "tests/support/ras_example.h"
#include "tests/support/test_context.h"

namespace corvane::cli {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;

class RasCommandTest : public ::testing::Test {
 protected:
  RasCommandTest() {
    testing::WriteRasExample(folder);
    testing::WriteSlowRasExample(folder);
  }

  // The list is taken by value, so putting the command name in front leaves the caller's copy as
  // it was for use in failure messages.
  int Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "ras");
    out.str("");
    err.str("");
    return RunBatch(arguments, out, err);
  }
  // The example's options, some replaced, and the switches given.
  std::vector<std::string> Example(const std::vector<std::string>& switches,
                                   const std::map<std::string, std::string>& replaced = {}) {
    std::map<std::string, std::string> options = {{"--old", folder.File("OLD.TXT")},
                                                  {"--controls", folder.File("NEW.TXT")},
                                                  {"--rows", "4"},
                                                  {"--columns", "4"},
                                                  {"--output", folder.File("OUT.DAT")}};
    for (const auto& [name, value] : replaced) options[name] = value;
    std::vector<std::string> arguments = switches;
    for (const auto& [name, value] : options) arguments.insert(arguments.end(), {name, value});
    return arguments;
  }

  TempFolder folder;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(RasCommandTest, AdjustsAndSaysSoOnStandardOutput) {
  EXPECT_EQ(Run(Example({"--text", "--wk1"})), 0);
  EXPECT_EQ(err.str(), "");  // not a terminal: no iterations shown
  EXPECT_EQ(out.str(),
            "Corvane - Solution: Corvane has arrived at a solution.\n"
            "The solution is in matrix A(4,4) filed as:\n" +
                folder.File("OUT.txt") + "\n" + folder.File("OUT.wk1") + "\n\n");
  const std::string text = ReadFileBytes(folder.File("OUT.txt"));
  EXPECT_NE(text.find("2,2,12\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("4,4,245\r\n"), std::string::npos) << text;
}

TEST_F(RasCommandTest, PrintsTheDialogsRefusalsAndFailures) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  const Case cases[] = {
      {Example({"--text"}, {{"--tolerance", "2"}}),
       "RAS Adjustment: The Tolerance is too large.\n"},
      {Example({}), "RAS Adjustment: Choose output file type.\n"},
      // N = 5 runs as 10.
      {Example({"--text"}, {{"--old", folder.File("SLOWOLD.TXT")},
                            {"--controls", folder.File("SLOWNEW.TXT")},
                            {"--max-iterations", "5"},
                            {"--tolerance", "1E-07"}}),
       "RAS Adjustment: Did not converge in 10 iterations.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.arguments), 1) << c.error;
    EXPECT_EQ(err.str(), c.error);
    EXPECT_EQ(out.str(), "");
    // This also holds for the run that reads its input and iterates without converging: an
    // unfinished solution is not filed.
    EXPECT_FALSE(std::filesystem::exists(folder.File("OUT.txt")));
  }
}

TEST_F(RasCommandTest, RefusesMistakesInTheOptions) {
  // The first list has no --controls. It names no file type either, but that alone gives exit code
  // 1 in the test above, so the missing option accounts for the 2. The tolerance "small" is no
  // number and gives 2, whereas the tolerance 2 is a number out of bounds and gives 1.
  const std::vector<std::string> mistakes[] = {
      {"--old", folder.File("OLD.TXT"), "--rows", "4", "--columns", "4", "--output", "X"},
      Example({"--text"}, {{"--rows", "1"}}),
      Example({"--text"}, {{"--tolerance", "small"}}),
      Example({"--text"}, {{"--max-iterations", "40000"}}),
      Example({"--text", "--frobnicate"}),
  };
  for (const auto& arguments : mistakes) {
    EXPECT_EQ(Run(arguments), 2) << arguments[1];
    EXPECT_TRUE(err.str().starts_with("corvane-cli: ")) << err.str();
  }
}

// "nan" and "inf" read as numbers, but no tolerance is met by them: the
// option is at fault, before anything is read.
TEST_F(RasCommandTest, AToleranceThatIsNoFiniteNumberIsAUsageError) {
  // The value -inf begins with a dash as a switch does, yet the expected message quotes it as the
  // value of --tolerance.
  for (const char* tolerance : {"nan", "inf", "-inf"}) {
    EXPECT_EQ(Run(Example({"--text"}, {{"--tolerance", tolerance}})), 2) << tolerance;
    EXPECT_NE(
        err.str().find(std::string("--tolerance: takes a finite number, not '") + tolerance + "'"),
        std::string::npos)
        << err.str();
    EXPECT_FALSE(std::filesystem::exists(folder.File("OUT.txt")));
  }
}

}  // namespace
}  // namespace corvane::cli
