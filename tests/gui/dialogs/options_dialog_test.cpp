/*
 * Checks how the account limit is typed, held to its range, stored and passed on to the size
 * boxes. Two tests work on an OptionsDialog alone; the last goes through the main window's menu
 * entry, with AnswerOptions queued beforehand to fill in the modal dialog. The stored limit lives
 * in QSettings, whose path initTestCase redirects before the tests run.
 */
#include "gui/dialogs/options_dialog.h"

#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/shell/account_limit_setting.h"
#include "gui/shell/io_window.h"
#include "tests/support/recording_messages.h"

using corvane::OptionsDialog;
using corvane::ProgramState;

namespace {

// Answers the Options dialog that the main window opens: types `typed`
// into the limit box and presses O&K, or Cancel.
void AnswerOptions(const QString& typed, bool ok) {
  // Must be called before the dialog is opened: trigger() blocks while the dialog is up, and the
  // timer fires in the dialog's own event loop.
  QTimer::singleShot(0, [typed, ok] {
    auto* options = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
    QVERIFY(options != nullptr);
    options->accounts().text()->setText(typed);
    QTest::mouseClick(options->findChild<QPushButton*>(ok ? "butOK" : "butCancel"), Qt::LeftButton);
  });
}

// Searches the first menu for the full caption, with "&" and dots; null when there is no such
// entry.
QAction* MenuEntry(const corvane::IoWindow& window, const QString& caption) {
  for (QAction* action : window.Menus().first()->actions()) {
    if (action->text() == caption) return action;
  }
  return nullptr;
}

}  // namespace

class OptionsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once before the tests. setPath does not affect QSettings objects that
  // already exist, so it has to come first.
  void initTestCase() {
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
  }

  void theLimitBoxRunsFromTheDefaultToTheHighest() {
    ProgramState state;
    OptionsDialog dialog(state);
    QCOMPARE(dialog.windowTitle(), QString("Options"));
    QCOMPARE(dialog.findChild<QLabel*>("Label1")->text(), QString("Largest number of &accounts:"));
    QCOMPARE(dialog.findChild<QLabel*>("Label1")->buddy(), dialog.accounts().text());
    QScrollBar* bar = dialog.accounts().bar();
    // The bar starts at the default, so the limit can be raised but not lowered below 1024.
    QCOMPARE(std::make_pair(bar->minimum(), bar->maximum()), std::make_pair(1024, 16383));
    QCOMPARE(dialog.accounts().text()->text(), QString("1024"));
    QCOMPARE(dialog.accounts().text()->maxLength(), 5);
    QVERIFY(dialog.okButton()->isDefault());
    QCOMPARE(dialog.okButton()->text(), QString("O&K"));
    QCOMPARE(dialog.findChild<QPushButton*>("butCancel")->text(), QString("&Cancel"));
  }

  // The box holds the limit to its range, yet the first digits of a number
  // being typed are below it; they wait until the box is left.
  void typedDigitsBecomeTheLimit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whileTyping");
    QTest::addColumn<int>("limit");
    // 99999 is cut to 16383 at its fifth digit, as 9999 still fits. A 3 may be the start of 3600
    // and stays until the box is left; a 0 cannot start a valid number and becomes 1024 at once.
    QTest::newRow("3600") << "3600" << "3600" << 3600;
    QTest::newRow("past the highest") << "99999" << "16383" << 16383;
    QTest::newRow("left below the default") << "3" << "3" << 1024;
    QTest::newRow("a leading zero") << "0" << "1024" << 1024;
  }

  void typedDigitsBecomeTheLimit() {
    QFETCH(QString, typed);
    QFETCH(QString, whileTyping);
    QFETCH(int, limit);
    ProgramState state;
    OptionsDialog dialog(state);
    dialog.show();
    QLineEdit* box = dialog.accounts().text();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), whileTyping);
    // The click also takes the focus from the box, which is when a number that is too low gets
    // raised.
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(state.accountLimit, limit);
    QCOMPARE(box->text(), QString::number(limit));
  }

  // OK raises the limit of the size boxes at once and keeps it for the next
  // start; Cancel changes nothing; a kept value that is no limit is passed over.
  void okRaisesTheSizeBoxesAndKeepsTheLimit() {
    // Removes what an earlier run may have stored, so the test starts from the default.
    QSettings("Corvane", "Corvane").clear();
    QCOMPARE(corvane::StoredAccountLimit(), 1024);
    ProgramState state;
    corvane::testing::RecordingMessages messages;
    corvane::DialogRegistry dialogs;
    corvane::IoWindow window(state, messages, dialogs);
    window.Activate();
    QAction* options = MenuEntry(window, "&Options...");
    QVERIFY(options != nullptr);
    QCOMPARE(window.rows().bar()->maximum(), 1024);

    AnswerOptions("3500", false);
    options->trigger();
    QCOMPARE(state.accountLimit, 1024);
    QCOMPARE(corvane::StoredAccountLimit(), 1024);

    AnswerOptions("10000", true);
    options->trigger();
    QCOMPARE(state.accountLimit, 10000);
    QCOMPARE(corvane::StoredAccountLimit(), 10000);
    for (corvane::SizeBox* box : {&window.rows(), &window.columns()}) {
      QCOMPARE(box->bar()->maximum(), 10000);
      // 9999 would not fit under the old maximum of 1024, so reading it back shows that the box
      // accepts typed values up to the new one.
      box->text()->setText("9999");
      QCOMPARE(box->value(), 9999);
    }

    QSettings("Corvane", "Corvane").setValue("Options/MaxAccounts", "lots");
    QCOMPARE(corvane::StoredAccountLimit(), 1024);
  }

 private:
  QTemporaryDir settings_;
};

QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
