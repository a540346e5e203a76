#include "gui/ports/qt_progress.h"

#include <QApplication>
#include <QCursor>

namespace corvane {

std::string QtProgress::Caption() const {
  return window_ ? window_->windowTitle().toStdString() : std::string();
}

void QtProgress::SetCaption(const std::string& caption) {
  if (window_) window_->setWindowTitle(QString::fromStdString(caption));
}

void QtProgress::ShowBar() {
  if (!bar_) return;
  bar_->setValue(0);
  bar_->show();
}

void QtProgress::SetBar(int percent) {
  if (bar_) bar_->setValue(percent);
}

void QtProgress::HideBar() {
  if (bar_) bar_->hide();
}

void QtProgress::SetBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void QtProgress::LetEventsRun() { QApplication::processEvents(); }

}  // namespace corvane
