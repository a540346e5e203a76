/*
 * Checks that SIGINT or SIGTERM, sent while the command-line program writes a large result,
 * cancels the run and leaves the earlier output file as it was. One big input table is made for
 * the whole suite, and each case has its own output folder. A case starts the program as a child
 * process, watches the folder until a temporary file appears, sends the signal, and then collects
 * the exit status before it looks at the files.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/synthetic_table.h"
#include "tests/support/test_context.h"

namespace corvane::cli {
namespace {

namespace fs = std::filesystem;

// How a run is stopped and what it writes: the signal, the switch that
// chooses the file type and the file's extension.
struct Interruption {
  int signal;
  const char* type;
  const char* extension;
  const char* name;
};

// Names the case where gtest lists it, in place of its bytes.
void PrintTo(const Interruption& stop, std::ostream* out) { *out << stop.name; }

// The real corvane-cli, so that the signal meets the handlers of its main.
class InterruptStopTest : public ::testing::TestWithParam<Interruption> {
 protected:
  // Runs once before the first case; the cases only read the table, so they can share it.
  static void SetUpTestSuite() {
    // 2,000 accounts: a multipliers file of about 60 MB, long enough to be
    // caught while it is written.
    table_ = new testing::TempFolder;
    const LabeledMatrix table = testing::SyntheticTable({25, 80, 7});
    testing::WriteFileBytes(table_->File("mrio.csv"), testing::SyntheticTableCsv(table));
  }
  static void TearDownTestSuite() {
    delete table_;
    table_ = nullptr;
  }

  // Starts the multipliers run writing OUT into the test's folder.
  pid_t Start(const char* type) {
    // The words are built before the fork, so the child only has to point at them. The first must
    // be a path to the program, since execv does not search PATH, and --max-accounts makes room
    // for the 2,002 rows and 2,003 columns.
    const std::vector<std::string> words = {CORVANE_CLI,
                                            "--max-accounts",
                                            "2048",
                                            "sam",
                                            "--input",
                                            table_->File("mrio.csv"),
                                            "--rows",
                                            "2002",
                                            "--columns",
                                            "2003",
                                            "--last-account",
                                            "2002",
                                            "--exogenous-accounts",
                                            "2002",
                                            "--exogenous-expenditures",
                                            "2003",
                                            "--multipliers-only",
                                            "--single-subsystem-ok",
                                            type,
                                            "--output",
                                            folder_.File("OUT"),
                                            "--replace"};
    // This log lies in the watched folder, but its name lacks the ".corvane-" that Temporaries
    // looks for.
    const std::string errPath = folder_.File("stderr.log");
    const pid_t pid = fork();
    if (pid == 0) {
      // The redirections survive execv, so the program's messages end up in the log. On failure
      // _exit leaves at once, without running the test program's exit handlers or flushing its
      // copied buffers.
      if (!freopen(errPath.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout)) _exit(99);
      std::vector<char*> argv;
      // execv wants pointers to non-const characters; they point into words, which stays alive
      // until the program is replaced.
      for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached only when execv fails, with a status of its own to tell it from a failed
      // redirection.
      _exit(98);
    }
    return pid;
  }

  std::vector<std::string> Temporaries() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      const std::string name = entry.path().filename().string();
      // The same test serves twice: a match shows that writing has begun, and no match at the end
      // shows that the run cleaned up.
      if (name.find(".corvane-") != std::string::npos) found.push_back(name);
    }
    return found;
  }

  // Static because the suite's set-up and tear-down are static, while folder_ is new for each
  // case.
  static testing::TempFolder* table_;
  testing::TempFolder folder_;
};

testing::TempFolder* InterruptStopTest::table_ = nullptr;

TEST_P(InterruptStopTest, CancelsTheRunAndKeepsTheOldFile) {
  const Interruption& stop = GetParam();
  const std::string output = folder_.File(std::string("OUT") + stop.extension);
  const std::string old = "the multipliers of an earlier run\r\n";
  // The old file has known contents, so that any change to it shows in the comparison at the end.
  testing::WriteFileBytes(output, old);
  const pid_t pid = Start(stop.type);
  ASSERT_GT(pid, 0);
  // The signal comes while the new file is being written beside the old one.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  int status = 0;
  bool exited = false;
  while (Temporaries().empty() && std::chrono::steady_clock::now() < deadline) {
    // With WNOHANG the call returns 0 while the child still runs. A return of pid means that the
    // child has ended and has been collected, so it must be neither signalled nor waited for
    // again.
    if (waitpid(pid, &status, WNOHANG) == pid) {
      exited = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  // An assertion rather than an expectation: it leaves the test before kill could be given the
  // number of a process already collected.
  ASSERT_FALSE(exited) << "the run ended before it wrote: "
                       << testing::ReadFileBytes(folder_.File("stderr.log"));
  ASSERT_EQ(kill(pid, stop.signal), 0);
  ASSERT_EQ(waitpid(pid, &status, 0), pid);

  // A signal left to its default action would end the process without an exit status, so a normal
  // exit shows that the program handled it.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(testing::ReadFileBytes(folder_.File("stderr.log")), "corvane-cli: Cancelled.\n");
  EXPECT_EQ(testing::ReadFileBytes(output), old);
  EXPECT_TRUE(Temporaries().empty());
}

// Two signals by two file types make four cases; the names become part of the test names, where
// gtest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Signals, InterruptStopTest,
                         ::testing::Values(Interruption{SIGINT, "--text", ".txt", "InterruptText"},
                                           Interruption{SIGTERM, "--text", ".txt", "TerminateText"},
                                           Interruption{SIGINT, "--csv", ".csv", "InterruptCsv"},
                                           Interruption{SIGTERM, "--csv", ".csv", "TerminateCsv"}),
                         [](const ::testing::TestParamInfo<Interruption>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace corvane::cli
