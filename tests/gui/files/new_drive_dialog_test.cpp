/*
 * Puts the new-drive dialog through its paces with a DriveChange that carries the file name, the
 * old drive and the drives on offer. The dialog works on the caller's object, so the outcome is
 * read from OutputName() after the dialog has gone. Two tests build the dialog themselves. The
 * other two go through QtDriveChooser, whose call returns after the dialog has ended, so a
 * repeating timer has to be running beforehand to press the buttons.
 */
#include "gui/files/new_drive_dialog.h"

#include <QtTest>

using namespace corvane;

class NewDriveDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheDrivesAndWhereTheOutputWillBeFiled() {
    DriveChange change("data/out.txt", "/home/ann", "/home/ann/data/out.txt",
                       {"/home/ann", "/", "/mnt/usb"});
    NewDriveDialog dialog(change);
    QCOMPARE(dialog.windowTitle(), QString("Drive change"));
    QCOMPARE(dialog.prompt()->text(),
             QString("Select a new destination drive\nfor file data/out.txt"));
    QCOMPARE(dialog.driveList()->count(), 3);
    QCOMPARE(dialog.okButton()->text(), QString("O&K"));
    QVERIFY(dialog.okButton()->isDefault());
    dialog.show();
    QVERIFY(dialog.note()->isHidden());

    // Row 0 is /home/ann, where the file already lies, so the note asks for another drive instead
    // of naming an output.
    dialog.driveList()->setCurrentRow(0);
    QVERIFY(dialog.note()->isVisible());
    QCOMPARE(dialog.note()->text(), QString("Choose a drive other than /home/ann"));

    dialog.driveList()->setCurrentRow(2);
    QCOMPARE(dialog.note()->text(),
             QString("Output will be filed as\n\n          /mnt/usb/data/out.txt"));

    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.note()->text(), QString());
    QCOMPARE(change.OutputName(), std::string("/mnt/usb/data/out.txt"));
  }

  void escapeEndsTheDialogLikeOk() {
    DriveChange change("out.txt", "/", "/out.txt", {"/home/ann", "/"});
    NewDriveDialog dialog(change);
    dialog.show();
    dialog.driveList()->setCurrentRow(0);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(change.OutputName(), std::string("/home/ann/out.txt"));
  }

  void theChooserShowsTheDialogModally() {
    DriveChange change("out.txt", "/", "/out.txt", {"/home/ann", "/"});
    QTimer poll;
    // Ticks that come before the dialog is up find no modal widget of this type and leave the work
    // to the next tick.
    connect(&poll, &QTimer::timeout, [&poll] {
      auto* dialog = qobject_cast<NewDriveDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      poll.stop();
      dialog->driveList()->setCurrentRow(0);
      dialog->okButton()->click();
    });
    poll.start(10);
    QtDriveChooser chooser;
    chooser.ChooseNewDrive(change);
    QCOMPARE(change.OutputName(), std::string("/home/ann/out.txt"));
  }

  void okWithoutChoosingKeepsTheOldName() {
    DriveChange change("data/out.txt", "/home/ann", "/home/ann/data/out.txt",
                       {"/home/ann", "/", "/mnt/usb"});
    bool noteHidden = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<NewDriveDialog*>(QApplication::activeModalWidget());
      // Waiting for the list to have the focus means the note is read after the focus has arrived,
      // so a row picked merely by gaining it would show up here.
      if (dialog == nullptr || !dialog->driveList()->hasFocus()) return;
      poll.stop();
      noteHidden = dialog->note()->isHidden();
      dialog->okButton()->click();
    });
    poll.start(10);
    QtDriveChooser chooser;
    chooser.ChooseNewDrive(change);
    QVERIFY(noteHidden);
    QCOMPARE(change.OutputName(), std::string("/home/ann/data/out.txt"));
  }
};

QTEST_MAIN(NewDriveDialogTest)
#include "new_drive_dialog_test.moc"
