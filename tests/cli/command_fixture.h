#pragma once
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/cli/batch_run.h"
#include "tests/support/test_context.h"

namespace corvane::cli {

// A command of corvane-cli run in-process on the table file T.TXT of a
// temporary folder, with its usual options: the table, the output base name
// OUT.DAT and the command's own `options`.
class CommandFixture : public ::testing::Test {
 protected:
  CommandFixture(std::string command, const std::string& table,
                 std::map<std::string, std::string> options)
      : command_(std::move(command)), options_(std::move(options)) {
    testing::WriteFileBytes(folder.File("T.TXT"), table);
    options_["--input"] = folder.File("T.TXT");
    options_["--output"] = folder.File("OUT.DAT");
  }

  // Runs with the usual options, some replaced, and the switches given.
  int Run(const std::vector<std::string>& switches,
          const std::map<std::string, std::string>& replaced = {}) {
    std::map<std::string, std::string> options = options_;
    for (const auto& [name, value] : replaced) options[name] = value;
    std::vector<std::string> arguments = {command_};
    arguments.insert(arguments.end(), switches.begin(), switches.end());
    for (const auto& [name, value] : options) arguments.insert(arguments.end(), {name, value});
    out.str("");
    err.str("");
    return RunBatch(arguments, out, err);
  }

  // A run that the window would refuse: with the switches and the options
  // replaced, exit status 1, `said` on standard error and nothing on
  // standard output.
  struct Refusal {
    std::vector<std::string> switches;
    std::map<std::string, std::string> replaced;
    std::string said;
  };
  void ExpectRefused(const Refusal& refusal) {
    EXPECT_EQ(Run(refusal.switches, refusal.replaced), 1) << refusal.said;
    EXPECT_EQ(err.str(), refusal.said);
    EXPECT_EQ(out.str(), "");
  }

  // A mistake in the words: exit status 2, and the usage error says `said`
  // and where the help is.
  void ExpectUsageError(const std::map<std::string, std::string>& replaced,
                        const std::string& said) {
    EXPECT_EQ(Run({"--text"}, replaced), 2) << said;
    EXPECT_NE(err.str().find(said), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("corvane-cli --help"), std::string::npos);
    EXPECT_EQ(out.str(), "");
  }

  testing::TempFolder folder;
  std::ostringstream out;
  std::ostringstream err;

 private:
  std::string command_;
  std::map<std::string, std::string> options_;
};

}  // namespace corvane::cli
