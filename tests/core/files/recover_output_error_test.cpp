/*
 * Drives the recovery from a failed output with scripted answers, drives and numbers, and checks
 * the question shown, the name left in the output options and whether the writer is to write
 * again. The first tests pass error codes directly to the recovery. The later ones provoke real
 * failures with an unwritable folder or a file size limit, and loop through writing and recovery
 * until the output is saved or given up. All of them use a temporary home folder, which serves
 * both as the drive of the output and as the place for generated names.
 */
#include "core/files/recover_output_error.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>

#include "core/files/drive_change.h"
#include "core/files/output_file.h"
#include "core/report/result_report.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/locked_folder.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::FileSizeLimit;
using testing::LockedFolder;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::TestContext;
using testing::WriteFileBytes;

// Picks the scripted drives in turn, then presses O&K.
class RecordingDriveChooser final : public DriveChooser {
 public:
  void ChooseNewDrive(DriveChange& change) override {
    prompts.push_back(change.Prompt());
    offered = change.drives();
    for (const std::string& drive : picks) {
      change.Choose(drive);
      // Taken after each pick, since the next choice may change the note.
      notes.push_back(change.note());
    }
    // Runs after the last pick and before Confirm, so a test can change the state of the disk
    // before the writer tries again.
    if (onConfirm) onConfirm();
    change.Confirm();
  }

  std::vector<std::string> picks;
  std::function<void()> onConfirm;
  std::vector<std::string> prompts;
  std::vector<std::string> notes;
  // Holds the drives of the latest dialog only, while prompts and notes grow with each one.
  std::vector<std::string> offered;
};

// The home folder is moved into a temporary folder, so generated names and
// the drive of the output are known.
class RecoverOutputErrorTest : public ::testing::Test {
 protected:
  RecoverOutputErrorTest() {
    const char* home = std::getenv("HOME");
    // Copied at once, because the setenv below may invalidate the pointer. A string must not be
    // built from null, so a missing HOME becomes an empty text.
    savedHome_ = home != nullptr ? home : "";
    ::setenv("HOME", home_.path().c_str(), 1);
    test.context.driveChooser = &chooser;
    test.state.outputOptions.name = Home("data/out.txt");
  }
  ~RecoverOutputErrorTest() override { ::setenv("HOME", savedHome_.c_str(), 1); }

  std::string Home(const std::string& name) const { return home_.File(name); }

  // Draws the scripted numbers in turn.
  ZepNumberSource Numbers(std::deque<int> numbers) {
    // The lambda owns its copy of the list and repeats the last number for ever: {42, 99998}
    // yields 42, 99998, 99998 and so on. The list must hold at least one number, since front()
    // needs an element.
    return [numbers]() mutable {
      const int number = numbers.front();
      if (numbers.size() > 1) numbers.pop_front();
      return number;
    };
  }

  Recovery Recover(int code, std::deque<int> numbers = {42}) {
    // Set beforehand so that a test can see whether the recovery cleared the busy state or gave it
    // back.
    test.progress.busy = true;
    return RecoverOutputErrorWith(test.context, code, test.state.outputOptions.name,
                                  Numbers(std::move(numbers)));
  }

  TempFolder home_;
  std::string savedHome_;
  TestContext test;
  RecordingDriveChooser chooser;
};

TEST_F(RecoverOutputErrorTest, EachCodeAsksItsQuestionOrJustReports) {
  const std::string drive = " in drive " + home_.path().string();
  const std::string file = "\rFile: " + Home("data/out.txt");
  // Codes 61, 70 and 71 have a remedy and ask Yes or No; 57 and 76 can only be acknowledged.
  const struct {
    int code;
    std::string text;
    MessageIcon icon;
    MessageButtons buttons;
  } cases[] = {
      {61, "Disk full" + drive + file + "\rTry Again?", MessageIcon::Question,
       MessageButtons::YesNo},
      {70, "Permission denied" + drive + file + "\rTry Again?", MessageIcon::Question,
       MessageButtons::YesNo},
      {71,
       "Disk not ready" + drive + file + "\rClose the drive door on a formatted disk.\rTry Again?",
       MessageIcon::Question, MessageButtons::YesNo},
      {57, "Device I/O error" + file, MessageIcon::Error, MessageButtons::Ok},
      {76, "Path not found" + file, MessageIcon::Error, MessageButtons::Ok},
  };
  for (const auto& c : cases) {
    // The cases share one fixture, so the message of the round before must go for the count of one
    // to hold.
    test.messages.shown.clear();
    test.messages.Answer(MessageAnswer::No);
    const Recovery recovery = Recover(c.code);
    ASSERT_EQ(test.messages.shown.size(), 1u) << c.code;
    EXPECT_EQ(test.messages.shown[0].text, c.text);
    EXPECT_EQ(test.messages.shown[0].icon, c.icon);
    EXPECT_EQ(test.messages.shown[0].buttons, c.buttons);
    EXPECT_EQ(test.messages.shown[0].title, test.state.errorTitle);
    EXPECT_EQ(recovery, Recovery::GiveUp) << "No, or an error without a remedy, gives up";
    EXPECT_EQ(test.state.outputOptions.name, Home("data/out.txt"));
    EXPECT_FALSE(test.progress.busy);
  }
  // Answering No to the full disk gives up before any drive dialog opens.
  EXPECT_TRUE(chooser.prompts.empty());
}

TEST_F(RecoverOutputErrorTest, PermissionDeniedMovesTheOutputToAGeneratedNameAtHome) {
  // The generated name keeps the extension but drops the folder "data"; the number 42 is padded to
  // five digits.
  test.state.outputOptions.name = Home("data/result.wk1");
  EXPECT_EQ(Recover(70, {42}), Recovery::WriteAgain);
  EXPECT_EQ(test.state.replaceAnswer, ReplaceAnswer::Yes);
  EXPECT_EQ(test.state.outputOptions.name, Home("ZEP00042.wk1"));
}

TEST_F(RecoverOutputErrorTest, AGeneratedNameNeverReplacesAnEarlierOne) {
  // The first number drawn, 42, belongs to an existing file, so the recovery draws again and takes
  // 99998.
  WriteFileBytes(Home("ZEP00042.txt"), "earlier rescue");
  Recover(70, {42, 99998});
  EXPECT_EQ(test.state.outputOptions.name, Home("ZEP99998.txt"));
  EXPECT_EQ(ReadFileBytes(Home("ZEP00042.txt")), "earlier rescue");
}

TEST_F(RecoverOutputErrorTest, GeneratedNumbersStayInRange) {
  for (int i = 0; i < 200; ++i) {
    // Each recovery changes the name, so it is set back for the next draw. This test uses the real
    // number source, not a scripted one.
    test.state.outputOptions.name = Home("data/out.txt");
    RecoverOutputError(test.context, 70, test.state.outputOptions.name);
    const std::string name = fs::path(test.state.outputOptions.name).filename().string();
    // "ZEP", five digits and ".txt" make 12 characters. The check stops the test before a
    // malformed name reaches stoi.
    ASSERT_EQ(name.size(), 12u) << name;
    const int number = std::stoi(name.substr(3, 5));
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 99998);
  }
}

TEST_F(RecoverOutputErrorTest, ADriveNotReadyIsTriedAgainUnderTheSameName) {
  EXPECT_EQ(Recover(71), Recovery::WriteAgain);
  EXPECT_EQ(test.state.outputOptions.name, Home("data/out.txt"));
}

TEST_F(RecoverOutputErrorTest, AFullDiskOffersOtherDrivesAndKeepsThePathBelowTheDrive) {
  TempFolder other;
  // The first pick is the full drive itself and only earns a note; the second is taken. The path
  // below the drive, "data/out.txt", moves along unchanged.
  chooser.picks = {home_.path().string(), other.path().string()};
  EXPECT_EQ(Recover(61), Recovery::WriteAgain);
  EXPECT_EQ(chooser.prompts,
            std::vector<std::string>{"Select a new destination drive\rfor file data/out.txt"});
  ASSERT_EQ(chooser.notes.size(), 2u);
  EXPECT_EQ(chooser.notes[0], "Choose a drive other than " + home_.path().string());
  EXPECT_EQ(test.state.outputOptions.name, other.File("data/out.txt"));
  EXPECT_TRUE(fs::is_directory(other.path() / "data")) << "the new drive gets the folders";
  EXPECT_TRUE(test.progress.busy) << "O&K hands the busy pointer back to the writer";
  // The full drive is still on offer, although picking it is refused.
  EXPECT_EQ(chooser.offered.front(), home_.path().string());
}

TEST_F(RecoverOutputErrorTest, AFullDiskWithoutAnotherDriveTriesTheSamePlaceAgain) {
  // The only pick is refused, so confirming leaves the name as it was and the writer simply tries
  // again.
  chooser.picks = {home_.path().string()};
  EXPECT_EQ(Recover(61), Recovery::WriteAgain);
  EXPECT_EQ(test.state.outputOptions.name, Home("data/out.txt"));

  test.context.driveChooser = nullptr;  // a batch run has no dialog
  EXPECT_EQ(Recover(61), Recovery::WriteAgain);
  EXPECT_EQ(test.state.outputOptions.name, Home("data/out.txt"));
}

// Writes the output the way every writer does: a failure goes to the
// recovery, and a retry writes everything again under the current name.
bool WriteWithRecovery(TestContext& test, const std::string& bytes) {
  for (;;) {
    // A new object for each round, opened under the name now in the options, because the recovery
    // may have changed it.
    OutputFile file;
    int code = file.Open(test.state.outputOptions.name);
    if (code == 0) {
      file.Write(bytes);
      // The result of Write is not looked at here; a failed write comes out as the code of Commit.
      code = file.Commit();
    }
    if (code == 0) return true;
    if (RecoverOutputError(test.context, code, test.state.outputOptions.name) == Recovery::GiveUp) {
      return false;
    }
  }
}

TEST_F(RecoverOutputErrorTest, AWriteRefusedByTheFileSystemIsRescuedUnderAGeneratedName) {
  LockedFolder folder;
  // Where folder permissions do not bind the user, as for root, the write would succeed and there
  // would be nothing to recover from.
  if (!folder.locked()) GTEST_SKIP() << "no folder can be made unwritable here";
  test.state.outputOptions.name = folder.path() + "/out.txt";
  ASSERT_TRUE(WriteWithRecovery(test, "1,2,3\r\n"));
  const std::string rescued = test.state.outputOptions.name;
  // The number is random here, so only the folder and the start of the name can be checked.
  EXPECT_EQ(fs::path(rescued).parent_path(), home_.path());
  EXPECT_TRUE(fs::path(rescued).filename().string().starts_with("ZEP"));
  EXPECT_EQ(ReadFileBytes(rescued), "1,2,3\r\n");
  // A single message means that the second attempt went through.
  EXPECT_EQ(test.messages.shown.size(), 1u);
}

TEST_F(RecoverOutputErrorTest, ReportsRefusedByTheFileSystemAreWrittenAgainUnderAGeneratedName) {
  LockedFolder folder;
  if (!folder.locked()) GTEST_SKIP() << "no folder can be made unwritable here";
  test.state.outputOptions.name = folder.path() + "/model.txt";
  test.state.outputOptions.text = true;
  test.state.outputOptions.print = true;
  ResultReport report(test.context, test.state.outputOptions.name, test.state.inputFileLists[0]);
  ASSERT_TRUE(report.Write([](ReportFile& file) { file.Line("text report"); },
                           [](ReportFile& file) { file.Line("print report"); }));
  // FileList separates the names by "\r" and the text report comes first. Without a separator,
  // find returns npos and substr takes the whole string.
  const fs::path text = report.FileList().substr(0, report.FileList().find('\r'));
  EXPECT_EQ(text.parent_path(), home_.path());
  EXPECT_TRUE(text.filename().string().starts_with("ZEP"));
  EXPECT_EQ(text.extension(), ".txt");
  EXPECT_TRUE(ReadFileBytes(text.string()).starts_with("text report"));
  fs::path print = text;
  // replace_extension changes the path in place and returns it. Finding the print report this way
  // also shows that both reports share one generated name.
  EXPECT_TRUE(ReadFileBytes(print.replace_extension(".prn").string()).starts_with("print report"));
}

TEST_F(RecoverOutputErrorTest, AFullDiskIsRescuedOnTheDrivePickedAndTheWholeOutputIsWritten) {
  TempFolder roomy;
  const std::string bytes(5000, 'x');
  // The limit is not tied to a folder, so the picked drive would be full as well if onConfirm did
  // not lift it.
  FileSizeLimit limit(1000);
  chooser.picks = {roomy.path().string()};
  chooser.onConfirm = [&limit] { limit.Lift(); };  // the new drive has room
  // Without this folder the first attempt would fail with a missing path instead of a full disk.
  fs::create_directory(Home("data"));
  test.state.outputOptions.name = Home("data/out.txt");
  ASSERT_TRUE(WriteWithRecovery(test, bytes)) << ::testing::PrintToString(test.messages.Texts());
  EXPECT_EQ(test.state.outputOptions.name, roomy.File("data/out.txt"));
  EXPECT_EQ(ReadFileBytes(roomy.File("data/out.txt")), bytes);
  EXPECT_FALSE(fs::exists(Home("data/out.txt")));
  ASSERT_EQ(test.messages.shown.size(), 1u);
  EXPECT_TRUE(test.messages.shown[0].text.starts_with("Disk full in drive "));
}

TEST_F(RecoverOutputErrorTest, GivingUpAfterAFullDiskLeavesNoFile) {
  FileSizeLimit limit(1000);
  test.messages.Answer(MessageAnswer::No);
  // Directly in the home folder, so that no subfolder is needed and the folder must be empty at
  // the end.
  test.state.outputOptions.name = Home("out.txt");
  EXPECT_FALSE(WriteWithRecovery(test, std::string(5000, 'x')));
  limit.Lift();
  EXPECT_TRUE(fs::is_empty(home_.path()));
}

}  // namespace
}  // namespace corvane
