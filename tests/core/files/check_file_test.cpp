/*
 * Exercises the checks made on file names before a run. CheckFile completes and tests one input
 * name kept in the state's input lists; CheckOutputBox takes output names and returns either the
 * names the run may write or a failure. Outputs are compared with the inputs in the state, so a
 * test on that fills the names and the last index before the call. Questions, messages and focus
 * are recorded by the context and the boxes, and loops clear them between cases.
 */
#include "core/files/check_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/locked_folder.h"
#include "tests/support/recording_file_boxes.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::LockedFolder;
using testing::ReadFileBytes;
using testing::RecordingFileBoxes;
using testing::TempFolder;
using testing::TestContext;
using testing::WriteFileBytes;

class CheckFileTest : public ::testing::Test {
 protected:
  // Names without a folder are completed to the temporary folder.
  CheckFileTest() { test.state.programFolder = folder.path().string(); }

  TempFolder folder;
  TestContext test;
  RecordingFileBoxes boxes;
};

TEST_F(CheckFileTest, ANewOutputNeedsNoQuestion) {
  const OrFailure<RunOutputs> checked = CheckOutputBox(test.context, boxes, 0, {"result.txt"});
  ASSERT_TRUE(checked.ok());
  // The caller gets the completed name back, not the bare one it passed.
  EXPECT_EQ(checked.value().names, std::vector<std::string>{folder.File("result.txt")});
  EXPECT_TRUE(test.messages.shown.empty());
}

TEST_F(CheckFileTest, AnExistingOutputIsReplacedOnlyAfterYes) {
  // No and Cancel both refuse the output, but the state keeps them apart for whoever reads
  // replaceAnswer later.
  const struct {
    MessageAnswer answer;
    ReplaceAnswer kept;
    bool passes;
  } cases[] = {{MessageAnswer::Yes, ReplaceAnswer::Yes, true},
               {MessageAnswer::No, ReplaceAnswer::No, false},
               {MessageAnswer::Cancel, ReplaceAnswer::Cancel, false}};
  const std::string path = folder.File("result.txt");
  // One file serves all three cases. The check does not remove it after Yes, otherwise the next
  // case would have nothing to ask about.
  WriteFileBytes(path, "old");
  for (const auto& c : cases) {
    test.messages.shown.clear();
    boxes.focused.clear();
    // The answer is queued first, because the question is asked inside the call below.
    test.messages.Answer(c.answer);
    EXPECT_EQ(CheckOutputBox(test.context, boxes, 0, {path}).ok(), c.passes);
    ASSERT_EQ(test.messages.shown.size(), 1u);
    const Message& asked = test.messages.shown[0];
    EXPECT_EQ(asked.text, "File " + path + " exists.\rReplace existing file?");
    EXPECT_EQ(asked.title, "File Confirm");
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    EXPECT_EQ(asked.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(test.state.replaceAnswer, c.kept);
    // After Yes no box takes the focus; after No or Cancel it goes once to the output box.
    EXPECT_EQ(boxes.focused, c.passes ? std::vector<int>{} : std::vector<int>{-1});
  }
}

TEST_F(CheckFileTest, AMissingInputIsReportedAfterItsFoldersWereCreated) {
  // The second name of list 0 belongs to box 1, which is the number expected in the focus below.
  test.state.inputFileLists[0].names[1] = folder.File("new/sub/x.txt");
  EXPECT_FALSE(CheckFile(test.context, boxes, 0, 1));
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "new" / "sub"));
  EXPECT_EQ(test.messages.Texts(),
            std::vector<std::string>{"File: " + folder.File("new/sub/x.txt") + " does not exist."});
  EXPECT_EQ(test.messages.shown[0].icon, MessageIcon::Warning);
  EXPECT_EQ(boxes.focused, std::vector<int>{1});
}

TEST_F(CheckFileTest, InputsOfTheSecondListFocusTheSecondRowOfBoxes) {
  // Box numbers go on past the first list: name 1 of list 0 is box 1, while name 0 of list 2 is
  // box 4.
  test.state.inputFileLists[2].names[0] = "missing.txt";
  EXPECT_FALSE(CheckFile(test.context, boxes, 2, 0));
  EXPECT_EQ(boxes.focused, std::vector<int>{4});
}

// An input is only read: a missing one is told missing even where nothing
// could be created, and nothing is created to find that out.
TEST_F(CheckFileTest, AMissingInputInAFolderWithoutWritePermissionIsMissing) {
  LockedFolder locked;
  // A process with root rights can write in spite of the folder's mode, and then the test would
  // prove nothing.
  if (!locked.locked()) GTEST_SKIP() << "no folder can be made unwritable here";
  const std::string name = locked.path() + "/In.txt";
  test.state.inputFileLists[0].names[0] = name;
  EXPECT_FALSE(CheckFile(test.context, boxes, 0, 0));
  EXPECT_EQ(test.messages.Texts(), std::vector<std::string>{"File: " + name + " does not exist."});
}

TEST_F(CheckFileTest, AnExistingInputPasses) {
  WriteFileBytes(folder.File("a.txt"), "1");
  test.state.inputFileLists[0].names[0] = "a.txt";
  EXPECT_TRUE(CheckFile(test.context, boxes, 0, 0));
  // The completed name is stored back into the list.
  EXPECT_EQ(test.state.inputFileLists[0].names[0], folder.File("a.txt"));
}

// A pipe or a device would hold the read for ever, or never end: only a
// regular file is an input, and anything else is refused at once.
TEST_F(CheckFileTest, AnInputThatIsNoRegularFileIsRefusedAtOnce) {
  // Nothing ever writes to this pipe, so a check that opened it for reading in the usual blocking
  // way would hang the test here.
  const std::string pipe = folder.File("pipe.txt");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  for (const std::string& name : {pipe, std::string("/dev/null")}) {
    test.messages.shown.clear();
    boxes.focused.clear();
    // The third name of the list, so box 2 is expected to take the focus.
    test.state.inputFileLists[0].names[2] = name;
    EXPECT_FALSE(CheckFile(test.context, boxes, 0, 2));
    EXPECT_EQ(test.messages.Texts(),
              std::vector<std::string>{"File: " + name + " is not a regular file."});
    EXPECT_EQ(test.messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(boxes.focused, std::vector<int>{2});
  }
}

// Outputs that must never be written, each with what the user is told. The
// table the run reads is In/Table.txt.
TEST_F(CheckFileTest, BadOutputsAreRefusedWithWhatIsWrong) {
  namespace fs = std::filesystem;
  const std::string input = folder.File("In/Table.txt");
  fs::create_directory(folder.path() / "In");
  WriteFileBytes(input, "the table");
  // Two more ways to reach the input: comparing the names as text would miss both, so the check
  // has to compare the files themselves.
  fs::create_symlink(input, folder.path() / "link.txt");
  fs::create_hard_link(input, folder.path() / "hard.txt");
  fs::create_directory(folder.path() / "Reports.txt");
  // A link whose target lies in a folder that does not exist, so creating a file through it must
  // fail.
  fs::create_symlink(folder.File("nowhere/x.txt"), folder.path() / "gone.txt");
  ASSERT_EQ(::mkfifo(folder.File("pipe.txt").c_str(), 0644), 0);
  test.state.inputFileLists[0].names[0] = input;
  // The last index is that of the last name the run reads; 0 makes the table its one input.
  test.state.inputFileLists[0].last = 0;
  const std::string another = "\rChoose another output name.";
  // The input under its own name is told as "an input file of this run"; reached by another path,
  // the message names both files. "o/.prn" has an extension with nothing before it and counts as
  // no file name, just like "o/". The last case puts a file where a folder is needed and gives two
  // messages, so the texts are compared as a whole list.
  const struct {
    std::string output;
    std::vector<std::string> messages;
  } cases[] = {
      {input, {"File " + input + " is an input file of this run." + another}},
      {folder.File("In/../In/Table.txt"),
       {"File " + folder.File("In/../In/Table.txt") + " is the input file " + input + "." +
        another}},
      {folder.File("link.txt"),
       {"File " + folder.File("link.txt") + " is the input file " + input + "." + another}},
      {folder.File("hard.txt"),
       {"File " + folder.File("hard.txt") + " is the input file " + input + "." + another}},
      {folder.File("o/"), {"Add a file name to the path."}},
      {folder.File("o/.prn"), {"Add a file name to the path."}},
      {folder.File("Reports.txt"),
       {"The name of file Reports.txt is invalid.\rIt is the name of a folder."}},
      {folder.File("gone.txt"), {"Path not found for \r\"" + folder.File("gone.txt") + "\"."}},
      {folder.File("pipe.txt"),
       {"The name of file pipe.txt is invalid.\rIt is not a regular file."}},
      {folder.File("In/Table.txt/Out.txt"),
       {"Error while attempting to create file folders on destination drive.",
        "The path " + folder.File("In/Table.txt/") + " is invalid.\r"}},
  };
  for (const auto& c : cases) {
    test.messages.shown.clear();
    boxes.focused.clear();
    test.messages.Answer(MessageAnswer::Yes);  // as --replace: a bad output is refused all the same
    EXPECT_FALSE(CheckOutputBox(test.context, boxes, 0, {c.output}).ok()) << c.output;
    EXPECT_EQ(test.messages.Texts(), c.messages) << c.output;
    EXPECT_EQ(test.messages.shown.back().icon, MessageIcon::Warning) << c.output;
    // The last focus counts, so a refusal may not leave the user in some other box.
    EXPECT_EQ(boxes.focused.back(), FileBoxes::kOutputBox) << c.output;
  }
  // None of the refused outputs may have touched the input, although four of them reach it.
  EXPECT_EQ(ReadFileBytes(input), "the table");
  // The missing folder behind the link is not made either.
  EXPECT_FALSE(fs::exists(folder.path() / "nowhere"));
  EXPECT_FALSE(fs::exists(folder.path() / "o")) << "no folder for a name without a file";
}

// Only the names the run reads now guard the output: a name left in another
// list, or in a box after the list's last name, is not read by this run.
TEST_F(CheckFileTest, NamesTheRunDoesNotReadDoNotGuardTheOutput) {
  const std::string stale = folder.File("stale.txt");
  WriteFileBytes(stale, "old");
  WriteFileBytes(folder.File("a.txt"), "1");
  // The stale name stands in box 1 of a list whose last index is 0, and again in list 1, while the
  // check is made for list 0. Neither place makes it an input, so it gets the ordinary replace
  // question and passes after Yes.
  test.state.inputFileLists[0].names = {folder.File("a.txt"), stale, "", ""};
  test.state.inputFileLists[0].last = 0;
  test.state.inputFileLists[1].names[0] = stale;
  test.state.inputFileLists[1].last = 0;
  test.messages.Answer(MessageAnswer::Yes);
  EXPECT_TRUE(CheckOutputBox(test.context, boxes, 0, {stale}).ok());
  EXPECT_EQ(test.messages.Texts(),
            std::vector<std::string>{"File " + stale + " exists.\rReplace existing file?"});
}

TEST_F(CheckFileTest, ALinkToANewFileInAnExistingFolderIsAGoodOutput) {
  namespace fs = std::filesystem;
  fs::create_directory(folder.path() / "real");
  // Unlike gone.txt above, the target's folder exists, so a file can be created through the link.
  // As the target itself does not exist yet, there is nothing to replace and no question.
  fs::create_symlink(folder.File("real/new.txt"), folder.path() / "out.txt");
  EXPECT_TRUE(CheckOutputBox(test.context, boxes, 0, {folder.File("out.txt")}).ok());
  EXPECT_TRUE(test.messages.shown.empty());
  EXPECT_FALSE(fs::exists(folder.path() / "real/new.txt")) << "the trial file is removed";
}

TEST_F(CheckFileTest, AnOutputInAFolderWithoutWritePermissionIsDenied) {
  LockedFolder locked;
  if (!locked.locked()) GTEST_SKIP() << "no folder can be made unwritable here";
  const std::string name = locked.path() + "/Out.txt";
  // The same folder gives "does not exist" for an input, but an output has to be created there, so
  // the missing permission is what the user is told.
  EXPECT_FALSE(CheckOutputBox(test.context, boxes, 0, {name}).ok());
  EXPECT_EQ(test.messages.Texts(),
            std::vector<std::string>{"Access to file \r\"" + name + "\"\r denied."});
}

}  // namespace
}  // namespace corvane
