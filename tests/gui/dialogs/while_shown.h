#pragma once
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

namespace corvane::testing {

// Shows a modal dialog by `show` (which returns when it hides) and runs
// `steps` while it is up and active; whatever is still open afterwards is
// cancelled.
inline void WhileShown(QDialog& dialog, const std::function<void()>& show,
                       const std::function<void()>& steps) {
  QTimer::singleShot(0, &dialog, [&dialog, steps] {
    dialog.activateWindow();
    if (QTest::qWaitForWindowActive(&dialog)) steps();
    if (dialog.isVisible()) dialog.reject();
  });
  show();
}

}  // namespace corvane::testing
