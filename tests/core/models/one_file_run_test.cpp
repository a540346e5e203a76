/*
 * Runs the one-file tasks end to end and judges them by what lands on disk and by the messages
 * shown. Prepare writes the input as text, fills box 0 and the output options, and returns a
 * request that a test may alter; Run then calls CheckOneFileRequest and, unless that refuses,
 * RunOneFile. Saved reads a result back through a context of its own and ExpectValues compares the
 * cells, while a refusal is judged by the messages recorded in `t`. The folder, context and boxes
 * last for a whole test, so loops over cases reset what an earlier round left behind.
 */
#include "core/models/one_file_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/files/output_file.h"
#include "core/formats/dif_format.h"
#include "core/matrix_files/matrix_reader.h"
#include "core/models/one_file_task.h"
#include "core/values/task_code.h"
#include "tests/support/recording_file_boxes.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using Field = OneFileField;
// How Run ended: the result was written, or a run or its checks ended short so.
constexpr std::optional<RunEnd> kWritten = std::nullopt;
using testing::RecordingFileBoxes;
using testing::TempFolder;
using testing::TestContext;
using testing::WriteFileBytes;

using Rows = std::vector<std::vector<double>>;

// A text matrix file of the data `rows`, rows labelled R1, R2, ... and
// columns C1, C2, ...
std::string TextMatrix(const Rows& rows) {
  // A record is row,column,value. Column 0 carries a row label and row 0 a column label, so {{5,
  // 6}} becomes 1,0,R1 then 0,1,C1 then 1,1,5 then 0,2,C2 then 1,2,6. The width is taken from the
  // first row, so `rows` needs at least one row and the others must be no shorter.
  std::string text;
  for (size_t r = 0; r < rows.size(); ++r) {
    text += std::to_string(r + 1) + ",0,R" + std::to_string(r + 1) + "\r\n";
  }
  for (size_t c = 0; c < rows[0].size(); ++c) {
    text += "0," + std::to_string(c + 1) + ",C" + std::to_string(c + 1) + "\r\n";
    for (size_t r = 0; r < rows.size(); ++r) {
      char value[40];
      // Seventeen significant digits bring a double back exactly when it is read again, and the
      // longest such text, about 24 characters, fits the buffer.
      std::snprintf(value, sizeof value, "%.17g", rows[r][c]);
      text += std::to_string(r + 1) + "," + std::to_string(c + 1) + "," + value + "\r\n";
    }
  }
  return text;
}

// Labels are compared at a fixed width of 16, padded with spaces: R1 gets 14 of them. The
// subtraction is unsigned, so `text` must not be longer than 16 characters.
std::string Label(const std::string& text) { return text + std::string(16 - text.size(), ' '); }

// Googletest builds a new fixture for each TEST_F, so the files, messages and boxes start fresh in
// a test but carry over from one round of a loop to the next.
class OneFileRunTest : public ::testing::Test {
 protected:
  // A request of `code` on the file A.TXT holding `rows`, saved as OUT.txt.
  OneFileRequest Prepare(int16_t code, const Rows& rows, const std::string& input = "A.TXT") {
    // Just the default name is written here. For another name the caller must have made the file,
    // and `rows` then serves for the size alone.
    if (input == "A.TXT") WriteFileBytes(folder.File(input), TextMatrix(rows));
    // The result of the lookup is dereferenced, so `code` must be a task that FindOneFileTask
    // knows.
    t.state.errorTitle = OneFileErrorTitle(*FindOneFileTask(code));
    t.state.outputOptions.text = true;
    t.state.outputOptions.print = false;
    boxes.texts[0] = folder.File(input);
    OneFileRequest request;
    request.taskCode = code;
    // The size asked for equals the size of the data. Tests that solve equations, or want a
    // mismatch, overwrite it afterwards.
    request.rows = static_cast<int>(rows.size());
    request.columns = static_cast<int>(rows[0].size());
    return request;
  }

  // The checks and the run, as OK makes them. A run that ends short names
  // the message it showed last.
  std::optional<RunEnd> Run(const OneFileRequest& request) {
    // The check must come first: RunOneFile is given neither the boxes nor the output name, so it
    // depends on what the check leaves in the context. A returned field means refusal, even
    // Field::None, because the optional then holds a value.
    if (CheckOneFileRequest(t.context, boxes, request, folder.File("OUT"))) return RunEnd::Refused;
    LabeledMatrix workspace;
    const RunResult<ToolResult, ToolFailure> done = RunOneFile(t.context, request, workspace);
    if (done.ok()) return kWritten;
    // An EXPECT, because ASSERT returns without a value and does not compile in a function that
    // returns one. The `if` below then keeps back() off an empty list.
    EXPECT_FALSE(t.messages.shown.empty());
    if (!t.messages.shown.empty()) {
      EXPECT_EQ(done.failure().message, t.messages.shown.back().text);
    }
    return done.failure().end;
  }

  // The saved result, read back as `rows` x `columns`.
  LabeledMatrix Saved(int rows, int columns, const std::string& name = "OUT.txt") {
    // A second context keeps the reader's messages and file list apart from those of the run under
    // test in `t`.
    TestContext reading;
    reading.state.inputFileLists[0].names[0] = folder.File(name);
    // `last` is the index of the last name, not a count: 0 means one file.
    reading.state.inputFileLists[0].last = 0;
    LabeledMatrix saved(rows, columns);
    EXPECT_TRUE(ReadMatrix(reading.context, reading.state.inputFileLists[0], saved).ok())
        << ::testing::PrintToString(reading.messages.Texts());
    return saved;
  }

  // Cells count from 1 in the matrix and from 0 in `expected`. The inner loop follows the columns
  // of `m`, so a row of `expected` needs at least as many. The ASSERT ends this helper, not the
  // calling test.
  static void ExpectValues(const LabeledMatrix& m, const Rows& expected) {
    ASSERT_EQ(m.rows(), static_cast<int>(expected.size()));
    for (int r = 1; r <= m.rows(); ++r) {
      for (int c = 1; c <= m.columns(); ++c) {
        EXPECT_NEAR(m.at(r, c), expected[size_t(r - 1)][size_t(c - 1)], 1e-12)
            << "at (" << r << ", " << c << ")";
      }
    }
  }

  // Exactly one message may have been recorded since the list was last cleared. The ASSERT
  // compares the whole list first, so shown[0] exists below it. The title expected is the one
  // Prepare set for the task.
  void ExpectOnlyMessage(const std::string& text, MessageIcon icon) {
    ASSERT_EQ(t.messages.Texts(), std::vector<std::string>{text});
    EXPECT_EQ(t.messages.shown[0].title, t.state.errorTitle);
    EXPECT_EQ(t.messages.shown[0].icon, icon);
  }

  bool Written() const { return std::filesystem::exists(folder.File("OUT.txt")); }

 public:  // the cases of a table change them
  // TEST_F bodies are members of classes derived from this one. C++ lets those reach protected
  // members through their own type but not through a plain OneFileRunTest&, which is what the case
  // lambdas receive.
  TempFolder folder;
  TestContext t;
  RecordingFileBoxes boxes;
};

TEST_F(OneFileRunTest, EachTaskSavesItsResultWithItsLabels) {
  struct Case {
    int16_t code;
    Rows input;
    Rows expected;
    std::vector<std::string> rowLabels, columnLabels;
  };
  // Some cases by number: {{4, 7}, {2, 6}} has determinant 24 - 14 = 10, hence .6, -.7, -.2, .4.
  // {{0, 1}, {1, 0}} has a zero in the first pivot place, so inverting it takes a row exchange.
  // Rescaling divides {1, -4} by 4, the largest absolute value. The first Leontief column totals 1
  // + 3 + 6 = 10, giving 1 - .1 and -.3. A coefficient column with total 0 stays 0. An inverse
  // keeps the labels in place, while a transpose swaps them.
  const Case cases[] = {
      {task::kInvert, {{0, 1}, {1, 0}}, {{0, 1}, {1, 0}}, {"R1", "R2"}, {"C1", "C2"}},
      {task::kInvert, {{4, 7}, {2, 6}}, {{.6, -.7}, {-.2, .4}}, {"R1", "R2"}, {"C1", "C2"}},
      {task::kTranspose,
       {{1, 2, 3}, {4, 5, 6}},
       {{1, 4}, {2, 5}, {3, 6}},
       {"C1", "C2", "C3"},
       {"R1", "R2"}},
      {task::kDiagonalise, {{2, 3}}, {{2, 0}, {0, 3}}, {"C1", "C2"}, {"C1", "C2"}},
      {task::kDiagonalise,
       {{5}, {6}, {7}},
       {{5, 0, 0}, {0, 6, 0}, {0, 0, 7}},
       {"R1", "R2", "R3"},
       {"R1", "R2", "R3"}},
      {task::kRescale, {{1, -4}, {3, 2}}, {{.25, -1}, {1, 2. / 3}}, {"R1", "R2"}, {"C1", "C2"}},
      {task::kRowSum,
       {{1, 2, 3, 4}, {5, 6, 7, 8}, {0, 0, 0, 1}},
       {{10}, {26}, {1}},
       {"R1", "R2", "R3"},
       {"TOTAL"}},
      {task::kColumnSum, {{1, 2}, {3, 4}}, {{4, 6}}, {"TOTAL"}, {"C1", "C2"}},
      {task::kCoefficients, {{1, 0}, {3, 0}}, {{.25, 0}, {.75, 0}}, {"R1", "R2"}, {"C1", "C2"}},
      // The value-added row counts in the totals; an empty column becomes a unit column.
      {task::kLeontiefMatrix,
       {{1, 2}, {3, 4}, {6, 4}},
       {{.9, -.2}, {-.3, .6}},
       {"R1", "R2"},
       {"C1", "C2"}},
      {task::kLeontiefMatrix,
       {{1, 0}, {3, 0}, {6, 0}},
       {{.9, 0}, {-.3, 1}},
       {"R1", "R2"},
       {"C1", "C2"}},
      {task::kFileTranslation, {{1, 2}, {3, 4}}, {{1, 2}, {3, 4}}, {"R1", "R2"}, {"C1", "C2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("task " + std::to_string(c.code));
    // Without this, a file from the previous case could pass for this one's result. remove()
    // merely returns false when there is no file, as in the first round.
    std::filesystem::remove(folder.File("OUT.txt"));
    std::filesystem::remove(folder.File("OUT.wk1"));
    t.messages.shown.clear();
    OneFileRequest request = Prepare(c.code, c.input);
    // A translation of a text file writes worksheets.
    const bool translation = c.code == task::kFileTranslation;
    // This has to follow Prepare, which turns the text option on and the print option off. With
    // the two reversed the result is read from OUT.wk1.
    t.state.outputOptions.text = !translation;
    t.state.outputOptions.print = translation;
    ASSERT_EQ(Run(request), kWritten) << ::testing::PrintToString(t.messages.Texts());
    const int rows = static_cast<int>(c.expected.size());
    const int columns = static_cast<int>(c.expected[0].size());
    const LabeledMatrix saved = Saved(rows, columns, translation ? "OUT.wk1" : "OUT.txt");
    ExpectValues(saved, c.expected);
    for (int r = 1; r <= rows; ++r) EXPECT_EQ(saved.rowLabel(r), Label(c.rowLabels[size_t(r - 1)]));
    for (int k = 1; k <= columns; ++k) {
      EXPECT_EQ(saved.columnLabel(k), Label(c.columnLabels[size_t(k - 1)]));
    }
    EXPECT_EQ(t.messages.shown.back().title, "Corvane - Solution");
  }
}

TEST_F(OneFileRunTest, RefusedRequestsSayWhyAndNameTheControlToFocus) {
  struct Case {
    const char* what;
    int16_t code;
    // Takes the fixture as well as the request, since some refusals come from the boxes or the
    // output options.
    std::function<void(OneFileRequest&, OneFileRunTest&)> change;
    std::string message;
    MessageIcon icon;
    // Field::None is a refusal with no control to focus; an accepted request would give nullopt
    // instead.
    Field focus;
  };
  const Case cases[] = {
      {"3 x 3 vector", task::kDiagonalise, [](auto& r, auto&) { r.rows = r.columns = 3; },
       "Set dimensions of a vector.", MessageIcon::Warning, Field::Rows},
      {"one row", task::kRowSum, [](auto& r, auto&) { r.rows = 1; }, "Set dimensions of a matrix.",
       MessageIcon::Warning, Field::Rows},
      {"one column", task::kCoefficients, [](auto& r, auto&) { r.columns = 1; },
       "Set dimensions of a matrix.", MessageIcon::Warning, Field::Columns},
      // Invert's order is in the columns box; its rows box is disabled.
      {"inverse of order 1", task::kInvert, [](auto& r, auto&) { r.columns = 1; },
       "Set dimensions of a matrix.", MessageIcon::Warning, Field::Columns},
      {"no input", task::kTranspose, [](auto&, auto& f) { f.boxes.texts[0] = " "; },
       "Enter input-file name(s).", MessageIcon::Warning, Field::None},
      {"mixed types", task::kTranspose,
       [](auto&, auto& f) {
         // An empty file will do, as the refusal turns on the mix of file types, not on contents.
         WriteFileBytes(f.folder.File("B.WK1"), "");
         f.boxes.texts[1] = f.folder.File("B.WK1");
       },
       "Can not mix input files of *.TXT, *.DIF and *.WK1 types.", MessageIcon::Warning,
       Field::None},
      {"no output type", task::kTranspose,
       [](auto&, auto& f) { f.t.state.outputOptions.text = false; }, "Choose output file type.",
       MessageIcon::Warning, Field::OutputType},
      {"text to text", task::kFileTranslation, [](auto&, auto&) {},
       "No conversion is necessary when input and output files are of the same type.",
       MessageIcon::Warning, Field::OutputType},
      {"balancing too large", task::kBalanceOneMatrix,
       [](auto& r, auto&) {
         // A.TXT still holds 2 by 2, so the refusal rests on the size asked for.
         r.rows = 1000;
         r.columns = 25;
       },
       "The problem is too large.", MessageIcon::Error, Field::Rows},
      {"too many equations", task::kSolve,
       [](auto& r, auto&) {
         // For this task the columns count right-hand sides beside a square of coefficients: 1000
         // equations with 25 of them mean 1000 by 1025 cells.
         r.rows = 1000;
         r.columns = 25;
       },
       "The problem is too large for the available memory.", MessageIcon::Error, Field::Rows},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.messages.shown.clear();
    // The mixed-types case fills box 1, which Prepare does not touch; left there, it would get
    // later cases refused for the wrong reason.
    boxes.texts.clear();
    // Prepare also turns the text option back on after the case that turned it off, so `change`
    // must come after it.
    OneFileRequest request = Prepare(c.code, {{1, 2}, {3, 4}});
    c.change(request, *this);
    EXPECT_EQ(CheckOneFileRequest(t.context, boxes, request, folder.File("OUT")), c.focus);
    ExpectOnlyMessage(c.message, c.icon);
  }
  t.messages.shown.clear();
  boxes.texts.clear();
  // The output name is an argument of the check, not part of the request, so no `change` in the
  // table could alter it.
  const OneFileRequest request = Prepare(task::kTranspose, {{1, 2}, {3, 4}});
  EXPECT_EQ(CheckOneFileRequest(t.context, boxes, request, ""), Field::OutputName);
  ExpectOnlyMessage("Enter an output-file name.", MessageIcon::Warning);
}

TEST_F(OneFileRunTest, ADifFileMayBeTranslatedIntoText) {
  // Row 0 and column 0 hold the labels. The sizes passed to WriteDifGrid, 2 and 2, therefore count
  // the data alone, while the callback's indexes start at 0.
  const std::vector<std::vector<std::string>> grid = {
      {"", "a", "b"}, {"r", "1", "2"}, {"s", "3", "4"}};
  OutputFile dif;
  ASSERT_EQ(dif.Open(folder.File("A.DIF")), 0);
  WriteDifGrid(dif, 2, 2, [&grid](int r, int c) { return grid[size_t(r)][size_t(c)]; });
  // Open and Commit return 0 on success, and the file must be committed before Run reads it.
  ASSERT_EQ(dif.Commit(), 0);
  // The name differs from A.TXT, so Prepare leaves the file just made alone. The text option is
  // on, and DIF to text is a change of type, so the translation is allowed.
  OneFileRequest request = Prepare(task::kFileTranslation, {{1, 2}, {3, 4}}, "A.DIF");
  ASSERT_EQ(Run(request), kWritten) << ::testing::PrintToString(t.messages.Texts());
  const LabeledMatrix saved = Saved(2, 2);
  ExpectValues(saved, {{1, 2}, {3, 4}});
  EXPECT_EQ(saved.rowLabel(2), Label("s"));
  EXPECT_EQ(saved.columnLabel(1), Label("a"));
}

TEST_F(OneFileRunTest, ASingularMatrixIsNeitherInvertedNorSolvedAndNothingIsWritten) {
  struct Case {
    int16_t code;
    Rows input;
    int rows, columns;
    std::string message;
  };
  // For kSolve the columns count right-hand sides: {{1, 2, 5}, {2, 4, 6}} is two equations with
  // one, and its coefficients have determinant 1 * 4 - 2 * 2 = 0. In the 3 by 3 cases the first
  // and third rows add up to twice the second, and comparing the pivot with exactly zero would let
  // them through. The expected texts of the two tasks differ by a full stop.
  const Case cases[] = {
      {task::kInvert, {{1, 2}, {2, 4}}, 2, 2, "Singular matrix"},
      {task::kSolve, {{1, 2, 5}, {2, 4, 6}}, 2, 1, "Singular matrix."},
      // Singular too, but rounding leaves a pivot of about 1e-16 in place of zero.
      {task::kInvert, {{.1, .2, .3}, {.4, .5, .6}, {.7, .8, .9}}, 3, 3, "Singular matrix"},
      {task::kSolve, {{.1, .2, .3, 1}, {.4, .5, .6, 2}, {.7, .8, .9, 3}}, 3, 1, "Singular matrix."},
  };
  for (const Case& c : cases) {
    t.messages.shown.clear();
    OneFileRequest request = Prepare(c.code, c.input);
    // Prepare counted the right-hand side as a column, so the case's own size replaces the one it
    // set.
    request.rows = c.rows;
    request.columns = c.columns;
    EXPECT_EQ(Run(request), RunEnd::Refused);
    ExpectOnlyMessage(c.message, MessageIcon::Warning);
    EXPECT_FALSE(Written());
  }
}

TEST_F(OneFileRunTest, ANearlySingularMatrixIsInvertedWithAWarningThatNamesItsCondition) {
  // The inverse of [[1, 1], [1, 1 + e]] has a 1-norm of (2 + e) / e.
  OneFileRequest request = Prepare(task::kInvert, {{1, 1}, {1, 1 + 1e-9}});
  request.rows = 2;
  request.columns = 2;
  ASSERT_EQ(Run(request), kWritten) << ::testing::PrintToString(t.messages.Texts());
  // With e = 1e-9 the matrix itself has 1-norm 2 + e, so the condition number is (2 + e) * (2 + e)
  // / e, about 4e9, whose reciprocal is the 2.5e-10 in the text.
  const std::vector<std::string> expected = {
      "The matrix is nearly singular (reciprocal condition number 2.5e-10): the results may "
      "be inaccurate."};
  // The same text is expected twice, as a note and as a warning, and the run still counts as
  // written.
  EXPECT_EQ(t.messages.notes, expected);
  // No report carries it, so the window is to show it.
  ASSERT_EQ(t.messages.warned.size(), 1u);
  EXPECT_EQ(t.messages.warned[0].text, expected[0]);
  EXPECT_EQ(t.messages.warned[0].title, "Inversion Error");
  EXPECT_EQ(t.messages.warned[0].icon, MessageIcon::Warning);
}

TEST_F(OneFileRunTest, TwoEquationsWithOneRightHandSideAreSolvedForTheUnknowns) {
  // 2x + y = 5, x + 3y = 10 on the right-hand side C3: x = 1, y = 3.
  for (const bool rescale : {false, true}) {
    OneFileRequest request = Prepare(task::kSolve, {{2, 1, 5}, {1, 3, 10}});
    request.rows = 2;
    request.columns = 1;
    // Scaling an equation changes both of its sides alike, so the unknowns must come out the same
    // in both rounds.
    request.rescaleEquations = rescale;
    ASSERT_EQ(Run(request), kWritten) << ::testing::PrintToString(t.messages.Texts());
    const LabeledMatrix saved = Saved(2, 1);
    ExpectValues(saved, {{1}, {3}});
    // An unknown takes the label of its coefficient column, and the solution column that of its
    // right-hand side.
    EXPECT_EQ(saved.rowLabel(1), Label("C1"));
    EXPECT_EQ(saved.rowLabel(2), Label("C2"));
    EXPECT_EQ(saved.columnLabel(1), Label("C3"));
  }
}

TEST_F(OneFileRunTest, AOneByOneMatrixIsNoVector) {
  // Request and file agree on 1 by 1, and the message is not the one about dimensions that a 3 by
  // 3 request gets.
  OneFileRequest request = Prepare(task::kDiagonalise, {{4}});
  EXPECT_EQ(Run(request), RunEnd::Refused);
  ExpectOnlyMessage("Enter a vector.", MessageIcon::Warning);
  EXPECT_FALSE(Written());
}

TEST_F(OneFileRunTest, RescalingByZeroAsksFirst) {
  struct Case {
    MessageAnswer answer;
    // nullopt lets the run go on, No sends the user back to the constant, and Cancel refuses
    // without naming a control.
    std::optional<Field> refused;
  };
  const Case cases[] = {{MessageAnswer::Yes, std::nullopt},
                        {MessageAnswer::No, Field::Constant},
                        {MessageAnswer::Cancel, Field::None}};
  for (const Case& c : cases) {
    t.messages.shown.clear();
    OneFileRequest request = Prepare(task::kRescale, {{1, 2}, {3, 4}});
    request.scale = OneFileRequest::Scale::Constant;
    request.constant = 0;
    // The answer has to be in place before the check, which asks the question while it runs.
    t.messages.Answer(c.answer);
    EXPECT_EQ(CheckOneFileRequest(t.context, boxes, request, folder.File("OUT")), c.refused);
    const Message& asked = t.messages.shown.at(0);
    EXPECT_EQ(asked.text, "Will set all matrix elements to zeros.\rIs this the intention?");
    EXPECT_EQ(asked.title, "ReScale - Value Confirm");
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    EXPECT_EQ(asked.buttons, MessageButtons::YesNoCancel);
  }
  // Run makes the checks again and so asks again. The constant is not set this time: the zeros
  // expected below hold only if its default is 0.
  t.messages.Answer(MessageAnswer::Yes);
  OneFileRequest request = Prepare(task::kRescale, {{1, 2}, {3, 4}});
  request.scale = OneFileRequest::Scale::Constant;
  ASSERT_EQ(Run(request), kWritten);
  ExpectValues(Saved(2, 2), {{0, 0}, {0, 0}});
}

// The divisor is the largest absolute value and signs stay: {2, -8} / 8 gives .25, -1. For {0, 0}
// that divisor is 0, and a plain division would give NaN.
TEST_F(OneFileRunTest, ARowOfZerosStaysZeroWhenEachRowIsScaledByItsLargest) {
  OneFileRequest request = Prepare(task::kRescale, {{2, -8}, {0, 0}, {5, 1}});
  ASSERT_EQ(Run(request), kWritten) << ::testing::PrintToString(t.messages.Texts());
  ExpectValues(Saved(3, 2), {{.25, -1}, {0, 0}, {1, .2}});
}

TEST_F(OneFileRunTest, TheLeontiefMatrixOfATableCountsTheRowsBelowTheSquareInTheTotals) {
  // 17 sectors and three value-added rows; each column's total over all 20 rows.
  std::mt19937 random(20170);
  Rows table(20, std::vector<double>(17));
  for (auto& row : table) {
    for (double& cell : row) cell = std::uniform_int_distribution<int>(0, 99)(random);
  }
  OneFileRequest request = Prepare(task::kLeontiefMatrix, table);
  ASSERT_EQ(Run(request), kWritten) << ::testing::PrintToString(t.messages.Texts());
  // The three rows below the square count in the totals but get no row in the 17 by 17 result.
  const LabeledMatrix saved = Saved(17, 17);
  for (int j = 1; j <= 17; ++j) {
    double total = 0;
    for (const auto& row : table) total += row[size_t(j - 1)];
    for (int i = 1; i <= 17; ++i) {
      const double a = table[size_t(i - 1)][size_t(j - 1)] / total;
      // On the diagonal 1 - a, elsewhere -a: a cell of 30 in a column that totals 1000 gives .97
      // or -.03.
      EXPECT_NEAR(saved.at(i, j), (i == j ? 1 : 0) - a, 1e-12) << i << ", " << j;
    }
  }
  EXPECT_EQ(saved.rowLabel(17), Label("R17"));
  EXPECT_EQ(saved.columnLabel(17), Label("C17"));
}

TEST_F(OneFileRunTest, TheLeontiefMatrixOfFewerRowsThanColumnsIsRefused) {
  for (const Rows& input :
       {Rows{{1, 2, 3}, {4, 5, 6}}, Rows{{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 1, 1, 1}}}) {
    t.messages.shown.clear();
    // The request matches the size of the file, so it is the shape that is refused, not a mismatch
    // between the two.
    OneFileRequest request = Prepare(task::kLeontiefMatrix, input);
    EXPECT_EQ(Run(request), RunEnd::Refused);
    ExpectOnlyMessage(
        "The matrix has fewer rows than columns.\r"
        "[I-A] needs the inputs of every column: a row for each column.",
        MessageIcon::Warning);
    EXPECT_FALSE(Written());
  }
}

TEST_F(OneFileRunTest, TheBalancingAndTheLeakagesGetTheMatrixRead) {
  for (const int16_t code : {task::kBalanceOneMatrix, task::kFinalDemandLeakage}) {
    OneFileRequest request = Prepare(code, {{1, 2, 3}, {4, 5, 6}});
    ASSERT_EQ(CheckOneFileRequest(t.context, boxes, request, folder.File("OUT")), std::nullopt);
    // Run is not used, because its workspace is local and lost on return, while here the matrix
    // left in the workspace is the result. `handedOn` goes with a success that saved no file.
    LabeledMatrix workspace;
    const RunResult<ToolResult, ToolFailure> done = RunOneFile(t.context, request, workspace);
    ASSERT_TRUE(done.ok());
    EXPECT_TRUE(done.value().handedOn);
    EXPECT_EQ(workspace.at(2, 3), 6);
    EXPECT_EQ(workspace.columnLabel(3), Label("C3"));
    EXPECT_FALSE(Written());
  }
}

TEST_F(OneFileRunTest, AFileOfAnotherSizeIsReportedWithTheSizeFound) {
  OneFileRequest request = Prepare(task::kTranspose, {{1, 2, 3}, {4, 5, 6}});
  // The file has three columns and the request now asks for two. The failure carries the size
  // found, which Run would drop, so the two steps are called directly.
  request.columns = 2;
  ASSERT_EQ(CheckOneFileRequest(t.context, boxes, request, folder.File("OUT")), std::nullopt);
  LabeledMatrix workspace;
  const RunResult<ToolResult, ToolFailure> done = RunOneFile(t.context, request, workspace);
  ASSERT_FALSE(done.ok());
  EXPECT_EQ(done.failure().end, RunEnd::ReadFailed);
  EXPECT_TRUE(done.failure().found.differs);
  EXPECT_EQ(done.failure().found.columns, 3);
  EXPECT_FALSE(Written());
}

TEST_F(OneFileRunTest, SmallFilesSplitTheColumnsBetweenTwoFiles) {
  // Ten columns are saved as 7 in the first file and 3 in the second. Row 1 holds 1.5 throughout
  // and row 2 holds 2, so exchanged rows would show.
  OneFileRequest request =
      Prepare(task::kSmallFiles, {std::vector<double>(10, 1.5), Rows::value_type(10, 2)});
  ASSERT_EQ(Run(request), kWritten) << ::testing::PrintToString(t.messages.Texts());
  // The second name has a 2 in place of the last letter of OUT, so its length stays the same.
  const std::string second = folder.File("OU2.txt");
  EXPECT_EQ(t.messages.shown.back().text,
            "Corvane has arrived at a solution.\rThe solution is in matrix A(2,10) filed as:\r" +
                folder.File("OUT.txt") + "\r" + second + "\r");
  const LabeledMatrix first = Saved(2, 7);
  EXPECT_EQ(first.columnLabel(7), Label("C7"));
  EXPECT_EQ(first.at(2, 7), 2);
  TestContext reading;
  // Here `last` is 1 for two names. Reading both files as one 2 by 10 matrix shows that the second
  // carries on where the first ends, with C8 as its first column.
  reading.state.inputFileLists[0] = {{folder.File("OUT.txt"), second}, 1};
  LabeledMatrix whole(2, 10);
  EXPECT_TRUE(ReadMatrix(reading.context, reading.state.inputFileLists[0], whole).ok());
  EXPECT_EQ(whole.columnLabel(8), Label("C8"));
  EXPECT_EQ(whole.at(1, 10), 1.5);
}

}  // namespace
}  // namespace corvane
