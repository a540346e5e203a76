/*
 * Decides after a failed write whether the output is written again, and under which name. The name
 * is made a full path first, because the failing drive and the path below it are taken from it.
 * The error code then picks a plain report or a question and, after a Yes, a generated name,
 * another drive or the same name. The new name goes back through the caller's own string.
 */
#include "core/files/recover_output_error.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "core/files/drive_change.h"
#include "core/files/drive_list.h"
#include "core/files/ensure_folders.h"
#include "core/files/file_error.h"
#include "core/files/file_name_parts.h"
#include "core/files/program_folder.h"

namespace corvane {
namespace {

constexpr int kZepNumbers = 99998;
// A generated name never replaces an earlier one; after this many taken
// numbers in a row the last one drawn is used all the same.
constexpr int kZepAttempts = 1000;

// The generator is seeded once, on the first call, and later calls go on from there. The process
// id and the clock are mixed in, so the seed does not rest on random_device alone, which may be
// deterministic on some platforms.
int DrawZepNumber() {
  static std::mt19937 generator(
      static_cast<unsigned>(std::random_device{}()) ^ static_cast<unsigned>(::getpid()) ^
      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return std::uniform_int_distribution<int>(1, kZepNumbers)(generator);
}

// Uses lstat, so a symbolic link whose target is gone still counts as a taken name.
bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

std::string ZepName(int number, const std::string& rest) {
  char digits[8];
  // Padded with zeros to five digits, so 42 becomes "00042"; with the terminator that fits the
  // eight bytes for each number up to 99998.
  std::snprintf(digits, sizeof digits, "%05d", number);
  return JoinPath(HomeFolder(), std::string("ZEP") + digits + "." + LastCharacters(rest, 3));
}

std::string FreeZepName(const std::string& rest, const ZepNumberSource& zepNumber) {
  std::string name;
  for (int attempt = 0; attempt < kZepAttempts; ++attempt) {
    name = ZepName(zepNumber(), rest);
    if (!Exists(name)) break;
  }
  return name;
}

// The failing file goes on the line after the error, so that a run of
// several files says which one could not be written.
std::string FileLine(const std::string& name) { return "File: " + name; }

MessageAnswer AskToTryAgain(RunContext& context, int code, const std::string& driveText,
                            const std::string& name) {
  std::string text = FileErrorText(code) + driveText + kLineBreak + FileLine(name) + kLineBreak;
  if (code == file_error::kDiskNotReady) {
    text += std::string("Close the drive door on a formatted disk.") + kLineBreak;
  }
  text += "Try Again?";
  const MessageAnswer answer =
      context.Show(text, MessageIcon::Question, MessageButtons::YesNo, Question::TryAgain);
  // The answer is also left in the run's state, where anything other than Yes is stored as No.
  context.state.replaceAnswer =
      answer == MessageAnswer::Yes ? ReplaceAnswer::Yes : ReplaceAnswer::No;
  return answer;
}

void MoveToOtherDrive(RunContext& context, DriveChange change, std::string& name) {
  // Without a chooser the name stays as it is, and the caller still answers WriteAgain.
  if (context.driveChooser == nullptr) return;
  context.driveChooser->ChooseNewDrive(change);
  if (change.OutputName() != name) {
    name = change.OutputName();
    // The folders above the output need not exist on the new drive.
    EnsureFolders(context, FolderPart(name));
  }
  // The dialog's O&K hands the busy pointer on to the writer.
  context.progress.SetBusy(true);
}

bool MayTryAgain(int code) {
  return code == file_error::kDiskFull || code == file_error::kPermissionDenied ||
         code == file_error::kDiskNotReady;
}

}  // namespace

Recovery RecoverOutputError(RunContext& context, int code, std::string& outputName,
                            const std::string& failedFile) {
  return RecoverOutputErrorWith(context, code, outputName, DrawZepNumber, failedFile);
}

Recovery RecoverOutputErrorWith(RunContext& context, int code, std::string& name,
                                const ZepNumberSource& zepNumber, const std::string& failedFile) {
  context.progress.SetBusy(false);
  name = CompleteFileName(context.state, name);
  // Without a failed file this refers to `name` itself, not to a copy, so it must be used before
  // `name` is changed further down.
  const std::string& failed = failedFile.empty() ? name : failedFile;
  if (!MayTryAgain(code)) {
    context.Show(FileErrorText(code) + kLineBreak + FileLine(failed), MessageIcon::Error);
    return Recovery::GiveUp;
  }
  // The drive is worked out before the question because its text names it, and the path below it
  // is cut with the same value afterwards.
  const std::string failingDrive = DriveOf(name, KnownDrives());
  if (AskToTryAgain(context, code, " in drive " + failingDrive, failed) != MessageAnswer::Yes) {
    return Recovery::GiveUp;
  }
  const std::string rest = PathBelowDrive(name, failingDrive);
  if (code == file_error::kPermissionDenied) {
    name = FreeZepName(rest, zepNumber);
  } else if (code == file_error::kDiskFull) {
    MoveToOtherDrive(context, DriveChange(rest, failingDrive, name, WritableDrives()), name);
  }
  // After a drive that was not ready, the name is still the completed one: the retry goes to the
  // same place.
  return Recovery::WriteAgain;
}

}  // namespace corvane
