/*
 * Checks the tasks that take two matrices, at two levels. The first group hands small matrices
 * straight to ComputeTwoMatrixTask and looks at the file written or the refusal. The second
 * follows a request from the file boxes: CheckTwoMatrixRequest has to come first, since it takes
 * the file names from the boxes and may change the size of B or the task code, and
 * RunTwoMatrixTask then reads the files and computes or hands the matrices on. Both groups use the
 * result name C.txt in a temporary folder, and its absence shows that no result was filed.
 */
#include "core/models/two_matrix_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/values/task_code.h"
#include "tests/support/recording_file_boxes.h"
#include "tests/support/test_context.h"
#include "tests/support/text_matrix_file.h"

namespace corvane {
namespace {

using Done = RunResult<ToolResult, TwoMatrixFailure>;
using Rows = testing::MatrixRows;
using testing::RecordingFileBoxes;
using testing::TaggedMatrix;
using testing::TaggedMatrixFile;
using testing::TempFolder;
using testing::TestContext;
using testing::WriteFileBytes;

// Each test gets a folder of its own, so C.txt can only come from that test. A loop whose cases
// write it has to remove it between them.
class TwoMatrixRunTest : public ::testing::Test {
 protected:
  TwoMatrixRunTest() {
    t.state.errorTitle = "Algebra Error";
    t.state.outputOptions = {false, true, false, false, folder.File("C.txt")};
  }

  // The task code goes into both the state and the request. The request's sizes stay empty, so the
  // fit is judged by the matrices themselves. The tags A and B in the labels let a test see which
  // side the labels of the result came from.
  Done Compute(int16_t code, const Rows& a, const Rows& b) {
    LabeledMatrix first = TaggedMatrix(a, "A"), second = TaggedMatrix(b, "B");
    t.state.taskCode = code;
    return ComputeTwoMatrixTask(t.context, {code, {}, {}, false}, first, second);
  }

  bool Written() const { return std::filesystem::exists(folder.File("C.txt")); }

  // The matrix written, read back at the size it should have.
  LabeledMatrix ReadBack(int rows, int columns) {
    return testing::ReadBackMatrix(t, folder.File("C.txt"), rows, columns);
  }

  // The expected rows set the size that is read back, so they must not be empty. Labels are
  // compared on three characters, the tag, R or C and one digit, which serves up to nine rows or
  // columns. A failed ASSERT leaves only this helper, and a loop over cases goes on.
  void ExpectWritten(const Done& done, const Rows& expected, const std::string& rowTag,
                     const std::string& columnTag) {
    ASSERT_TRUE(done.ok()) << done.failure().message;
    EXPECT_FALSE(done.value().handedOn);
    EXPECT_EQ(done.value().fileList, folder.File("C.txt") + "\r");
    const int m = static_cast<int>(expected.size());
    const int n = static_cast<int>(expected[0].size());
    const LabeledMatrix c = ReadBack(m, n);
    for (int r = 1; r <= m; ++r) {
      EXPECT_EQ(c.rowLabel(r).substr(0, 3), rowTag + "R" + std::to_string(r));
      for (int k = 1; k <= n; ++k) {
        // Matrix cells count from 1, the expected rows from 0.
        EXPECT_NEAR(c.at(r, k), expected[size_t(r - 1)][size_t(k - 1)], 1e-9)
            << "cell " << r << "," << k;
      }
    }
    for (int k = 1; k <= n; ++k) {
      EXPECT_EQ(c.columnLabel(k).substr(0, 3), columnTag + "C" + std::to_string(k));
    }
  }

  TempFolder folder;
  TestContext t;
};

TEST_F(TwoMatrixRunTest, SumsDifferencesAndProductsKeepTheLabelsOfTheirSides) {
  struct Case {
    const char* what;
    int16_t code;
    Rows a, b, c;
    // The side whose labels the result carries: A for sums, differences and scaled columns, B for
    // scaled rows, and for a product the rows of A with the columns of B.
    const char* rowTag;
    const char* columnTag;
  };
  // In the product, cell (2,2) is 4 x 0 + 5 x 1 + 6 x 1 = 11. The vector e may be a row or a
  // column and may be longer than needed: element k scales column k or row k, and a surplus
  // element such as the 99 is left out. For scaled rows e is the first matrix, for scaled columns
  // the second.
  const Case cases[] = {
      {"3 x 3 sum",
       task::kAdd,
       {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
       {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}},
       {{11, 22, 33}, {44, 55, 66}, {77, 88, 99}},
       "A",
       "A"},
      // A smaller B changes only the cells it has; the rest of A stays.
      {"2 x 2 added to 3 x 3",
       task::kAdd,
       {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
       {{10, 20}, {30, 40}},
       {{11, 22, 3}, {34, 45, 6}, {7, 8, 9}},
       "A",
       "A"},
      {"difference",
       task::kSubtract,
       {{5, 5}, {5, 5}},
       {{1, 2}, {3, 4}},
       {{4, 3}, {2, 1}},
       "A",
       "A"},
      {"1 x 2 taken from 2 x 3",
       task::kSubtract,
       {{5, 5, 5}, {5, 5, 5}},
       {{1, 2}},
       {{4, 3, 5}, {5, 5, 5}},
       "A",
       "A"},
      // B's fourth row lies beyond A's three columns and is not used.
      {"2 x 3 by 4 x 2",
       task::kMultiply,
       {{1, 2, 3}, {4, 5, 6}},
       {{1, 0}, {0, 1}, {1, 1}, {1000, 1000}},
       {{4, 5}, {10, 11}},
       "A",
       "B"},
      {"e as a 1 x 5 row for a 3 x 4 A",
       task::kScaleColumns,
       {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}},
       {{1, 2, 3, 4, 99}},
       {{1, 2, 3, 4}, {2, 4, 6, 8}, {3, 6, 9, 12}},
       "A",
       "A"},
      {"e as a column for a 2 x 2 A",
       task::kScaleColumns,
       {{1, 1}, {1, 1}},
       {{2}, {3}, {4}},
       {{2, 3}, {2, 3}},
       "A",
       "A"},
      {"1 x 1 e for a 2 x 1 A", task::kScaleColumns, {{3}, {4}}, {{2}}, {{6}, {8}}, "A", "A"},
      {"e as a column for a 2 x 3 B",
       task::kScaleRows,
       {{2}, {10}},
       {{1, 2, 3}, {4, 5, 6}},
       {{2, 4, 6}, {40, 50, 60}},
       "B",
       "B"},
      {"e as a 1 x 3 row for a 2 x 2 B",
       task::kScaleRows,
       {{2, 3, 99}},
       {{1, 1}, {1, 1}},
       {{2, 2}, {3, 3}},
       "B",
       "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a case that writes nothing could pass on the file of the case before it.
    std::filesystem::remove(folder.File("C.txt"));
    t.messages.shown.clear();
    ExpectWritten(Compute(c.code, c.a, c.b), c.c, c.rowTag, c.columnTag);
  }
}

TEST_F(TwoMatrixRunTest, MatricesThatDoNotFitAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    int16_t code;
    Rows a, b;
    std::string message;
    // Set only where e is neither a row nor a column, and then it points to the side that holds e:
    // B for scaled columns, A for scaled rows. When two sizes merely disagree, no single field is
    // named.
    std::optional<TwoMatrixField> focus;
  };
  const Rows m2x2 = {{1, 2}, {3, 4}};
  // A sum or difference needs a B no larger than A in either direction, and a product needs a B
  // with at least as many rows as A has columns. The vector needs an element for each column or
  // row it scales, so 1 x 2 is too short for three columns.
  const Case cases[] = {
      {"3 x 4 plus 4 x 4",
       task::kAdd,
       {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}},
       {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}},
       "Incompatible matrix dimensions.",
       {}},
      {"2 x 2 less 2 x 3",
       task::kSubtract,
       m2x2,
       {{1, 1, 1}, {1, 1, 1}},
       "Incompatible matrix dimensions.",
       {}},
      {"2 x 3 by 2 x 2",
       task::kMultiply,
       {{1, 2, 3}, {4, 5, 6}},
       m2x2,
       "Non-conforming matrices.",
       {}},
      {"2 x 2 e for Ae", task::kScaleColumns, m2x2, m2x2, "Enter a row vector.",
       TwoMatrixField::RowsB},
      {"e of 1 x 2 for a 2 x 3 A",
       task::kScaleColumns,
       {{1, 2, 3}, {4, 5, 6}},
       {{1, 2}},
       "Non-conforming matrices.",
       {}},
      // A single element is a column: it serves one column only.
      {"1 x 1 e for a 2 x 2 A", task::kScaleColumns, m2x2, {{2}}, "Non-conforming matrices.", {}},
      {"2 x 2 e for eA", task::kScaleRows, m2x2, m2x2, "Enter a column vector.",
       TwoMatrixField::RowsA},
      {"column e of 2 for a 3 x 1 B",
       task::kScaleRows,
       {{1}, {2}},
       {{1}, {2}, {3}},
       "Non-conforming matrices.",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.messages.shown.clear();
    const Done done = Compute(c.code, c.a, c.b);
    ASSERT_FALSE(done.ok());
    // Refused stands for matrices that do not fit; a result that was computed but cannot be filed
    // ends as NotWritten.
    EXPECT_EQ(done.failure().end, RunEnd::Refused);
    EXPECT_EQ(done.failure().focus, c.focus);
    EXPECT_EQ(done.failure().message, c.message);
    ASSERT_EQ(t.messages.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(t.messages.shown[0].title, "Algebra Error");
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(Written());
  }
}

TEST_F(TwoMatrixRunTest, AResultThatIsNotFiniteIsNotWritten) {
  // 1e308 + 1e308 is beyond the largest double, about 1.8e308, and becomes infinity. The other
  // cell is a plain 2, so one bad cell is enough to hold back the whole file.
  const Done done = Compute(task::kAdd, {{1e308, 1}}, {{1e308, 1}});
  ASSERT_FALSE(done.ok());
  EXPECT_EQ(done.failure().end, RunEnd::NotWritten);
  EXPECT_FALSE(Written());
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(done.failure().message, t.messages.shown[0].text);
}

// Puts both matrices on disk as 2 x 3 files and names them in the boxes, so a request can pass
// through the check and the read. A test that needs another size overwrites the file before it
// checks the request.
class TwoMatrixRequestTest : public TwoMatrixRunTest {
 protected:
  TwoMatrixRequestTest() {
    WriteFileBytes(folder.File("A.txt"), TaggedMatrixFile({{1, 2, 3}, {4, 5, 6}}, "A"));
    WriteFileBytes(folder.File("B.txt"), TaggedMatrixFile({{1, 1, 1}, {2, 2, 2}}, "B"));
    // Boxes 0 and 4 hold the first file names of A's and B's lists.
    boxes.texts[0] = folder.File("A.txt");
    boxes.texts[4] = folder.File("B.txt");
  }

  // The request comes by reference because the check may rewrite it, as when B takes the size of
  // A, so the run has to be given the same object afterwards. No value means that the run may
  // start; otherwise the result is the field to go to.
  std::optional<TwoMatrixField> Check(TwoMatrixRequest& request) {
    t.state.taskCode = request.taskCode;
    return CheckTwoMatrixRequest(t.context, boxes, request, folder.File("C"));
  }

  RecordingFileBoxes boxes;
};

TEST_F(TwoMatrixRequestTest, BothListsAreReadAndTheTaskRuns) {
  TwoMatrixRequest request{task::kSubtract, {2, 3}, {2, 3}, {}};
  ASSERT_EQ(Check(request), std::nullopt);
  ExpectWritten(RunTwoMatrixTask(t.context, request), {{0, 1, 2}, {2, 3, 4}}, "A", "A");
  // The boxes are passed to the check alone, so it is the check that stores the name in the list
  // the run reads.
  EXPECT_EQ(t.state.inputFileLists[kMatrixBList].names[0], folder.File("B.txt"));
}

TEST_F(TwoMatrixRequestTest, AReadThatFindsAnotherSizeSaysWhichMatrix) {
  for (const int list : {kMatrixAList, kMatrixBList}) {
    SCOPED_TRACE(list);
    // Each pass asks for 3 rows of one matrix while its file has 2. The check compares no sizes
    // with the files, and for a sum it lets a B with more rows than A through as well, so the
    // mismatch comes out only when the run reads.
    TwoMatrixRequest request{task::kAdd, {2, 3}, {2, 3}, {}};
    (list == kMatrixAList ? request.a : request.b).rows = 3;
    ASSERT_EQ(Check(request), std::nullopt);
    const Done done = RunTwoMatrixTask(t.context, request);
    ASSERT_FALSE(done.ok());
    const TwoMatrixFailure& outcome = done.failure();
    EXPECT_EQ(outcome.end, RunEnd::ReadFailed);
    EXPECT_EQ(outcome.failedList, list);
    // The failure reports the size met in the file, 2 rows, and not the 3 asked for.
    EXPECT_EQ(outcome.found.rows, 2);
    EXPECT_TRUE(outcome.found.differs);
    EXPECT_EQ(t.progress.caption, list == kMatrixAList ? "Corvane" : "Linear Algebra");
    EXPECT_FALSE(Written());
  }
}

TEST_F(TwoMatrixRequestTest, TheMatricesOfBalancingAndProductivityAreHandedOn) {
  const Rows nine = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  WriteFileBytes(folder.File("A.txt"), TaggedMatrixFile(nine, "A"));
  for (const int16_t code : {task::kBalanceMakeAndUse, task::kProductivityChange}) {
    SCOPED_TRACE(code);
    // Productivity reads both years at one size: B takes A's.
    if (code == task::kProductivityChange) {
      WriteFileBytes(folder.File("B.txt"), TaggedMatrixFile(nine, "B"));
    }
    // B is asked for at 2 x 3 in both passes. For productivity the check replaces that with A's 3
    // x 3, so the file must have that size too. Balancing reads the fixture's 2 x 3 file and
    // therefore has to come first in the loop.
    TwoMatrixRequest request{code, {3, 3}, {2, 3}, {}};
    ASSERT_EQ(Check(request), std::nullopt);
    std::vector<int> sizes;
    // The callback receives the matrices after they are read, and the task itself files nothing.
    // The sizes start empty in each pass, so a callback that is never called fails the comparison
    // below.
    const Done done = RunTwoMatrixTask(t.context, request, [&](LabeledMatrix& a, LabeledMatrix& b) {
      sizes = {a.rows(), a.columns(), b.rows(), b.columns()};
    });
    ASSERT_TRUE(done.ok());
    EXPECT_TRUE(done.value().handedOn);
    EXPECT_EQ(sizes, (code == task::kProductivityChange ? std::vector<int>{3, 3, 3, 3}
                                                        : std::vector<int>{3, 3, 2, 3}));
    EXPECT_FALSE(Written());
  }
}

TEST_F(TwoMatrixRequestTest, TheMakeTableMustFitTheUseTable) {
  struct Case {
    MatrixSize use, make;
    const char* message;
    TwoMatrixField focus;
  };
  // Sizes are rows, then columns. In the second case the Make table has 3 commodity columns
  // against 2 rows in the Use table. In the third the rows add up to 1000 + 25 = 1025, one more
  // than fits.
  const Case cases[] = {
      {{2, 3},
       {3, 2},
       "The Make matrix cannot have more industry rows than the number of industry and final "
       "demand columns in the Use matrix.",
       TwoMatrixField::RowsB},
      {{2, 3},
       {1, 3},
       "The Make matrix cannot have more commodity columns than the number of rows in the Use "
       "matrix.",
       TwoMatrixField::ColumnsB},
      // The balanced table holds the rows of both tables.
      {{1000, 1024}, {25, 10}, "The problem is too large.", TwoMatrixField::RowsB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    t.messages.shown.clear();
    TwoMatrixRequest request{task::kBalanceMakeAndUse, c.use, c.make, {}};
    EXPECT_EQ(Check(request), c.focus);
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Warning);
  }
  // The other side of the limit: 1000 + 24 = 1024 rows are still accepted.
  TwoMatrixRequest fits{task::kBalanceMakeAndUse, {1000, 1024}, {24, 10}, {}};
  EXPECT_EQ(Check(fits), std::nullopt);
}

TEST_F(TwoMatrixRequestTest, MixedTechnologyPicksItsVariantFromTheSizeAtEveryCheck) {
  // A square size keeps the plain variant and 4 x 3 selects the other one. The 3 x 3 pass comes
  // last to show that the choice is made anew and does not stick after a size that is not square.
  for (const auto& [size, variant] : {std::pair{MatrixSize{4, 4}, task::kMixedTechnology},
                                      std::pair{MatrixSize{4, 3}, task::kMixedTechnologyNotSquare},
                                      std::pair{MatrixSize{3, 3}, task::kMixedTechnology}}) {
    // The 1 x 1 given for B is a placeholder that the check must overwrite with the size of A. The
    // chosen variant is looked up in the state, where the check leaves it.
    TwoMatrixRequest request{task::kMixedTechnology, size, {1, 1}, {}};
    ASSERT_EQ(Check(request), std::nullopt);
    EXPECT_EQ(t.state.taskCode, variant);
    EXPECT_EQ(request.b.rows, size.rows);
    EXPECT_EQ(request.b.columns, size.columns);
  }
}

}  // namespace
}  // namespace corvane
