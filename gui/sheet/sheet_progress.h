#pragma once
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>

#include "gui/ports/cancellable_progress.h"
#include "gui/ports/qt_progress.h"

namespace corvane {

// A sheet's progress while its files are read or written: the bar is drawn
// in the place of the status label, which hides while the bar shows.
class SheetProgress final : public CancellableProgress {
 public:
  SheetProgress(QWidget* window, QProgressBar* bar, QLabel* status)
      : shown_(window, bar), bar_(bar), status_(status) {}

  std::string Caption() const override { return shown_.Caption(); }
  void SetCaption(const std::string& caption) override { shown_.SetCaption(caption); }
  void ShowBar() override;
  void SetBar(int percent) override { shown_.SetBar(percent); }
  void HideBar() override;
  void SetBusy(bool busy) override { shown_.SetBusy(busy); }
  void LetEventsRun() override { shown_.LetEventsRun(); }

 private:
  QtProgress shown_;
  QPointer<QProgressBar> bar_;
  QPointer<QLabel> status_;
};

}  // namespace corvane
