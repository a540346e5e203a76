#pragma once
#include <string>

namespace corvane {

// The file-name boxes of the active dialog: box -1 is the output box, boxes
// 0 to 3 hold the first input list and boxes 4 to 7 a second one. The name
// checks read and complete them and put the focus on the box that failed.
class FileBoxes {
 public:
  static constexpr int kOutputBox = -1;

  virtual ~FileBoxes() = default;
  virtual std::string Text(int box) const = 0;
  virtual void SetText(int box, const std::string& text) = 0;
  // Gives the box the focus with its whole text selected.
  virtual void Focus(int box) = 0;
  virtual void Beep() = 0;
};

}  // namespace corvane
