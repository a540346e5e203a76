/*
 * Exercises the batch tools that turn one matrix file into another, such as solve, invert,
 * transpose, rescale and translate. The fixture writes three small input files to a temporary
 * folder, and its Run method builds a full command line around a tool name and calls RunBatch. The
 * tests then compare the exit status, the messages and the bytes of the OUT files. Status 0 means
 * solved, 1 a refusal of the data or the choices, and 2 a mistake in the words of the command
 * line. Help is tested too, because the size ranges it prints must agree with the sizes accepted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/batch_run.h"
#include "tests/support/test_context.h"

namespace corvane::cli {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Two rows of three columns: a 2 x 2 system 2x + y = 5, x + 3y = 10 and its
// right-hand side.
constexpr const char* kSystem =
    " 1 , 0 ,First\r\n 2 , 0 ,Second\r\n 0 , 1 ,x\r\n1,1,2\r\n2,1,1\r\n 0 , 2 ,y\r\n1,2,1\r\n"
    "2,2,3\r\n 0 , 3 ,b\r\n1,3,5\r\n2,3,10\r\n";

// gtest builds a new fixture for each test, so every test starts with its own folder and empty
// streams. Runs within one test share the folder, which lets one run read what an earlier one
// wrote.
class OneFileCommandTest : public ::testing::Test {
 protected:
  // S.TXT is singular, since its second row is twice the first: 1 x 4 - 2 x 2 = 0. ONE.TXT is a
  // single element, the smallest matrix there is. Neither has label lines, so their labels come
  // out blank.
  OneFileCommandTest() {
    WriteFileBytes(folder.File("A.TXT"), kSystem);
    WriteFileBytes(folder.File("S.TXT"), "1,1,1\r\n1,2,2\r\n2,1,2\r\n2,2,4\r\n");
    WriteFileBytes(folder.File("ONE.TXT"), "1,1,4\r\n");
  }

  // The tool on `input` (a file of the folder) with `words` after it and the output OUT.
  int Run(const std::string& tool, const std::string& input, std::vector<std::string> words) {
    // words is a copy, so the caller's list keeps its content when the tool, input and output are
    // added around it.
    words.insert(words.begin(), {tool, "--input", folder.File(input)});
    words.insert(words.end(), {"--output", folder.File("OUT")});
    // Clearing both streams first means that a test with several runs sees only the messages of
    // the latest.
    out.str("");
    err.str("");
    return RunBatch(words, out, err);
  }

  testing::TempFolder folder;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(OneFileCommandTest, SolvesAndSaysSoOnStandardOutput) {
  EXPECT_EQ(Run("solve", "A.TXT", {"--equations", "2", "--right-hand-sides", "1", "--text"}), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(),
            "Corvane - Solution: Corvane has arrived at a solution.\n"
            "The solution is in matrix A(2,1) filed as:\n" +
                folder.File("OUT.txt") + "\n\n");
  // x = 1 and y = 3 satisfy both equations: 2 + 3 = 5 and 1 + 9 = 10. The column labels of the
  // unknowns become the row labels of the solution, and the label b of the right-hand side stays
  // with its column.
  EXPECT_EQ(ReadFileBytes(folder.File("OUT.txt")),
            " 1 , 0 ,x\r\n 2 , 0 ,y\r\n 0 , 1 ,b\r\n1,1,1\r\n2,1,3\r\n");
}

TEST_F(OneFileCommandTest, PrintsTheDialogsRefusalsAndFailures) {
  struct Case {
    std::string tool, input;
    std::vector<std::string> words;
    std::string said;
  };
  // Each case is a well-formed command line that fails on its content. S.TXT has no inverse, a 2 x
  // 2 matrix and a single element are not vectors for diagonalize, and a constant of 0 would wipe
  // out the matrix. Translating text to text changes nothing, A.TXT has fewer rows than columns,
  // and the last case names no output type.
  const Case cases[] = {
      {"invert",
       "S.TXT",
       {"--rows", "2", "--columns", "2", "--text"},
       "Inversion Error: Singular matrix\n"},
      {"diagonalize",
       "S.TXT",
       {"--rows", "2", "--columns", "2", "--wk1"},
       "Diagonalize Error: Set dimensions of a vector.\n"},
      {"diagonalize",
       "ONE.TXT",
       {"--rows", "1", "--columns", "1", "--wk1"},
       "Diagonalize Error: Enter a vector.\n"},
      {"rescale",
       "S.TXT",
       {"--rows", "2", "--columns", "2", "--text", "--constant", "0"},
       "ReScale - Value Confirm: Will set all matrix elements to zeros. --yes sets every "
       "element to zero.\n"},
      {"translate",
       "S.TXT",
       {"--rows", "2", "--columns", "2", "--to", "txt"},
       "Translation Error: No conversion is necessary when input and output files are of the "
       "same type.\n"},
      {"leontief-matrix",
       "A.TXT",
       {"--rows", "2", "--columns", "3", "--text"},
       "Leontief Matrix Error: The matrix has fewer rows than columns.\n"
       "[I-A] needs the inputs of every column: a row for each column.\n"},
      {"transpose",
       "A.TXT",
       {"--rows", "2", "--columns", "3"},
       "Transposition Error: Choose output file type.\n"},
  };
  for (const Case& c : cases) {
    // Status 1 comes with a message on the error stream alone. The two file checks cover the types
    // these cases ask for, txt and wk1.
    EXPECT_EQ(Run(c.tool, c.input, c.words), 1) << c.said;
    EXPECT_EQ(err.str(), c.said);
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(std::filesystem::exists(folder.File("OUT.txt"))) << c.said;
    EXPECT_FALSE(std::filesystem::exists(folder.File("OUT.wk1"))) << c.said;
  }
}

TEST_F(OneFileCommandTest, RescalesByZeroOnlyWithYes) {
  EXPECT_EQ(Run("rescale", "S.TXT",
                {"--rows", "2", "--columns", "2", "--text", "--constant", "0", "--yes"}),
            0);
  // The text format here leaves out zero elements, so a matrix of zeros is saved as its label
  // lines only, blank because S.TXT has none.
  EXPECT_EQ(ReadFileBytes(folder.File("OUT.txt")),
            " 1 , 0 ,\r\n 2 , 0 ,\r\n 0 , 1 ,\r\n 0 , 2 ,\r\n");
}

TEST_F(OneFileCommandTest, TranslatesToEveryTypeItIsAskedFor) {
  EXPECT_EQ(Run("translate", "A.TXT",
                {"--rows", "2", "--columns", "3", "--to", "csv", "--to", "dif", "--to", "xlsx",
                 "--to", "wk1"}),
            0)
      << err.str();
  EXPECT_EQ(err.str(), "");
  std::string list;
  // This order differs from that of the --to options above: the message lists the files in an
  // order of its own, not as they were asked for.
  for (const char* name : {"OUT.wk1", "OUT.csv", "OUT.xlsx", "OUT.dif"}) {
    list += folder.File(name) + "\n";
  }
  EXPECT_EQ(out.str(),
            "Corvane - Solution: Corvane has arrived at a solution.\n"
            "The solution is in matrix A(2,3) filed as:\n" +
                list + "\n");
  EXPECT_EQ(ReadFileBytes(folder.File("OUT.csv")),
            ",\"x\",\"y\",\"b\"\r\n\"First\",2,1,5\r\n\"Second\",1,3,10\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder.File("OUT.txt")));

  // The DIF file reads back as the same matrix.
  EXPECT_EQ(Run("translate", "OUT.dif", {"--rows", "2", "--columns", "3", "--to", "txt"}), 0)
      << err.str();
  // Byte equality covers labels, order of lines and number format together. It holds only while
  // kSystem is written exactly as the tool writes text files, including the blanks around the
  // label indices.
  EXPECT_EQ(ReadFileBytes(folder.File("OUT.txt")), ReadFileBytes(folder.File("A.TXT")));
}

TEST_F(OneFileCommandTest, EveryToolWritesCsvFilesAndWorkbooks) {
  EXPECT_EQ(Run("transpose", "S.TXT", {"--rows", "2", "--columns", "2", "--csv", "--xlsx"}), 0)
      << err.str();
  // S.TXT is symmetric, so its transpose has the same figures; what this checks is the CSV layout,
  // with blank labels written as quoted empty fields.
  EXPECT_EQ(ReadFileBytes(folder.File("OUT.csv")), ",\"\",\"\"\r\n\"\",1,2\r\n\"\",2,4\r\n");
  EXPECT_TRUE(std::filesystem::exists(folder.File("OUT.xlsx")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("OUT.txt")));
}

TEST_F(OneFileCommandTest, MistakesInTheWordsAreUsageErrors) {
  struct Case {
    std::string tool;
    std::vector<std::string> words;
    std::string said;
  };
  // Errors that come from the words alone, before any solution is tried. The sizes 1 and 0 fall
  // below each tool's minimum, ods is not a known type, and translate and solve each miss an
  // option they require.
  const Case cases[] = {
      {"invert", {"--rows", "2", "--columns", "3", "--text"}, "takes a square matrix"},
      {"translate",
       {"--rows", "2", "--columns", "3", "--to", "ods"},
       "'ods' is no file type: give txt, dif, wk1, csv or xlsx"},
      {"translate", {"--rows", "2", "--columns", "3", "--text"}, "--to is required"},
      {"solve", {"--rows", "2", "--columns", "3", "--text"}, "--equations is required"},
      {"row-sums", {"--rows", "0", "--columns", "3", "--text"}, "--rows"},
      // The sizes the dialog's check refuses are refused as the help states them.
      {"row-sums", {"--rows", "1", "--columns", "3", "--text"}, "--rows: Value 1 not in range"},
      {"row-sums", {"--rows", "2", "--columns", "1", "--text"}, "--columns: Value 1 not in range"},
      {"invert", {"--rows", "1", "--columns", "1", "--text"}, "--rows: Value 1 not in range"},
      {"solve",
       {"--equations", "1", "--right-hand-sides", "1", "--text"},
       "--equations: Value 1 not in range"},
      // A number that is no number is the option's fault, not the solution's.
      {"rescale",
       {"--rows", "2", "--columns", "2", "--text", "--constant", "nan"},
       "--constant: takes a finite number, not 'nan'"},
      {"rescale",
       {"--rows", "2", "--columns", "2", "--text", "--constant", "-inf"},
       "--constant: takes a finite number, not '-inf'"},
  };
  for (const Case& c : cases) {
    // Status 2 sets these apart from the refusals with status 1. The message is searched for the
    // given part and need not equal it.
    EXPECT_EQ(Run(c.tool, "A.TXT", c.words), 2) << c.said;
    EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
  }
}

TEST_F(OneFileCommandTest, HelpStatesTheFewestRowsTheCheckAccepts) {
  // The lower bound differs by tool: 2 for row-sums, invert and solve, but 1 for transpose and
  // diagonalize. The upper bound is the default limit of 1024.
  const struct {
    const char* tool;
    const char* sizes;
  } cases[] = {
      {"row-sums", "--rows N:[2 - 1024]"},       {"invert", "--columns N:[2 - 1024]"},
      {"solve", "--equations N:[2 - 1024]"},     {"transpose", "--rows N:[1 - 1024]"},
      {"diagonalize", "--columns N:[1 - 1024]"},
  };
  for (const auto& c : cases) {
    // These calls bypass Run, which would have cleared the stream, so it is cleared here;
    // otherwise the help of an earlier tool could satisfy the search.
    out.str("");
    EXPECT_EQ(RunBatch({c.tool, "--help"}, out, err), 0) << c.tool;
    EXPECT_NE(out.str().find(c.sizes), std::string::npos) << c.tool << ":\n" << out.str();
  }
  // A single row passes where the help allows it.
  EXPECT_EQ(Run("transpose", "ONE.TXT", {"--rows", "1", "--columns", "1", "--text"}), 0)
      << err.str();
}

TEST_F(OneFileCommandTest, HelpListsEveryMatrixTool) {
  out.str("");
  EXPECT_EQ(RunBatch({"--help"}, out, err), 0);
  // A plain search for each name: it shows that the tool is mentioned in the general help, not
  // where or with what description.
  for (const char* tool :
       {"translate", "small-files", "invert", "transpose", "diagonalize", "solve", "rescale",
        "row-sums", "column-sums", "coefficients", "leontief-matrix"}) {
    EXPECT_NE(out.str().find(tool), std::string::npos) << tool;
  }
}

}  // namespace
}  // namespace corvane::cli
