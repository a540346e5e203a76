#pragma once

namespace corvane {

class DriveChange;

// The "Drive change" dialog: after a full disk the user picks another drive
// for the output. The dialog shows `change` and reports each pick to it; it
// returns when the user pressed O&K.
class DriveChooser {
 public:
  virtual ~DriveChooser() = default;
  virtual void ChooseNewDrive(DriveChange& change) = 0;
};

}  // namespace corvane
