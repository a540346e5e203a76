#pragma once
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/values/labeled_matrix.h"
#include "core/values/program_state.h"
#include "gui/results/results_table.h"
#include "gui/shell/frame_window.h"
#include "tests/gui/dialogs/mark_items.h"
#include "tests/gui/dialogs/while_shown.h"
#include "tests/support/test_context.h"

namespace corvane::testing {

// A model dialog as the program loads it, over a frame that holds its
// results windows, with a workspace to show it on; reports go to a
// temporary folder under the given output name.
template <typename Dialog>
struct ModelDialogFixture {
  // Messages go to `watcher` when one is given.
  ModelDialogFixture(int16_t taskCode, const std::string& outputName, LabeledMatrix workspace,
                     Messages* watcher = nullptr)
      : dialog(state, watcher ? *watcher : messages, &results, &frame),
        table(std::move(workspace)) {
    state.taskCode = taskCode;
    state.outputOptions = {false, true, false, false, folder.File(outputName)};
    state.inputFileLists[0].names[0] = "TABLE.TXT";
    state.inputFileLists[0].last = 0;
    frame.resize(1100, 700);
    frame.show();
  }

  // Shows the dialog modally and runs `steps` while it is up; whatever is
  // still open afterwards is cancelled.
  void WhileShown(const std::function<void()>& steps) {
    testing::WhileShown(
        dialog, [this] { dialog.ShowModal(table); }, steps);
  }

  // Marks the items (from 0) of a list as a user does: click, then Ctrl+click.
  void Mark(QListWidget* widget, std::initializer_list<int> rows) { MarkItems(widget, rows); }
  void Mark(int list, std::initializer_list<int> rows) { Mark(dialog.lists().list(list), rows); }

  // Shows the dialog, marks the first two sectors and cancels it with its
  // button, or with Ctrl+C, its menu's shortcut, in a list (where it would
  // otherwise copy). True when the dialog hid.
  bool MarkAndCancel(bool byMenu) {
    bool open = true;
    WhileShown([&] {
      Mark(0, {0, 1});
      if (byMenu) {
        QTest::keyClick(dialog.lists().list(0), Qt::Key_C, Qt::ControlModifier);
      } else {
        Find<QPushButton>("butCancel")->click();
      }
      open = dialog.isVisible();
    });
    return !open;
  }

  // The controls that every model dialog has as loaded: no minimise or
  // maximise box, the instruction, OK (the default) and Cancel, the File
  // menu's Cancel on Ctrl+C, the hidden progress bar, and the second of its
  // two options chosen.
  void CheckTheSharedControls() {
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(Find<QLabel>("Label4")->text(),
             QString("&Make selections to exclude such things as totals and sub-totals on file"));
    QVERIFY(!Find<QRadioButton>("Option1")->isChecked());
    QCOMPARE(Find<QRadioButton>("Option2")->text(), QString("Out&put only"));
    QVERIFY(Find<QRadioButton>("Option2")->isChecked());
    QCOMPARE(dialog.okButton()->text(), QString("&OK"));
    QVERIFY(dialog.okButton()->isDefault());
    QCOMPARE(Find<QPushButton>("butCancel")->text(), QString("&Cancel"));
    QCOMPARE(Find<QMenu>("mnuFile")->title(), QString("&File"));
    QCOMPARE(dialog.cancelEntry()->text(), QString("&Cancel"));
    QCOMPARE(dialog.cancelEntry()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QVERIFY(Find<QProgressBar>("ProgressBar1")->isHidden());
  }

  std::pair<int, int> Block(int list) const {
    return {dialog.selection().first(list), dialog.selection().last(list)};
  }
  // The three labels under a list, separated by "|".
  QString Labels(int list) {
    SelectionLists& lists = dialog.lists();
    return lists.label1(list)->text() + "|" + lists.label2(list)->text() + "|" +
           lists.label3(list)->text();
  }
  template <typename T>
  T* Find(const char* name) {
    return dialog.template findChild<T*>(name);
  }

  TempFolder folder;
  ProgramState state;
  RecordingMessages messages;
  FrameWindow frame;
  ResultsTable results{frame, state, messages};
  Dialog dialog;
  LabeledMatrix table;
};

}  // namespace corvane::testing
