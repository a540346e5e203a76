#pragma once
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <functional>

namespace corvane::testing {

// Acts on the modal file dialog as soon as it is up.
inline void WhenFileDialogOpens(std::function<void(QFileDialog*)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(dialog);
  });
  poll->start(10);
}

}  // namespace corvane::testing
