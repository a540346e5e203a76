#pragma once
#include <QDialog>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui/sheet/sheet_table.h"
#include "gui/shell/frame_window.h"
#include "tests/gui/dialogs/while_shown.h"
#include "tests/support/test_context.h"

namespace corvane::testing {

// Runs `steps` once `dialog` is up and active (it may open later, from a
// command started after this call); whatever is still open afterwards is
// cancelled.
inline void WhenShown(QDialog& dialog, const std::function<void()>& steps) {
  auto* poll = new QTimer(&dialog);
  QObject::connect(poll, &QTimer::timeout, &dialog, [&dialog, steps, poll] {
    if (!dialog.isVisible()) return;
    poll->stop();
    poll->deleteLater();
    StepsWhenActive(dialog, steps);
  });
  poll->start(10);
}

// A frame with the sheet table, as the program has them, working in a
// fresh folder.
struct SheetFixture {
  SheetFixture() : table(frame, state, messages, false, "") {
    state.programFolder = folder.path().string();
    state.inputFolder = state.programFolder;
    state.outputFolder = state.programFolder;
    state.initialised = true;
    frame.resize(1200, 900);
    frame.show();
  }

  SheetWindow* Sheet(int slot) { return table.window(slot); }
  QMdiSubWindow* Host(int slot) {
    return qobject_cast<QMdiSubWindow*>(Sheet(slot)->parentWidget());
  }

  TempFolder folder;
  ProgramState state;
  RecordingMessages messages;
  FrameWindow frame;
  SheetTable table;
};

}  // namespace corvane::testing
