#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/ports/file_boxes.h"

namespace corvane::testing {

// File boxes kept in memory; records which boxes got the focus and how
// often the dialog beeped.
class RecordingFileBoxes final : public FileBoxes {
 public:
  std::string Text(int box) const override {
    const auto found = texts.find(box);
    return found == texts.end() ? std::string() : found->second;
  }
  void SetText(int box, const std::string& text) override { texts[box] = text; }
  void Focus(int box) override { focused.push_back(box); }
  void Beep() override { ++beeps; }

  std::map<int, std::string> texts;
  std::vector<int> focused;
  int beeps = 0;
};

}  // namespace corvane::testing
