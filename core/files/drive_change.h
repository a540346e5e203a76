#pragma once
#include <string>
#include <vector>

namespace corvane {

// What the "Drive change" dialog shows and decides after a full disk: the
// user picks another drive and the output keeps its path below the drive.
class DriveChange {
 public:
  // `rest`: the output name below its drive; `fullName`: where the output
  // failed; `drives`: the choices offered.
  DriveChange(std::string rest, std::string failingDrive, std::string fullName,
              std::vector<std::string> drives);

  const std::vector<std::string>& drives() const { return drives_; }
  const std::string& failingDrive() const { return failingDrive_; }

  // The text of the prompt above the drive list.
  std::string Prompt() const;

  // A drive was picked in the list: moves the output there unless it is the
  // failing drive, and says so in the note.
  void Choose(const std::string& drive);

  // The note below the list, shown once a drive was picked.
  const std::string& note() const { return note_; }
  bool noteVisible() const { return noteVisible_; }

  // O&K: the note is emptied.
  void Confirm();

  // Where the output goes now: on the drive picked last, or where it failed
  // when no other drive was picked.
  std::string OutputName() const;

 private:
  std::string rest_;
  std::string failingDrive_;
  std::string fullName_;
  std::vector<std::string> drives_;
  std::string newName_;
  std::string note_ = "Output will be filed as";
  bool noteVisible_ = false;
};

}  // namespace corvane
