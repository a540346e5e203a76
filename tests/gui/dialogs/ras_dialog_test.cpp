/*
 * Drives the RAS dialog as a user would, by typing, clicking OK and Cancel and moving scroll bars,
 * then checks the boxes, the recorded messages and the files written to a temporary folder. Each
 * test builds its own Loaded, so no state or file passes from one test to the next. Tests that
 * need focus, visibility or a run do their work in steps given to WhileShown, and results needed
 * after the dialog closes are copied to locals inside those steps. The last test sets the dialog
 * against the batch command, which must give identical files for the same request.
 */
#include "gui/dialogs/ras_dialog.h"

#include <QMenuBar>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <sstream>

#include "app/cli/batch_run.h"
#include "tests/gui/dialogs/dialog_buttons.h"
#include "tests/gui/dialogs/same_batch_files.h"
#include "tests/gui/dialogs/while_shown.h"
#include "tests/support/ras_example.h"
#include "tests/support/test_context.h"

namespace {

using corvane::MessageIcon;
using corvane::RasDialog;
using corvane::testing::ReadFileBytes;
using corvane::testing::RecordingMessages;
using corvane::testing::TempFolder;

constexpr const char* kTitle = "RAS Adjustment";

// The dialog as the program loads it, with the example's files named.
struct Loaded {
  // The dialog gets references to state and messages before the example files exist and before
  // programFolder is set, so a test can go on changing the state between this constructor and the
  // opening of the dialog.
  Loaded() : dialog(state, messages) {
    corvane::testing::WriteRasExample(folder);
    corvane::testing::WriteSlowRasExample(folder);
    state.programFolder = folder.path().string();
  }

  // Opens the dialog and runs `steps` while it is up; whatever is still
  // open afterwards is cancelled.
  void WhileShown(const std::function<void()>& steps) {
    // The full qualification is needed: inside this struct the plain name finds the member itself,
    // which would call itself instead of the helper.
    corvane::testing::WhileShown(
        dialog, [this] { dialog.Open(); }, steps);
  }

  // Fills in a complete request that a test can then spoil in one place. Control boxes are
  // numbered on from the old ones, so box 4 is the first control box, the one called txtInput4 and
  // labelled 1. The sizes are set last and match the 4 by 4 matrix of the example.
  void Name(const std::string& old, const std::string& controls, const std::string& output) {
    dialog.oldFiles().box(0)->setText(QString::fromStdString(folder.File(old)));
    dialog.controlFiles().box(4)->setText(QString::fromStdString(folder.File(controls)));
    dialog.output().box()->setText(QString::fromStdString(folder.File(output)));
    dialog.sizes().rows().setValue(4);
    dialog.sizes().columns().setValue(4);
  }

  // Looks a control up by object name and type together. findChild returns null when either does
  // not match, and callers use the result at once, so the name and T must both agree with the
  // dialog.
  template <typename T>
  T* Find(const char* name) {
    return dialog.findChild<T*>(name);
  }
  QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }

  // The order of these members matters: dialog is built from state and messages, so it stands
  // after them, and it is destroyed first, while both are still alive.
  TempFolder folder;
  corvane::ProgramState state;
  RecordingMessages messages;
  RasDialog dialog;
};

}  // namespace

class RasDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void theLoadedDialogHasItsControls() {
    Loaded t;
    RasDialog& dialog = t.dialog;
    QCOMPARE(dialog.windowTitle(), QString(kTitle));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    const std::pair<const char*, const char*> frames[] = {
        {"Frame4", "Matrix Size"},
        {"Frame1_0", "Input Filenames (Old)"},
        {"Frame1_1", "Input Filenames (Controls)"},
        {"Frame3", "Iterations"},
        {"Frame2", "Output to"}};
    for (const auto& [name, title] : frames) QCOMPARE(t.Find<QGroupBox>(name)->title(), title);
    QCOMPARE(dialog.sizes().rowsLabel()->text(), QString("&Rows:"));
    QCOMPARE(dialog.sizes().columnsLabel()->text(), QString("Co&lumns:"));
    QCOMPARE(t.Text("txtRows"), QString("3"));
    QCOMPARE(t.Text("txtColumns"), QString("3"));
    QCOMPARE(t.Find<QLabel>("lblInput4")->text(), QString("&1:"));
    QCOMPARE(t.Find<QLabel>("lblInput7")->text(), QString("&4:"));
    QCOMPARE(t.Find<QPushButton>("butInput1")->text(), QString("Browse..."));
    QCOMPARE(t.Text("TxtNumber"), QString("100"));
    // The bar carries the same limits that typing is held to: 32766 is the value a larger typed
    // number is cut back to.
    QScrollBar* number = t.Find<QScrollBar>("hsbNumber");
    QCOMPARE(std::make_pair(number->minimum(), number->maximum()), std::make_pair(1, 32766));
    QCOMPARE(number->pageStep(), 50);
    // A digit more than the limit has, so that a number typed too long is explained.
    QCOMPARE(t.Find<QLineEdit>("TxtNumber")->maxLength(), 6);
    QCOMPARE(t.Text("TxtTolerance"), QString(".001"));
    // The bar holds the exponent, not the tolerance: position -3 stands for the .001 shown in the
    // box, and the range -7 to 0 runs from 1E-07 to 1.
    QScrollBar* tolerance = t.Find<QScrollBar>("hsbTolerance");
    QCOMPARE(std::make_pair(tolerance->minimum(), tolerance->maximum()), std::make_pair(-7, 0));
    QCOMPARE(tolerance->value(), -3);
    QCOMPARE(t.Find<QLineEdit>("TxtTolerance")->maxLength(), 12);
    QCOMPARE(t.Find<QCheckBox>("Check1")->text(), QString("&ASCII file"));
    QVERIFY(t.Find<QCheckBox>("Check1")->isChecked());
    QCOMPARE(t.Find<QCheckBox>("Check2")->text(), QString("&WK1 file"));
    QVERIFY(!t.Find<QCheckBox>("Check2")->isChecked());
    QCOMPARE(t.Find<QLabel>("Label4")->text(), QString("F&ilename"));
    // This frame shows the progress of the iterations, so it stays hidden until a run is at work.
    QVERIFY(t.Find<QGroupBox>("Frame5")->isHidden());
    QCOMPARE(t.Find<QLabel>("Label6")->text(), QString("Iteration No.:"));
    QCOMPARE(t.Find<QLabel>("Label7")->text(), QString("Row"));
    QCOMPARE(t.Find<QLabel>("Label8")->text(), QString("Col"));
    CheckDialogButtons(dialog, "O&K");
  }

  void theToleranceBoxShowsPowersOfTenAndTakesDigitsAndPoints() {
    Loaded t;
    corvane::ToleranceBox& tolerance = t.dialog.tolerance();
    tolerance.bar()->setValue(-7);
    QCOMPARE(tolerance.text()->text(), QString("1E-07"));
    tolerance.bar()->setValue(0);
    QCOMPARE(tolerance.text()->text(), QString("1"));
    // A change that the box already shows leaves its own spelling alone.
    tolerance.text()->setText("0.10");
    // Position -1 means .1, which equals the 0.10 already typed, so the text is not rewritten as
    // .1.
    tolerance.bar()->setValue(-1);
    QCOMPARE(tolerance.text()->text(), QString("0.10"));
    tolerance.text()->clear();
    // The filter works key by key: a, the minus and x are dropped, and the keys left over give
    // .05.
    QTest::keyClicks(tolerance.text(), "a.0-5x");
    QCOMPARE(tolerance.text()->text(), QString(".05"));
    // Removing the 5 leaves .0, an unfinished entry that reads as zero rather than as an error.
    QTest::keyClick(tolerance.text(), Qt::Key_Backspace);
    QCOMPARE(tolerance.value(), 0.0);
    // Dragging the bar always writes its power.
    tolerance.bar()->setSliderDown(true);
    tolerance.bar()->setSliderPosition(-2);
    tolerance.bar()->setSliderDown(false);
    QCOMPARE(tolerance.text()->text(), QString(".01"));
  }

  // The smallest tolerance as the command line takes it: with an exponent or
  // written out; a sign only in the exponent.
  void theToleranceIsTypedWithAnExponentOrInFull() {
    Loaded t;
    QLineEdit* box = t.dialog.tolerance().text();
    // Typing key by key also tests the stages in between, such as 1e or 1e-, which must be let
    // through for the full number to be reached.
    for (const char* typed : {"1e-7", "0.0000001", "1E-07", "1e+0"}) {
      box->clear();
      QTest::keyClicks(box, typed);
      QCOMPARE(box->text(), QString(typed));
    }
    box->clear();
    QTest::keyClicks(box, "1e-7");
    QCOMPARE(t.dialog.tolerance().value(), 1e-7);
    box->clear();
    // Neither minus follows an e, so both are dropped and only 1.5 remains.
    QTest::keyClicks(box, "-1.5-");
    QCOMPARE(box->text(), QString("1.5"));
  }

  // Naming a file fills in the size found in it, before any read is
  // refused; a size above the account limit, found or typed, is explained.
  void namingAFileOffersItsSizeWithinTheLimit() {
    Loaded t;
    // The size comes from the highest row and column numbers in the file, not from its line count:
    // two lines here stand for 1500 rows, above the limit of 1024.
    corvane::testing::WriteFileBytes(t.folder.File("BIG.TXT"), "1,1,5\n1500,2,7\n");
    t.WhileShown([&] {
      QLineEdit* box = t.dialog.oldFiles().box(0);
      // Selecting everything first makes the new name replace the old one. Tab then moves the
      // focus out of the box, and the size must be filled in by the time that key returns.
      const auto name = [&](const char* file) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromStdString(t.folder.File(file)));
        QTest::keyClick(box, Qt::Key_Tab);
      };
      name("OLD.TXT");
      QCOMPARE(t.dialog.sizes().rows().value(), 4);
      QCOMPARE(t.dialog.sizes().columns().value(), 4);
      QVERIFY(t.messages.shown.empty());
      name("BIG.TXT");
      // The 1500 rows found are not taken over, so the 4 from OLD.TXT stays.
      QCOMPARE(t.dialog.sizes().rows().value(), 4);
      QLineEdit* rows = t.dialog.sizes().rows().text();
      rows->setFocus();
      rows->selectAll();
      // The first three keys give 200, which is allowed. The fourth makes 2000, which is cut to
      // 1024 and explained once.
      QTest::keyClicks(rows, "2000");
      QCOMPARE(rows->text(), QString("1024"));
    });
    const std::string limit = "The largest number of accounts is 1024; raise it in File > Options.";
    // One message comes from naming BIG.TXT and the other from typing 2000; both routes use the
    // same wording.
    QCOMPARE(t.messages.Texts(), (std::vector<std::string>{limit, limit}));
    QCOMPARE(t.messages.shown[0].title, std::string(kTitle));
    QCOMPARE(t.messages.shown[0].icon, MessageIcon::Information);
  }

  void anIterationLimitAboveTheRangeIsExplained() {
    Loaded t;
    t.WhileShown([&] {
      QLineEdit* number = t.dialog.iterationLimit().text();
      number->setFocus();
      number->selectAll();
      // Five digits give 10000, still in range, and the sixth passes 32766. Only that last key is
      // corrected, hence a single message.
      QTest::keyClicks(number, "100000");
      QCOMPARE(number->text(), QString("32766"));
      QCOMPARE(t.messages.Texts(),
               std::vector<std::string>{"The largest number of iterations is 32766."});
      QCOMPARE(t.messages.shown[0].title, std::string(kTitle));
      QCOMPARE(t.messages.shown[0].icon, MessageIcon::Information);
    });
  }

  void refusedRequestsAreShownAndFocusTheirBox() {
    // One refusal: change spoils a valid request, and focus is the object name of the control that
    // must end up with the focus. The text in what labels failures and also picks out the two size
    // cases below, so renaming those rows changes what is expected.
    struct Case {
      const char* what;
      std::function<void(Loaded&)> change;
      std::string message;
      const char* focus;
    };
    // Each row breaks one rule only, so the message expected cannot come from another check. A
    // cleared tolerance reads as 0 and is therefore too small, and an output name made of spaces
    // counts as none.
    const Case cases[] = {
        {"one row", [](Loaded& t) { t.dialog.sizes().rows().setValue(1); }, "Not enough rows",
         "txtRows"},
        {"one column", [](Loaded& t) { t.dialog.sizes().columns().setValue(1); },
         "Not enough columns", "txtColumns"},
        {"tolerance 2", [](Loaded& t) { t.dialog.tolerance().text()->setText("2"); },
         "The Tolerance is too large.", "TxtTolerance"},
        {"no tolerance", [](Loaded& t) { t.dialog.tolerance().text()->clear(); },
         "The Tolerance is too small.\rThe smallest tolerance allowed is 1E-07.", "TxtTolerance"},
        {"no controls", [](Loaded& t) { t.dialog.controlFiles().box(4)->clear(); },
         "Enter input-file name(s).", "txtInput4"},
        {"mixed controls",
         [](Loaded& t) {
           // Box 4 still names NEW.TXT, so the second control box is the one that brings in
           // another type and gets the focus. The file is created, though empty, so that its name
           // refers to something that exists.
           t.dialog.controlFiles().box(5)->setText(QString::fromStdString(t.folder.File("A.wk1")));
           corvane::testing::WriteFileBytes(t.folder.File("A.wk1"), "");
         },
         "Can not mix input files of *.TXT, *DIF and *WK1 types.", "txtInput5"},
        {"no output type", [](Loaded& t) { t.Find<QCheckBox>("Check1")->setChecked(false); },
         "Choose output file type.", "Check1"},
        {"no output name", [](Loaded& t) { t.dialog.output().box()->setText("  "); },
         "Enter an output-file name.", "txtOutput"},
    };
    for (const Case& c : cases) {
      Loaded t;
      t.WhileShown([&] {
        t.Name("OLD.TXT", "NEW.TXT", "OUT");
        // A limit of 5 makes the raise visible: it becomes 10 in the cases that get past the size
        // check and stays 5 in the two that do not.
        t.dialog.iterationLimit().text()->setText("5");
        c.change(t);
        t.dialog.okButton()->click();
        QCOMPARE(t.messages.Texts(), std::vector<std::string>{c.message});
        QCOMPARE(t.messages.shown[0].title, std::string(kTitle));
        QCOMPARE(t.messages.shown[0].icon, MessageIcon::Warning);
        QWidget* focused = t.dialog.findChild<QWidget*>(c.focus);
        QVERIFY2(focused->hasFocus(), c.what);
        // Check1 is no line edit and a cleared box has nothing to select, so a selection is
        // expected only where text remains, such as the tolerance 2.
        if (auto* edit = qobject_cast<QLineEdit*>(focused); edit && !edit->text().isEmpty()) {
          QVERIFY2(edit->hasSelectedText(), c.what);
        }
        // The limit is raised once the size has passed its check.
        const bool sizePassed =
            std::string(c.what) != "one row" && std::string(c.what) != "one column";
        QCOMPARE(t.Text("TxtNumber"), QString(sizePassed ? "10" : "5"));
        QVERIFY(t.dialog.isVisible());
      });
      QVERIFY(!std::filesystem::exists(t.folder.File("OUT.txt")));
    }
  }

  void aRunWritesTheAdjustedMatrixAndTheDialogStaysOpen() {
    Loaded t;
    // Copied inside the steps, because WhileShown cancels a dialog that is still open when they
    // end; afterwards isVisible would be false in either case.
    bool open = false;
    t.WhileShown([&] {
      t.Name("OLD.TXT", "NEW.TXT", "OUT");
      // Check1 is already ticked by default, so this run writes both OUT.txt and OUT.wk1.
      t.Find<QCheckBox>("Check2")->setChecked(true);
      // The click returns only when the run is over, so the lines after it see the dialog at rest
      // again: progress frame hidden, title restored and no wait cursor.
      t.dialog.okButton()->click();
      open = t.dialog.isVisible();
      QVERIFY(t.Find<QGroupBox>("Frame5")->isHidden());
      QCOMPARE(t.dialog.windowTitle(), QString(kTitle));
      QVERIFY(!QApplication::overrideCursor());
    });
    QVERIFY(open);
    QCOMPARE(t.messages.shown.size(), size_t{1});
    QCOMPARE(t.messages.shown[0].text,
             "Corvane has arrived at a solution.\rThe solution is in matrix A(4,4) filed as:\r" +
                 t.folder.File("OUT.txt") + "\r" + t.folder.File("OUT.wk1") + "\r");
    const std::string text = ReadFileBytes(t.folder.File("OUT.txt"));
    QVERIFY2(text.find("2,2,12\r\n") != std::string::npos, text.c_str());
    QVERIFY2(text.find("4,4,245\r\n") != std::string::npos, text.c_str());
    QVERIFY2(text.find(" 2 , 0 ,Mills") != std::string::npos, text.c_str());
    QVERIFY(std::filesystem::exists(t.folder.File("OUT.wk1")));
    QVERIFY(!t.dialog.isVisible());
    QVERIFY(t.state.refillLists);
  }

  void cancelDuringTheIterationsStopsWithoutOutputAndKeepsTheDialog() {
    Loaded t;
    QStringList seen;
    // Both flags start at the opposite of what is expected, so a step that is never reached makes
    // the test fail.
    bool openAfterRun = false, openAfterSecondCancel = true;
    QTimer cancel;
    // Runs from the events handled while the OK click is still at work. It waits until the frame
    // is visible and an iteration number is shown, so that Cancel lands in the iterations and not
    // in the reading of the files. Stopping the timer first keeps it to one click.
    cancel.callOnTimeout(&t.dialog, [&] {
      if (!t.Find<QGroupBox>("Frame5")->isVisible() || t.Text("Text1").isEmpty()) return;
      cancel.stop();
      seen << t.Text("Text1");
      t.Find<QPushButton>("butCancel")->click();
    });
    t.WhileShown([&] {
      t.Name("SLOWOLD.TXT", "SLOWNEW.TXT", "OUT");
      // A high limit and the smallest tolerance, with the slow example, keep the run from ending
      // before the timer has cancelled it.
      t.dialog.iterationLimit().setValue(30000);
      t.dialog.tolerance().bar()->setValue(-7);
      // Must start before the OK click, which does not return until the run has ended.
      cancel.start(0);
      t.dialog.okButton()->click();
      openAfterRun = t.dialog.isVisible();
      QVERIFY(!t.dialog.running());
      QVERIFY(t.Find<QGroupBox>("Frame5")->isHidden());
      // The same button has two meanings: during a run it stops the run and leaves the dialog
      // open, and at rest, as here, it closes the dialog.
      t.Find<QPushButton>("butCancel")->click();
      openAfterSecondCancel = t.dialog.isVisible();
    });
    QCOMPARE(seen, QStringList{"1"});
    QVERIFY(openAfterRun);
    QVERIFY(!openAfterSecondCancel);
    QCOMPARE(t.messages.shown.size(), 1u);
    QCOMPARE(t.messages.shown[0].text, std::string("Cancelled."));
    QCOMPARE(t.messages.shown[0].title, std::string("RAS Adjustment"));
    QCOMPARE(t.messages.shown[0].icon, MessageIcon::Information);
    QVERIFY(!std::filesystem::exists(t.folder.File("OUT.txt")));
  }

  void aFileOfAnotherSizeOffersItsSize() {
    Loaded t;
    bool rowsBarFocused = false;
    t.WhileShown([&] {
      t.Name("OLD.TXT", "NEW.TXT", "OUT");
      // Overrides the 4 that Name has just set, so the file disagrees with the request only when
      // OK reads it. The refusal then puts the 4 rows it found into the box, and the focus goes to
      // the scroll bar, not the text box.
      t.dialog.sizes().rows().setValue(3);
      t.dialog.okButton()->click();
      rowsBarFocused = t.Find<QScrollBar>("hsbRows")->hasFocus();
    });
    QCOMPARE(t.messages.Texts(),
             std::vector<std::string>{
                 "Data are inconsistent with the indicated number of rows.\r Found 4 rows.\r"});
    QCOMPARE(t.Text("txtRows"), QString("4"));
    QVERIFY(rowsBarFocused);
  }

  void aWindowRunAndTheSameBatchRunWriteIdenticalFiles() {
    Loaded t;
    t.WhileShown([&] {
      t.Name("OLD.TXT", "NEW.TXT", "OUT");
      t.Find<QCheckBox>("Check2")->setChecked(true);
      // Position -6 is the 1E-06 given to the batch run. Neither side sets the iteration limit, so
      // the two defaults must agree as well.
      t.dialog.tolerance().bar()->setValue(-6);
      t.dialog.okButton()->click();
    });
    // A folder of its own lets both runs use the name OUT without one overwriting the files of the
    // other.
    std::filesystem::create_directory(t.folder.File("batch"));
    std::ostringstream out, err;
    const int status = corvane::cli::RunBatch(
        {"ras", "--old", t.folder.File("OLD.TXT"), "--controls", t.folder.File("NEW.TXT"), "--rows",
         "4", "--columns", "4", "--tolerance", "1E-06", "--text", "--wk1", "--output",
         t.folder.File("batch/OUT")},
        out, err);
    QCOMPARE(status, 0);
    QCOMPARE(err.str(), std::string());
    CheckSameBatchFiles(t.folder, {"OUT.txt", "OUT.wk1"});
  }
};

// Supplies main with a QApplication and runs the private slots in turn. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(RasDialogTest)
#include "ras_dialog_test.moc"
