#include "gui/ports/qt_progress.h"

#include <QApplication>
#include <QCursor>

#include "gui/ports/window_thread.h"

namespace corvane {

std::string QtProgress::Caption() const {
  return AskWindowThread(
      [this] { return window_ ? window_->windowTitle().toStdString() : std::string(); });
}

void QtProgress::SetCaption(const std::string& caption) {
  TellWindowThread(window_, [window = window_, caption] {
    if (window) window->setWindowTitle(QString::fromStdString(caption));
  });
}

void QtProgress::ShowBar() {
  TellWindowThread(bar_, [bar = bar_] {
    if (!bar) return;
    bar->setValue(0);
    bar->show();
  });
}

void QtProgress::SetBar(int percent) {
  TellWindowThread(bar_, [bar = bar_, percent] {
    if (bar) bar->setValue(percent);
  });
}

void QtProgress::HideBar() {
  TellWindowThread(bar_, [bar = bar_] {
    if (bar) bar->hide();
  });
}

void QtProgress::SetBusy(bool busy) {
  // The flag belongs to the window's thread; the monitor lives as long as its window.
  TellWindowThread(window_, [this, busy] {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  });
}

void QtProgress::LetEventsRun() {
  // Off the window's thread the window's own loop runs its events already.
  if (OnWindowThread()) QApplication::processEvents();
}

}  // namespace corvane
