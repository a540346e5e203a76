/*
 * Checks how the workspace read treats a table taller than expected, using a real file of 1,030
 * rows. A stated size is held against the account limit and the obtainable memory, and a refusal
 * there leaves the workspace unallocated. Only a read that gets past both can report the file's
 * true size through the found structure.
 */
#include "core/models/model_request.h"

#include <gtest/gtest.h>

#include "core/system/problem_size.h"
#include "tests/support/matrix_file_text.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::TempFolder;
using testing::TestContext;

constexpr const char* kSizeErrorTitle = "Corvane - Size Error";

// The workspace read of the main window for a table of 1,030 rows, one past
// the default limit, and three columns.
class ReadWorkspaceTest : public ::testing::Test {
 protected:
  ReadWorkspaceTest() {
    LabeledMatrix table(kRows, 3);
    // Each row holds its own number in one of the three columns, so a misplaced or missing row
    // shows. Row 1030 has it in column 2, as 1030 % 3 = 1.
    for (int r = 1; r <= kRows; ++r) table.at(r, 1 + r % 3) = r;
    const std::string path = folder.File("TALL.TXT");
    testing::WriteFileBytes(path, testing::MatrixFileText(table));
    t.state.inputFileLists[0].names[0] = path;
    t.state.inputFileLists[0].last = 0;
  }

  bool Read(int rows) { return ReadWorkspace(t.context, workspace, rows, 3, found); }

  static constexpr int kRows = 1030;
  TempFolder folder;
  TestContext t;
  LabeledMatrix workspace;
  FoundSize found;
};

TEST_F(ReadWorkspaceTest, AtTheDefaultLimitATallerTableIsTooLargeAsAlways) {
  EXPECT_FALSE(Read(kRows));
  EXPECT_FALSE(workspace.IsAllocated());
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text, "The problem is too large for the available memory.");
  EXPECT_EQ(t.messages.shown[0].title, kSizeErrorTitle);
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Error);
}

TEST_F(ReadWorkspaceTest, ARaisedLimitReadsTheWholeTable) {
  t.state.accountLimit = 2048;
  EXPECT_TRUE(Read(kRows));
  EXPECT_TRUE(t.messages.shown.empty());
  ASSERT_EQ(workspace.rows(), kRows);
  // The last row's value shows that the read did not stop at the old limit.
  EXPECT_EQ(workspace.at(kRows, 1 + kRows % 3), kRows);
}

TEST_F(ReadWorkspaceTest, AStatedSizeWithinTheLimitFindsTheTallerFile) {
  // A stated 1024 rows passes the limit, so the file is opened and its real size found. The read
  // still returns false, and the caller learns the size from found.
  EXPECT_FALSE(Read(1024));
  EXPECT_TRUE(found.differs);
  EXPECT_EQ(found.rows, kRows);
  EXPECT_EQ(found.columns, 3);
}

TEST_F(ReadWorkspaceTest, ATableBeyondTheMemoryIsRefusedBeforeAnythingIsAllocated) {
  // The limit is raised well above 1,030 so that memory alone decides.
  t.state.accountLimit = 16383;
  // Memory for exactly an 800 x 800 run is what the message turns back into 800 columns. The
  // refusal by the limit has no such second paragraph.
  t.state.obtainableMemory = RunBytes(800, 800);
  EXPECT_FALSE(Read(kRows));
  EXPECT_FALSE(workspace.IsAllocated());
  // The refusal comes from the stated size, so no difference from the file is recorded.
  EXPECT_FALSE(found.differs);
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text,
            "The problem is too large for the available memory.\r\rThe largest input matrix can "
            "have 800 columns.");
  EXPECT_EQ(t.messages.shown[0].title, kSizeErrorTitle);
  EXPECT_EQ(t.messages.shown[0].icon, MessageIcon::Error);
}

}  // namespace
}  // namespace corvane
