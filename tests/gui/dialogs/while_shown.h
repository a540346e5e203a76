#pragma once
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

namespace corvane::testing {

// Runs `steps` once `dialog` is active: a key reaches the shortcuts of the
// active window only. A dialog that never becomes active fails the test, so
// that steps which never ran cannot pass for checks that held.
inline void StepsWhenActive(QDialog& dialog, const std::function<void()>& steps) {
  dialog.activateWindow();
  if (QTest::qWaitForWindowActive(&dialog)) {
    steps();
  } else {
    QTest::qFail("The dialog never became the active window.", __FILE__, __LINE__);
  }
  if (dialog.isVisible()) dialog.reject();
}

// Shows a modal dialog by `show` (which returns when it hides) and runs
// `steps` while it is up and active; whatever is still open afterwards is
// cancelled.
inline void WhileShown(QDialog& dialog, const std::function<void()>& show,
                       const std::function<void()>& steps) {
  QTimer::singleShot(0, &dialog, [&dialog, steps] { StepsWhenActive(dialog, steps); });
  show();
}

}  // namespace corvane::testing
