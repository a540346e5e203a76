#pragma once
#include <string>

namespace corvane {

// The window that shows a long step: its caption, its progress bar (0..100)
// and the busy pointer. `LetEventsRun` is the fixed point at which pending
// window events (Cancel, Abort Print) get their turn.
class Progress {
 public:
  virtual ~Progress() = default;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void ShowBar() = 0;
  virtual void SetBar(int percent) = 0;
  virtual void HideBar() = 0;
  virtual void SetBusy(bool busy) = 0;
  virtual void LetEventsRun() = 0;
};

// For runs that have no window to report to.
class SilentProgress final : public Progress {
 public:
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void ShowBar() override {}
  void SetBar(int) override {}
  void HideBar() override {}
  void SetBusy(bool) override {}
  void LetEventsRun() override {}

 private:
  std::string caption_;
};

}  // namespace corvane
