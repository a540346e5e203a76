/*
 * Checks the limit on table size that --max-accounts or the variable CORVANE_MAX_ACCOUNTS sets for
 * a batch run. The tests cover its permitted range, the precedence of the option over the
 * variable, and its effect wherever it stands on the command line. Help texts and range errors
 * serve as evidence, since both print the limit in force. The last test raises the limit for a
 * real table of 2,048 sectors and verifies the saved inverse numerically. Everything goes through
 * RunWords, except that the variable is set by a scoped object around the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/cli/batch_run.h"
#include "tests/support/matrix_file_text.h"
#include "tests/support/synthetic_table.h"
#include "tests/support/test_context.h"
#include "tests/support/text_matrix_file.h"

namespace corvane::cli {
namespace {

using testing::TempFolder;

struct Ran {
  int status;
  std::string out;
  std::string err;
};

// Uses new streams for each call, so the captured texts belong to this run alone and cases in a
// loop cannot affect one another.
Ran RunWords(const std::vector<std::string>& words) {
  std::ostringstream out, err;
  const int status = RunBatch(words, out, err);
  return {status, out.str(), err.str()};
}

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  // The 1 makes setenv replace a value already present. The object keeps the name pointer itself
  // for the destructor, so the name must outlive it; the string literals used here do.
  ScopedEnvironment(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
  ~ScopedEnvironment() { unsetenv(name_); }

 private:
  const char* name_;
};

TEST(MaxAccountsOption, TheLimitIsAWholeNumberFromTheDefaultToTheHighest) {
  // 1023 and 16384 lie just outside the two ends of the range 1024 to 16383. The others are not
  // whole numbers in range: a word, a fraction and a negative number, whose leading dash must
  // still be read as the option's value.
  for (const char* wrong : {"1023", "16384", "many", "2048.5", "-2048"}) {
    const Ran ran = RunWords({"--max-accounts", wrong, "invert"});
    EXPECT_EQ(ran.status, 2) << wrong;
    EXPECT_NE(ran.err.find(std::string("--max-accounts: takes a whole number from 1024 to 16383, "
                                       "not '") +
                           wrong + "'"),
              std::string::npos)
        << ran.err;
  }
}

TEST(MaxAccountsOption, SizesIndicesAndListsReachTheLimitGiven) {
  // The four cases cover the default of 1024, the option alone, the variable alone, and both
  // together, where 2048 from the option wins over 3500 from the variable. The 3 in each range is
  // the command's own minimum, which the limit does not move.
  const struct {
    std::vector<std::string> limit;
    const char* environment;
    const char* shown;
  } cases[] = {
      {{}, nullptr, "[3 - 1024]"},
      {{"--max-accounts", "4096"}, nullptr, "[3 - 4096]"},
      {{}, "3500", "[3 - 3500]"},
      {{"--max-accounts", "2048"}, "3500", "[3 - 2048]"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop so that the variable is removed at the end of each pass and cannot
    // leak into the next case.
    std::optional<ScopedEnvironment> environment;
    // emplace builds the object in place. Assigning a temporary would run that temporary's
    // destructor and remove the variable again before the command runs.
    if (c.environment) environment.emplace("CORVANE_MAX_ACCOUNTS", c.environment);
    std::vector<std::string> words = c.limit;
    words.insert(words.end(), {"io-activities", "--help"});
    const Ran help = RunWords(words);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find(c.shown), std::string::npos) << c.shown;
  }
  // Past the default an index is refused only beyond the limit given.
  const std::vector<std::string> table = {
      "io-activities", "--input",         "t.txt",     "--rows",
      "5000",          "--columns",       "5003",      "--sectors",
      "1:5000",        "--final-demands", "5001:5003", "--value-added",
      "5001:5002",     "--text",          "--output",  "out"};
  // 5000 rows exceed the raised limit of 4096, and the error must quote 4096 and not the default
  // 1024. Status 2 marks it as a usage error, so the test needs no t.txt.
  std::vector<std::string> raised = {"--max-accounts", "4096"};
  raised.insert(raised.end(), table.begin(), table.end());
  const Ran refused = RunWords(raised);
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("Value 5000 not in range 3 to 4096"), std::string::npos)
      << refused.err;
}

// The limit belongs to the whole line: after the command's words it
// reaches the command's sizes and indices as it does before them.
TEST(MaxAccountsOption, TheLimitMayFollowTheCommand) {
  const std::vector<std::string> table = {
      "io-activities", "--input",         "t.txt",     "--rows",
      "5000",          "--columns",       "5003",      "--sectors",
      "1:5000",        "--final-demands", "5001:5003", "--value-added",
      "5001:5002",     "--text",          "--output",  "out"};
  // The insertion points are just after the command name, between the value of --sectors and
  // --final-demands, and at the very end. Each falls between an option's value and the next
  // option, so no pair is split. At 9 and at the end, --rows 5000 comes before the limit that
  // judges it.
  for (const size_t at : {size_t{1}, size_t{9}, table.size()}) {
    std::vector<std::string> words = table;
    words.insert(words.begin() + static_cast<std::ptrdiff_t>(at), {"--max-accounts", "4096"});
    const Ran refused = RunWords(words);
    EXPECT_EQ(refused.status, 2) << at;
    EXPECT_NE(refused.err.find("Value 5000 not in range 3 to 4096"), std::string::npos)
        << refused.err;
  }
  // Even behind --help the limit must be known before the help text is composed, or the range
  // would show 1024.
  const Ran help = RunWords({"io-activities", "--help", "--max-accounts", "4096"});
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_NE(help.out.find("[3 - 4096]"), std::string::npos) << help.out;
}

// A bad value in the environment is blamed on the variable that holds
// it; --max-accounts on the line stands in for it.
TEST(MaxAccountsOption, ABadVariableIsNamed) {
  for (const char* wrong : {"many", "1023", "16384"}) {
    // Set for the whole pass, so the overriding runs below still have the bad value in the
    // environment.
    const ScopedEnvironment environment("CORVANE_MAX_ACCOUNTS", wrong);
    const Ran ran = RunWords({"invert", "--help"});
    EXPECT_EQ(ran.status, 2) << wrong;
    EXPECT_NE(ran.err.find(std::string("corvane-cli: CORVANE_MAX_ACCOUNTS: takes a whole number "
                                       "from 1024 to 16383, not '") +
                           wrong + "'"),
              std::string::npos)
        << ran.err;
    // Covers both spellings, the value as a separate word before the command and joined with =
    // after --help. The range starts at 2 because that is the fewest rows invert accepts.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--max-accounts", "2048", "invert", "--help"},
          std::vector<std::string>{"invert", "--help", "--max-accounts=2048"}}) {
      const Ran overridden = RunWords(words);
      EXPECT_EQ(overridden.status, 0) << overridden.err;
      EXPECT_NE(overridden.out.find("[2 - 2048]"), std::string::npos) << overridden.out;
    }
  }
}

// The Leontief inverse of a synthetic multi-regional table of 2,048
// sectors, saved by the batch run with the limit raised, gives gross
// outputs x = L f that meet (I - A) x = f.
TEST(MaxAccountsOption, ALeontiefInverseOf2048SectorsSolvesTheTable) {
  constexpr int kSeed = 2048;
  // 32 times 64 gives the 2,048 accounts. The fixed seed makes the table the same on every run and
  // is printed if the check fails.
  const testing::SyntheticTableShape shape{32, 64, kSeed};
  const int n = shape.accounts();
  const LabeledMatrix table = testing::SyntheticTable(shape);
  TempFolder folder;
  testing::WriteFileBytes(folder.File("MRIO.TXT"), testing::MatrixFileText(table));
  // The table has n + 2 = 2050 rows and n + 3 = 2051 columns, so the limit of 2051 passed below is
  // the smallest that admits it. Final demands are columns 2049:2051, and the last of them is the
  // exogenous one.
  const std::string last = std::to_string(n + 3);
  const Ran ran = RunWords({"--max-accounts",
                            "2051",
                            "io-activities",
                            "--input",
                            folder.File("MRIO.TXT"),
                            "--rows",
                            std::to_string(n + 2),
                            "--columns",
                            last,
                            "--sectors",
                            "1:" + std::to_string(n),
                            "--final-demands",
                            std::to_string(n + 1) + ":" + last,
                            "--value-added",
                            std::to_string(n + 1) + ":" + std::to_string(n + 2),
                            "--exogenous",
                            last,
                            "--multipliers-only",
                            "--text",
                            "--output",
                            folder.File("LEONTIEF")});
  // A failed run leaves no inverse to read back, so the test must stop here.
  ASSERT_EQ(ran.status, 0) << ran.err;
  testing::TestContext t;
  const LabeledMatrix l = testing::ReadBackMatrix(t, folder.File("LEONTIEF.txt"), n, n);

  // Gross output of each sector, taken as the sum of its column over the sector rows and the two
  // value added rows. The vectors have n + 1 elements so that they can use the table's indices
  // from 1; element 0 stays unused.
  std::vector<double> outputs(static_cast<size_t>(n) + 1, 0.0);
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i <= n + 2; ++i) outputs[static_cast<size_t>(j)] += table.at(i, j);
  }
  // x = L f, with f the last final demand column. Since (I - A) L = I, the check holds for
  // whichever f is chosen, so one column is enough.
  std::vector<double> x(static_cast<size_t>(n) + 1, 0.0);
  double largest = 0;
  for (int i = 1; i <= n; ++i) {
    for (int k = 1; k <= n; ++k) x[static_cast<size_t>(i)] += l.at(i, k) * table.at(k, n + 3);
    largest = std::max(largest, std::fabs(table.at(i, n + 3)));
  }
  double worst = 0;
  for (int i = 1; i <= n; ++i) {
    // Builds row i of (I - A) x - f: it starts from x_i - f_i and takes away a_ij x_j for each j,
    // where a_ij is the table entry divided by the output of column j. An exact inverse would
    // leave zero.
    double residual = x[static_cast<size_t>(i)] - table.at(i, n + 3);
    for (int j = 1; j <= n; ++j) {
      residual -= table.at(i, j) / outputs[static_cast<size_t>(j)] * x[static_cast<size_t>(j)];
    }
    worst = std::max(worst, std::fabs(residual));
  }
  // Dividing by the largest final demand makes the bound relative, so it does not depend on the
  // scale of the table's figures.
  EXPECT_LE(worst / largest, 1e-10) << "seed " << kSeed;
}

}  // namespace
}  // namespace corvane::cli
