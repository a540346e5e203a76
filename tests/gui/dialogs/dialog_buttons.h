#pragma once
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

// What every dialog has: the default OK button, Cancel, the File / Cancel
// menu entry on Ctrl+C, and a progress bar hidden until a run shows it.
inline void CheckDialogButtons(const QDialog& dialog, const QString& okCaption) {
  auto* ok = dialog.findChild<QPushButton*>("butOK");
  QCOMPARE(ok->text(), okCaption);
  QVERIFY(ok->isDefault());
  QCOMPARE(dialog.findChild<QPushButton*>("butCancel")->text(), QString("&Cancel"));
  QCOMPARE(dialog.findChild<QMenu*>("mnuFile")->title(), QString("&File"));
  auto* cancel = dialog.findChild<QAction*>("mnuCancel");
  QCOMPARE(cancel->text(), QString("&Cancel"));
  QCOMPARE(cancel->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  QVERIFY(dialog.findChild<QProgressBar*>("ProgressBar1")->isHidden());
}
