#pragma once
#include <QPointer>
#include <QProgressBar>
#include <QWidget>

#include "core/ports/progress.h"

namespace corvane {

// The progress of a run shown on its window: the window's caption, a
// progress bar of that window, and the application's busy pointer.
class QtProgress final : public Progress {
 public:
  QtProgress(QWidget* window, QProgressBar* bar) : window_(window), bar_(bar) {}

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
  bool busy_ = false;
};

}  // namespace corvane
