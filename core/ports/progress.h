#pragma once
#include <exception>
#include <string>

namespace corvane {

// The monitor of a long run: its caption, its progress bar (0..100), the
// busy pointer, and whether the user asked the run to stop. The window runs
// each model off its own thread and shows this monitor with a Cancel
// button; the command line maps Ctrl+C and SIGTERM to the same stop.
// `LetEventsRun` is the fixed point at which pending window events get
// their turn when a step runs on the window's own thread.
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
  // Whether the user asked the run to stop. Safe to ask from any thread.
  virtual bool Cancelled() const { return false; }
};

// Thrown where the core finds that its run was cancelled, between blocks
// of its work; the run's boundary catches it. Everything between unwinds
// by its destructors, so the files of the run are dropped before they
// replace anything and every existing file stays as it was.
class RunCancelled final : public std::exception {
 public:
  const char* what() const noexcept override { return "Cancelled."; }
};

// The core's check between blocks of its work.
inline void StopIfCancelled(const Progress& progress) {
  if (progress.Cancelled()) throw RunCancelled();
}

// For runs that have no window to report to; `cancelled`, when given, says
// whether the user asked the run to stop (an interrupt of a batch run).
class SilentProgress final : public Progress {
 public:
  explicit SilentProgress(bool (*cancelled)() = nullptr) : cancelled_(cancelled) {}
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void ShowBar() override {}
  void SetBar(int) override {}
  void HideBar() override {}
  void SetBusy(bool) override {}
  void LetEventsRun() override {}
  bool Cancelled() const override { return cancelled_ != nullptr && cancelled_(); }

 private:
  std::string caption_;
  bool (*cancelled_)();
};

}  // namespace corvane
