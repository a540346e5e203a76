#pragma once
#include <atomic>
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
  // The user cancels after the run asked this many times (never when negative).
  bool Cancelled() const override {
    const int asked = checks.fetch_add(1);
    return cancelAfterChecks >= 0 && asked >= cancelAfterChecks;
  }

  std::string caption = "Corvane";
  std::vector<std::string> captions;
  std::vector<int> barValues;
  bool barVisible = false;
  bool busy = false;
  int eventTurns = 0;
  // What the user does while pending events run (a click on Cancel).
  std::function<void()> onEventTurn;
  int cancelAfterChecks = -1;
  mutable std::atomic<int> checks{0};
};

}  // namespace corvane::testing
