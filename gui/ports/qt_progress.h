#pragma once
#include <QPointer>
#include <QProgressBar>
#include <QWidget>

#include "gui/ports/cancellable_progress.h"

namespace corvane {

// The progress of a run shown on its window: the window's caption, a
// progress bar of that window, and the application's busy pointer. A run
// off the window's thread may call it: the caption is asked of the window's
// thread, every change is handed to it, and events are let run only there.
class QtProgress final : public CancellableProgress {
 public:
  QtProgress(QWidget* window, QProgressBar* bar) : window_(window), bar_(bar) {}

  // For a window that builds its bar after its monitor.
  void AttachBar(QProgressBar* bar) { bar_ = bar; }

  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  void ShowBar() override;
  void SetBar(int percent) override;
  void HideBar() override;
  void SetBusy(bool busy) override;
  void LetEventsRun() override;

 private:
  QPointer<QWidget> window_;
  QPointer<QProgressBar> bar_;
  bool busy_ = false;  // touched on the window's thread only
};

}  // namespace corvane
