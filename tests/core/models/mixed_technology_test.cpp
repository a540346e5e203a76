/*
 * Runs the mixed technology model on a Make matrix split into V1 and V2, and reads the result back
 * from the file it writes. The shape of V1 picks the variant: square gives the traditional one,
 * anything else the alternative. Results are compared with small tables worked by hand and with
 * the rule that column totals equal the commodity outputs of V1 + V2. The fixture's Run reduces an
 * outcome to a single value, so a test can tell a written result from a refusal or a cancellation.
 */
#include "core/models/mixed_technology.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/values/task_code.h"
#include "tests/support/test_context.h"
#include "tests/support/test_random.h"
#include "tests/support/text_matrix_file.h"

namespace corvane {
namespace {

using Rows = testing::MatrixRows;
using testing::TaggedMatrix;
using testing::TempFolder;
using testing::TestContext;

constexpr const char* kTitle = "Mixed Technology Error";
// An empty optional stands for success, so a test compares Run's result with this or with a
// RunEnd.
constexpr std::optional<RunEnd> kWritten = std::nullopt;

class MixedTechnologyTest : public ::testing::Test {
 protected:
  MixedTechnologyTest() {
    t.state.errorTitle = kTitle;
    t.state.outputOptions = {false, true, false, false, folder.File("MIXED.txt")};
  }

  // How the run ended: nothing once written, else the failure's end; a run
  // that ends short names the message it showed last.
  std::optional<RunEnd> Run(const Rows& v1, const Rows& v2, std::optional<bool> totals) {
    // The shape is taken with any totals row and column still in place. A 4 x 4 file with totals
    // is square just as its 3 x 3 core is. Both need at least one row, since v1[0] is read.
    const int16_t code =
        v1.size() == v1[0].size() ? task::kMixedTechnology : task::kMixedTechnologyNotSquare;
    const RunResult<SavedMatrix, ToolFailure> mixed =
        RunMixedTechnology(t.context, code, TaggedMatrix(v1, "V1"), TaggedMatrix(v2, "V2"), totals);
    if (mixed.ok()) return kWritten;
    EXPECT_FALSE(t.messages.shown.empty());
    if (!t.messages.shown.empty()) {
      // This holds for a cancelled run too: its failure carries the text of the question that was
      // cancelled, the last message shown.
      EXPECT_EQ(mixed.failure().message, t.messages.shown.back().text);
    }
    return mixed.failure().end;
  }

  bool Written() const { return std::filesystem::exists(folder.File("MIXED.txt")); }

  LabeledMatrix ReadBack(int rows, int columns) {
    return testing::ReadBackMatrix(t, folder.File("MIXED.txt"), rows, columns);
  }

  // Needs a result written by the latest run, so callers that loop over cases remove the old file
  // first. The expected rows also give the size to read back, totals included.
  void ExpectResult(const Rows& expected) {
    ASSERT_TRUE(Written()) << t.messages.shown[0].text;
    const LabeledMatrix r = ReadBack(int(expected.size()), int(expected[0].size()));
    for (int i = 1; i <= r.rows(); ++i) {
      for (int j = 1; j <= r.columns(); ++j) {
        EXPECT_NEAR(r.at(i, j), expected[size_t(i - 1)][size_t(j - 1)], 1e-6)
            << "cell " << i << "," << j;
      }
    }
    // The result takes its labels from V1, not V2. Four characters are enough for the column check
    // as long as the result has at most nine columns.
    EXPECT_EQ(r.rowLabel(1).substr(0, 4), "V1R1");
    EXPECT_EQ(r.columnLabel(r.columns()).substr(0, 4), "V1C" + std::to_string(r.columns()));
  }

  // The column totals of the written r x c result.
  std::vector<double> WrittenColumnTotals(int r, int c) {
    const LabeledMatrix result = ReadBack(r, c);
    std::vector<double> totals(size_t(c), 0.0);
    for (int i = 1; i <= r; ++i) {
      for (int j = 1; j <= c; ++j) totals[size_t(j - 1)] += result.at(i, j);
    }
    return totals;
  }

  TempFolder folder;
  TestContext t;
};

TEST_F(MixedTechnologyTest, AskTheTotalsQuestionUnderItsOwnTitle) {
  // An empty totals argument is what makes the run ask; the other tests that pass true or false
  // skip the question.
  EXPECT_EQ(Run({{1, 0}, {0, 1}}, {{0, 0}, {0, 0}}, std::nullopt), kWritten);
  ASSERT_GE(t.messages.shown.size(), 1u);
  const Message& question = t.messages.shown[0];
  EXPECT_EQ(question.text,
            "Are the row and column totals for industry and commodity outputs on file?");
  EXPECT_EQ(question.title, "Mixed Technology - File Description");
  EXPECT_EQ(question.icon, MessageIcon::Question);
  EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(t.progress.captions.front(), "Traditional Mixed Technology Assumption");
  EXPECT_FALSE(t.progress.busy);
}

TEST_F(MixedTechnologyTest, CancelOnTheTotalsQuestionWritesNothing) {
  // The answer must be queued before the run, which asks while it works.
  t.messages.Answer(MessageAnswer::Cancel);
  EXPECT_EQ(Run({{1, 2, 3}, {4, 5, 6}}, {{1, 1, 1}, {1, 1, 1}}, std::nullopt), RunEnd::Cancelled);
  EXPECT_EQ(t.progress.captions.front(), "Alternative Mixed Technology Assumption");
  EXPECT_EQ(t.messages.shown.size(), 1u);
  EXPECT_FALSE(Written());
}

TEST_F(MixedTechnologyTest, KnownResultsOfBothVariants) {
  struct Case {
    const char* what;
    Rows v1, v2, expected;
  };
  // In the second case the outputs of V1 + V2 are 4 + 0 = 4 and 1 - 1 + 3 - 3 = 0. The expected
  // columns add up to the same: 5 - 1 = 4 and 0.
  const Case cases[] = {
      // With V2 = 0 the traditional result is (C1')^-1 diag(h1): V1 itself when diagonal.
      {"traditional, V2 = 0, diagonal V1",
       {{5, 0, 0}, {0, 7, 0}, {0, 0, 2}},
       {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
       {{5, 0, 0}, {0, 7, 0}, {0, 0, 2}}},
      // A commodity whose output nets to 0 gives an empty column.
      {"traditional, a commodity without output",
       {{4, 1}, {0, 3}},
       {{0, -1}, {0, -3}},
       {{5, 0}, {-1, 0}}},
      // With V1 = 0 the alternative matrix M is the identity: the result is V2.
      {"alternative, V1 = 0",
       {{0, 0, 0}, {0, 0, 0}},
       {{1, 2, 3}, {4, 5, 6}},
       {{1, 2, 3}, {4, 5, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a file left by the case before would pass for this run's output.
    std::filesystem::remove(folder.File("MIXED.txt"));
    EXPECT_EQ(Run(c.v1, c.v2, false), kWritten);
    ExpectResult(c.expected);
  }
}

// A seeded split of a 50 x 50 Make matrix: each industry makes mostly its
// own commodity (V1) and a little of a few others (V2).
std::pair<Rows, Rows> SeededSplit(testing::TestRandom& random) {
  std::uniform_real_distribution<double> draw(0, 1);
  Rows v1(50, std::vector<double>(50, 0.0)), v2 = v1;
  for (size_t i = 0; i < 50; ++i) {
    for (size_t j = 0; j < 50; ++j) {
      // The diagonal lies between 100 and 200, while the other cells of a row add about 49 x 0.1 x
      // 2.5 = 12 on average. V1 is thus strongly diagonal, which keeps it far from singular.
      if (i == j) v1[i][j] = 100 + 100 * draw(random);
      // The second draw is made only off the diagonal, so reordering these conditions would change
      // every later number of the sequence.
      if (i != j && draw(random) < 0.1) v1[i][j] = 5 * draw(random);
      if (draw(random) < 0.2) v2[i][j] = 3 * draw(random);
    }
  }
  return {v1, v2};
}

TEST_F(MixedTechnologyTest, EveryVariantAndShapeKeepsTheCommodityOutputsAsColumnTotals) {
  struct Case {
    const char* what;
    Rows v1, v2;
  };
  testing::TestRandom random;
  const auto [seededV1, seededV2] = SeededSplit(random);
  const Case cases[] = {
      {"a seeded 50 x 50 traditional", seededV1, seededV2},
      {"3 x 3 traditional",
       {{50, 4, 1}, {3, 40, 2}, {2, 1, 30}},
       {{5, 2, 1}, {1, 6, 2}, {2, 1, 4}}},
      {"3 x 5 alternative",
       {{50, 4, 1, 3, 0}, {3, 40, 2, 0, 6}, {2, 1, 30, 2, 2}},
       {{5, 2, 1, 9, 1}, {1, 6, 2, 1, 8}, {2, 1, 4, 3, 3}}},
      // More industries than commodities: computed in work matrices of their own size.
      {"3 x 2 alternative", {{30, 2}, {4, 20}, {3, 5}}, {{6, 1}, {1, 5}, {2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(folder.File("MIXED.txt"));
    ASSERT_EQ(Run(c.v1, c.v2, false), kWritten) << t.messages.Texts()[0];
    const int r = int(c.v1.size()), k = int(c.v1[0].size());
    const std::vector<double> totals = WrittenColumnTotals(r, k);
    for (int j = 0; j < k; ++j) {
      // q is the output of commodity j over both parts. In the 3 x 2 case column 1 gives 30 + 4 +
      // 3 + 6 + 1 + 2 = 46.
      double q = 0;
      for (int i = 0; i < r; ++i) q += c.v1[size_t(i)][size_t(j)] + c.v2[size_t(i)][size_t(j)];
      // The tolerance is relative to q, so each case needs commodity outputs above 0.
      EXPECT_NEAR(totals[size_t(j)], q, 1e-9 * q) << "column " << j + 1;
    }
  }
}

TEST_F(MixedTechnologyTest, TotalsOnFileAreLeftOutAndWrittenAnew) {
  // The last row and column hold stale totals, which must not count.
  const Rows v1 = {{5, 0, 0, 99}, {0, 7, 0, 99}, {0, 0, 2, 99}, {99, 99, 99, 99}};
  const Rows v2 = {{0, 0, 0, 99}, {0, 0, 0, 99}, {0, 0, 0, 99}, {99, 99, 99, 99}};
  EXPECT_EQ(Run(v1, v2, true), kWritten);
  // The margins are sums of the new result, not the 99s. The corner is 0 in this variant, although
  // the margins add up to 14.
  ExpectResult({{5, 0, 0, 5}, {0, 7, 0, 7}, {0, 0, 2, 2}, {5, 7, 2, 0}});

  std::filesystem::remove(folder.File("MIXED.txt"));
  const Rows w1 = {{0, 0, 0, 99}, {0, 0, 0, 99}, {99, 99, 99, 99}};
  const Rows w2 = {{1, 2, 3, 99}, {4, 5, 6, 99}, {99, 99, 99, 99}};
  EXPECT_EQ(Run(w1, w2, true), kWritten);
  // Here the corner holds the grand total: 6 + 15 = 5 + 7 + 9 = 21.
  ExpectResult({{1, 2, 3, 6}, {4, 5, 6, 15}, {5, 7, 9, 21}});
}

TEST_F(MixedTechnologyTest, AMatrixThatCannotBeInvertedIsReportedAndNothingIsWritten) {
  struct Case {
    const char* what;
    Rows v1, v2;
  };
  // Each variant fails on a different zero matrix. V2 = 0 is fine for the traditional one and V1 =
  // 0 for the alternative, as the known results above show.
  const Case cases[] = {
      {"traditional, V1 = 0", {{0, 0}, {0, 0}}, {{1, 2}, {3, 4}}},
      {"alternative, V2 = 0", {{1, 2, 3}, {4, 5, 6}}, {{0, 0, 0}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The message list outlives a run, so it is emptied for the exact comparison below to see this
    // case alone.
    t.messages.shown.clear();
    EXPECT_EQ(Run(c.v1, c.v2, false), RunEnd::Refused);
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"Singular matrix"});
    EXPECT_EQ(t.messages.shown[0].title, kTitle);
    EXPECT_FALSE(Written());
  }
}

TEST_F(MixedTechnologyTest, FilesOfTotalsAloneAreRefused) {
  // The only row counts as the totals row, which leaves no industry to compute.
  EXPECT_EQ(Run({{1, 2}}, {{1, 2}}, true), RunEnd::Refused);
  EXPECT_EQ(t.messages.Texts(),
            std::vector<std::string>{"The files hold nothing but their totals."});
  EXPECT_FALSE(Written());
}

}  // namespace
}  // namespace corvane
