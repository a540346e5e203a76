/*
 * Runs the batch tools that work on two matrix files, from files on disk to the written result.
 * Run() writes both matrices as tagged text, puts the command line together and calls RunBatch;
 * Sizes() derives the size options from the same matrices, and Written() reads the result back.
 * The tests tell three exit statuses apart: 0 for a result, 1 for matrices the tool refuses and 2
 * for a wrong command line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/batch_run.h"
#include "tests/support/test_context.h"
#include "tests/support/text_matrix_file.h"

namespace corvane::cli {
namespace {

using testing::MatrixRows;
using testing::ReadFileBytes;
using testing::TaggedMatrixFile;
using testing::WriteFileBytes;

class TwoFilesCommandTest : public ::testing::Test {
 protected:
  // Writes A and B and runs `tool` on them with `words` after the files and the output OUT.
  int Run(const std::string& tool, const MatrixRows& a, const MatrixRows& b,
          std::vector<std::string> words) {
    WriteFileBytes(folder.File("A.TXT"), TaggedMatrixFile(a, "A"));
    WriteFileBytes(folder.File("B.TXT"), TaggedMatrixFile(b, "B"));
    // The tool has to be the first word, so it goes in front of the caller's options together with
    // its two inputs.
    words.insert(words.begin(),
                 {tool, "--input", folder.File("A.TXT"), "--input-b", folder.File("B.TXT")});
    // OUT has no extension; with --text the result arrives in OUT.txt, the name Written() reads.
    words.insert(words.end(), {"--output", folder.File("OUT"), "--text"});
    out.str("");
    err.str("");
    return RunBatch(words, out, err);
  }

  // The sizes of A and B as options.
  static std::vector<std::string> Sizes(const MatrixRows& a, const MatrixRows& b) {
    // The column counts come from the first rows, so neither matrix may be empty. A 2 x 3 A and a
    // 4 x 2 B give 2, 3, 4 and 2.
    return {"--rows",   std::to_string(a.size()), "--columns",   std::to_string(a[0].size()),
            "--rows-b", std::to_string(b.size()), "--columns-b", std::to_string(b[0].size())};
  }

  std::string Written() const { return ReadFileBytes(folder.File("OUT.txt")); }

  testing::TempFolder folder;
  std::ostringstream out, err;
};

TEST_F(TwoFilesCommandTest, EachToolWritesItsResult) {
  struct Case {
    const char* tool;
    MatrixRows a, b;
    std::vector<std::string> cells;
  };
  // Cells are "row,column,value" lines counted from 1. Subtract takes a smaller B: cell 1,2 is 5 -
  // 2 = 3, and cells outside B keep A's 5. Multiply uses as many rows of B as A has columns: cell
  // 1,1 is 1*1 + 2*0 + 3*1 = 4, and the row of 1000s must leave no trace. The vector is B for
  // scale-columns but A for scale-rows, where row 2 becomes 3 * 10 = 30.
  const Case cases[] = {
      {"add", {{1, 2}, {3, 4}}, {{10, 20}, {30, 40}}, {"1,1,11\r\n", "2,2,44\r\n"}},
      {"subtract", {{5, 5, 5}, {5, 5, 5}}, {{1, 2}}, {"1,2,3\r\n", "1,3,5\r\n", "2,1,5\r\n"}},
      {"multiply",
       {{1, 2, 3}, {4, 5, 6}},
       {{1, 0}, {0, 1}, {1, 1}, {1000, 1000}},
       {"1,1,4\r\n", "1,2,5\r\n", "2,1,10\r\n", "2,2,11\r\n"}},
      {"scale-columns", {{1, 1}, {2, 2}}, {{10, 100}}, {"2,1,20\r\n", "2,2,200\r\n"}},
      {"scale-rows", {{2}, {10}}, {{1, 2}, {3, 4}}, {"1,2,4\r\n", "2,1,30\r\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    // The cases share one output name and pass no --replace. Removing the file also keeps
    // Written() from reading the previous case's result.
    std::filesystem::remove(folder.File("OUT.txt"));
    ASSERT_EQ(Run(c.tool, c.a, c.b, Sizes(c.a, c.b)), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str().rfind("Corvane - Solution: Corvane has arrived at a solution.", 0), 0u)
        << out.str();
    const std::string text = Written();
    for (const std::string& cell : c.cells) {
      EXPECT_NE(text.find(cell), std::string::npos) << cell << " in\n" << text;
    }
  }
}

TEST_F(TwoFilesCommandTest, RefusalsSayWhyUnderTheToolsTitle) {
  struct Case {
    const char* tool;
    MatrixRows a, b;
    const char* said;
  };
  const MatrixRows m2x2 = {{1, 2}, {3, 4}};
  // Subtract refuses a B wider than A, though a smaller one passes above. Multiply has 3 columns
  // in A but just 2 rows in B. The scale tools get a 2 x 2 matrix where the vector belongs.
  const Case cases[] = {
      {"subtract",
       m2x2,
       {{1, 1, 1}, {1, 1, 1}},
       "Subtraction Error: Incompatible matrix dimensions.\n"},
      {"multiply",
       {{1, 2, 3}, {4, 5, 6}},
       m2x2,
       "Multiplication Error: Non-conforming matrices.\n"},
      {"scale-columns", m2x2, m2x2, "Column multiply Error: Enter a row vector.\n"},
      {"scale-rows", m2x2, m2x2, "Row multiply Error: Enter a column vector.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    EXPECT_EQ(Run(c.tool, c.a, c.b, Sizes(c.a, c.b)), 1);
    EXPECT_EQ(err.str(), c.said);
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(std::filesystem::exists(folder.File("OUT.txt")));
  }
}

TEST_F(TwoFilesCommandTest, MixedTechnologyTakesOneSizeAndTheTotalsFromItsFlag) {
  // The last row and column disagree with the 2 x 2 block on purpose. Row 1 adds up to 5 and
  // column 2 to 7, so finding these totals in the result proves that they were computed and not
  // copied from the zeros.
  const MatrixRows v1 = {{5, 0, 0}, {0, 7, 0}, {0, 0, 99}};
  const MatrixRows v2 = {{0, 0, 0}, {0, 0, 0}, {0, 0, 99}};
  ASSERT_EQ(Run("mixed-technology", v1, v2, {"--rows", "3", "--columns", "3", "--totals-on-file"}),
            0)
      << err.str();
  // The leading 2 x 2 block is V1 itself; its totals replace the ones on
  // file, and the corner stays empty.
  const std::string withTotals = Written();
  for (const char* cell : {"1,1,5\r\n", "2,2,7\r\n", "1,3,5\r\n", "3,2,7\r\n"}) {
    EXPECT_NE(withTotals.find(cell), std::string::npos) << cell << " in\n" << withTotals;
  }
  EXPECT_EQ(withTotals.find("3,3,"), std::string::npos) << withTotals;
  // Without the flag the last row and column are data: here a singular C1'.
  EXPECT_EQ(Run("mixed-technology", {{1, 1}, {1, 1}}, {{0, 0}, {0, 0}},
                {"--rows", "2", "--columns", "2", "--replace"}),
            1);
  EXPECT_EQ(err.str(), "Mixed Technology Error: Singular matrix\n");
}

TEST_F(TwoFilesCommandTest, TheToolsShareTheOptionsOfTheMatrixTools) {
  EXPECT_EQ(RunBatch({"mixed-technology", "--help"}, out, err), 0);
  EXPECT_NE(out.str().find("--totals-on-file"), std::string::npos);
  EXPECT_NE(out.str().find("--input-b"), std::string::npos);
  // This tool uses one size for both files, so its help must not offer a second one.
  EXPECT_EQ(out.str().find("--rows-b"), std::string::npos);
  // Add needs the sizes of B as well; leaving them out is a usage error, hence 2 and not 1.
  EXPECT_EQ(Run("add", {{1}}, {{1}}, {"--rows", "1", "--columns", "1"}), 2);
  EXPECT_NE(err.str().find("--rows-b is required"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace corvane::cli
