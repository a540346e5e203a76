#pragma once
#include <string>

namespace corvane {

// The "Drive change" dialog: after a full disk the user picks another
// destination for the output, which may rewrite outputName in place.
class DriveChooser {
 public:
  virtual ~DriveChooser() = default;
  virtual void ChooseNewDrive(std::string& outputName, const std::string& failingDrive) = 0;
};

}  // namespace corvane
