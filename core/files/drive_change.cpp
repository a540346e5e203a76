/*
 * Holds the state of one drive-change dialog. A pick goes through Choose, which builds the new
 * output name and the note together; OutputName then prefers that name to the one that failed.
 */
#include "core/files/drive_change.h"

#include "core/files/file_name_parts.h"
#include "core/ports/messages.h"

namespace corvane {
namespace {

// Lets "/mnt/a/" and "/mnt/a" compare equal in Choose; the size test keeps the root "/" from
// becoming empty.
std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && folder.back() == kFolderSeparator) folder.pop_back();
  return folder;
}

}  // namespace

DriveChange::DriveChange(std::string rest, std::string failingDrive, std::string fullName,
                         std::vector<std::string> drives)
    : rest_(std::move(rest)),
      failingDrive_(WithoutTrailingSeparator(std::move(failingDrive))),
      fullName_(std::move(fullName)),
      drives_(std::move(drives)) {}

std::string DriveChange::Prompt() const {
  return std::string("Select a new destination drive") + kLineBreak + "for file " + rest_;
}

void DriveChange::Choose(const std::string& drive) {
  const std::string chosen = WithoutTrailingSeparator(drive);
  if (chosen != failingDrive_) {
    newName_ = JoinPath(chosen, rest_);
    note_ = std::string("Output will be filed as") + kLineBreak + kLineBreak +
            std::string(10, ' ') + newName_;
  } else {
    // Only the note changes here; newName_ stays as it was.
    note_ = "Choose a drive other than " + failingDrive_;
  }
  noteVisible_ = true;
}

void DriveChange::Confirm() { note_.clear(); }

std::string DriveChange::OutputName() const { return newName_.empty() ? fullName_ : newName_; }

}  // namespace corvane
