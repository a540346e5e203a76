/*
 * Checks how CheckFileName completes a typed name to a full path and what it refuses. The name is
 * changed in place, missing folders on its way are created, and a refusal is marked as either a
 * bad name or a bad path. The fixture passes a refusal on to ShowRefusedName, so a test can read
 * the messages from the context and the focused box from the recording boxes.
 */
#include "core/files/check_file_name.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/recording_file_boxes.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::RecordingFileBoxes;
using testing::TempFolder;
using testing::TestContext;
using testing::WriteFileBytes;

class CheckFileNameTest : public ::testing::Test {
 protected:
  // Bare and relative names are completed against this folder, so it must be the temporary one
  // before a check runs.
  CheckFileNameTest() { test.state.programFolder = folder.path().string(); }

  // The check, and its refused name shown in the boxes as a dialog shows it.
  FileNameCheck Check(std::string& name, int box = 0) {
    // The box number goes into the check and not into ShowRefusedName, so the refusal itself has
    // to carry it to the focus.
    const FileNameCheck check = CheckFileName(test.context, name, 0, box);
    if (!check.ok()) ShowRefusedName(boxes, check.refused);
    return check;
  }

  TempFolder folder;
  TestContext test;
  RecordingFileBoxes boxes;
};

TEST_F(CheckFileNameTest, BareNameIsCompletedToTheProgramFolderAndLeavesNoFile) {
  std::string name = "out.txt";
  EXPECT_TRUE(Check(name).ok());
  EXPECT_EQ(name, folder.File("out.txt"));
  EXPECT_FALSE(fs::exists(name)) << "the test creation must not leave a file behind";
  EXPECT_TRUE(test.messages.shown.empty());
}

TEST_F(CheckFileNameTest, RelativeNamesLieInTheProgramFolder) {
  std::string name = "sub/out.txt";
  EXPECT_TRUE(Check(name).ok());
  EXPECT_EQ(name, folder.File("sub/out.txt"));
  // The folder made for the name stays after the check.
  EXPECT_TRUE(fs::is_directory(folder.path() / "sub"));
}

TEST_F(CheckFileNameTest, MissingFoldersAreCreatedLevelByLevel) {
  std::string name = folder.File("new/sub/x.txt");
  EXPECT_TRUE(Check(name).ok());
  EXPECT_TRUE(fs::is_directory(folder.path() / "new" / "sub"));
}

TEST_F(CheckFileNameTest, ProgramFileExtensionsAreRefusedWhateverTheirCase) {
  for (const char* file : {"run.exe", "lib.Dll", "x.pif", "go.bat", "c.COM"}) {
    // One context serves the whole loop, so the message of the previous name has to go before the
    // texts are compared.
    test.messages.shown.clear();
    std::string name = folder.File(file);
    const FileNameCheck check = Check(name, FileBoxes::kOutputBox);
    EXPECT_TRUE(check.badName) << file;
    EXPECT_FALSE(check.badPath) << file;
    EXPECT_EQ(test.messages.Texts(),
              std::vector<std::string>{"The name of file " + std::string(file) + " is invalid."});
  }
  // The extension here is .txt; the .exe before it belongs to the name.
  std::string allowed = folder.File("run.exe.txt");
  EXPECT_TRUE(Check(allowed).ok()) << "only the whole extension counts";
}

TEST_F(CheckFileNameTest, NamesKeepTheirCaseInTheMessage) {
  std::string name = folder.File("Run.Exe");
  Check(name, FileBoxes::kOutputBox);
  // Stops the test when there is no message, because the lines below index the first one.
  ASSERT_EQ(test.messages.shown.size(), 1u);
  EXPECT_EQ(test.messages.shown[0].text, "The name of file Run.Exe is invalid.");
  EXPECT_EQ(test.messages.shown[0].icon, MessageIcon::Warning);
  EXPECT_EQ(test.messages.shown[0].title, test.state.errorTitle);
  EXPECT_EQ(boxes.focused, std::vector<int>{FileBoxes::kOutputBox});
}

TEST_F(CheckFileNameTest, AFolderAloneAsksForAFileName) {
  // The trailing slash leaves no file part, so the name is bad while the path is not at fault.
  std::string name = folder.File("data/");
  const FileNameCheck check = Check(name, 2);
  EXPECT_TRUE(check.badName);
  EXPECT_EQ(test.messages.Texts(), std::vector<std::string>{"Add a file name to the path."});
  EXPECT_EQ(boxes.focused, std::vector<int>{2});
}

TEST_F(CheckFileNameTest, AnExistingFolderIsNotAFileName) {
  fs::create_directory(folder.path() / "table");
  // Without a trailing slash the last part reads as a file name, and what lies on disk decides.
  std::string name = folder.File("table");
  EXPECT_TRUE(Check(name).badName);
  EXPECT_EQ(test.messages.Texts(), std::vector<std::string>{"The name of file table is invalid.\r"
                                                            "It is the name of a folder."});
}

TEST_F(CheckFileNameTest, AFileInTheWayOfAFolderMakesThePathInvalid) {
  // A regular file cannot hold folders, so plain/sub cannot be made. The path is at fault here,
  // not the name, and the message quotes it up to its last slash.
  WriteFileBytes(folder.File("plain"), "x");
  std::string name = folder.File("plain/sub/out.txt");
  const FileNameCheck check = Check(name);
  EXPECT_TRUE(check.badPath);
  EXPECT_FALSE(check.badName);
  EXPECT_EQ(test.messages.Texts(),
            (std::vector<std::string>{
                "Error while attempting to create file folders on destination drive.",
                "The path " + folder.File("plain/sub/") + " is invalid.\r"}));
}

TEST_F(CheckFileNameTest, AnExistingFileIsNeverRemoved) {
  const std::string path = folder.File("keep.txt");
  WriteFileBytes(path, "data");
  ::chmod(path.c_str(), 0);  // even one that cannot be read
  // The check must accept a file it cannot open and must neither empty nor delete it. The mode is
  // restored afterwards so that the contents can be compared.
  std::string name = path;
  EXPECT_TRUE(Check(name).ok());
  EXPECT_TRUE(fs::exists(path));
  ::chmod(path.c_str(), 0644);
  EXPECT_EQ(ReadFileBytes(path), "data");
}

TEST_F(CheckFileNameTest, HomeRelativeNamesLieInTheHomeFolder) {
  const char* home = std::getenv("HOME");
  // A copy is kept because setenv may invalidate the pointer that getenv returned.
  const std::string saved = home != nullptr ? home : "";
  ::setenv("HOME", folder.path().c_str(), 1);
  // The ~ stands for HOME, so the reports folder is expected in the temporary folder.
  std::string name = "~/reports/out.txt";
  EXPECT_TRUE(Check(name).ok());
  EXPECT_EQ(name, folder.File("reports/out.txt"));
  ::setenv("HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace corvane
