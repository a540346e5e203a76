#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/ports/progress.h"

namespace corvane::testing {

// Records what a run shows of its progress.
class RecordingProgress final : public Progress {
 public:
  std::string Caption() const override { return caption; }
  void SetCaption(const std::string& text) override {
    caption = text;
    captions.push_back(text);
  }
  void ShowBar() override { barVisible = true; }
  void SetBar(int percent) override { barValues.push_back(percent); }
  void HideBar() override { barVisible = false; }
  void SetBusy(bool on) override { busy = on; }
  void LetEventsRun() override {
    ++eventTurns;
    if (onEventTurn) onEventTurn();
  }

  std::string caption = "Corvane";
  std::vector<std::string> captions;
  std::vector<int> barValues;
  bool barVisible = false;
  bool busy = false;
  int eventTurns = 0;
  // What the user does while pending events run (a click on Cancel).
  std::function<void()> onEventTurn;
};

}  // namespace corvane::testing
