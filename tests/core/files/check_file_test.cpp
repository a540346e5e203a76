#include "core/files/check_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/recording_file_boxes.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::RecordingFileBoxes;
using testing::TempFolder;
using testing::TestContext;
using testing::WriteFileBytes;

class CheckFileTest : public ::testing::Test {
 protected:
  CheckFileTest() { test.state.programFolder = folder.path().string(); }

  TempFolder folder;
  TestContext test;
  RecordingFileBoxes boxes;
};

TEST_F(CheckFileTest, ANewOutputNeedsNoQuestion) {
  test.state.outputOptions.name = "result.txt";
  EXPECT_TRUE(CheckFile(test.context, boxes, FileBoxes::kOutputBox));
  EXPECT_EQ(test.state.outputOptions.name, folder.File("result.txt"));
  EXPECT_EQ(test.state.errorFlag, 0);
  EXPECT_TRUE(test.messages.shown.empty());
}

TEST_F(CheckFileTest, AnExistingOutputIsReplacedOnlyAfterYes) {
  const struct {
    MessageAnswer answer;
    ReplaceAnswer kept;
    bool passes;
  } cases[] = {{MessageAnswer::Yes, ReplaceAnswer::Yes, true},
               {MessageAnswer::No, ReplaceAnswer::No, false},
               {MessageAnswer::Cancel, ReplaceAnswer::Cancel, false}};
  const std::string path = folder.File("result.txt");
  WriteFileBytes(path, "old");
  for (const auto& c : cases) {
    test.messages.shown.clear();
    boxes.focused.clear();
    test.messages.Answer(c.answer);
    test.state.outputOptions.name = path;
    EXPECT_EQ(CheckFile(test.context, boxes, FileBoxes::kOutputBox), c.passes);
    ASSERT_EQ(test.messages.shown.size(), 1u);
    const Message& asked = test.messages.shown[0];
    EXPECT_EQ(asked.text, "File " + path + " exists.\rReplace existing file?");
    EXPECT_EQ(asked.title, "File Confirm");
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    EXPECT_EQ(asked.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(test.state.replaceAnswer, c.kept);
    EXPECT_EQ(test.state.errorFlag, c.passes ? 0 : -1);
    EXPECT_EQ(boxes.focused, c.passes ? std::vector<int>{} : std::vector<int>{-1});
  }
}

TEST_F(CheckFileTest, AMissingInputIsReportedAfterItsFoldersWereCreated) {
  test.state.currentInputList = 0;
  test.state.inputFileLists[0].names[1] = folder.File("new/sub/x.txt");
  EXPECT_FALSE(CheckFile(test.context, boxes, 1));
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "new" / "sub"));
  EXPECT_EQ(test.messages.Texts(),
            std::vector<std::string>{"File: " + folder.File("new/sub/x.txt") + " does not exist."});
  EXPECT_EQ(test.messages.shown[0].icon, MessageIcon::Warning);
  EXPECT_EQ(boxes.focused, std::vector<int>{1});
  EXPECT_EQ(test.state.errorFlag, -1);
}

TEST_F(CheckFileTest, InputsOfTheSecondListFocusTheSecondRowOfBoxes) {
  test.state.currentInputList = 2;
  test.state.inputFileLists[2].names[0] = "missing.txt";
  EXPECT_FALSE(CheckFile(test.context, boxes, 0));
  EXPECT_EQ(boxes.focused, std::vector<int>{4});
}

TEST_F(CheckFileTest, AnExistingInputPasses) {
  WriteFileBytes(folder.File("a.txt"), "1");
  test.state.inputFileLists[0].names[0] = "a.txt";
  EXPECT_TRUE(CheckFile(test.context, boxes, 0));
  EXPECT_EQ(test.state.inputFileLists[0].names[0], folder.File("a.txt"));
}

// A pipe or a device would hold the read for ever, or never end: only a
// regular file is an input, and anything else is refused at once.
TEST_F(CheckFileTest, AnInputThatIsNoRegularFileIsRefusedAtOnce) {
  const std::string pipe = folder.File("pipe.txt");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  for (const std::string& name : {pipe, std::string("/dev/null")}) {
    test.messages.shown.clear();
    boxes.focused.clear();
    test.state.inputFileLists[0].names[2] = name;
    EXPECT_FALSE(CheckFile(test.context, boxes, 2));
    EXPECT_EQ(test.messages.Texts(),
              std::vector<std::string>{"File: " + name + " is not a regular file."});
    EXPECT_EQ(test.messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(boxes.focused, std::vector<int>{2});
    EXPECT_EQ(test.state.errorFlag, -1);
  }
}

}  // namespace
}  // namespace corvane
