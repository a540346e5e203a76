/*
 * Drives the IO projection dialog through its widgets on a small two-sector table and checks what
 * a user ends up with: defaults, refusals, written files, messages, focus and help topics. The
 * tests set fields of the program state first, because the dialog picks its mode from them when it
 * is shown. They then act inside WhileShown, which runs the steps while the dialog is up, and
 * check files and remaining state afterwards. One dialog covers three modes: projection,
 * multipliers only, and describing a Use matrix for a caller.
 */
#include "gui/dialogs/io_projection_dialog.h"

#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>

#include "core/models/use_matrix_description.h"
#include "core/values/label_text.h"
#include "core/values/task_code.h"
#include "gui/shell/frame_window.h"
#include "tests/gui/dialogs/model_dialog_fixture.h"
#include "tests/support/two_sector_table.h"
#include "tests/support/written_matrix.h"

namespace {

using corvane::IOProjectionDialog;
using corvane::LabeledMatrix;
using corvane::MessageIcon;
using corvane::testing::ReadFileBytes;
using corvane::testing::RecordingMessages;
using corvane::testing::TempFolder;
using corvane::testing::TwoSectorTable;

// Title of the message that ends a projection run; a multipliers-only run must not show it.
constexpr const char* kSolution = "IO Projection Model - Solution";

// The dialog with its table already loaded. Output is named PROJ.OUT, and the written files take
// that stem: PROJ.txt, PROJ.prn, PROJ.csv, PROJ.xlsx.
struct Loaded : corvane::testing::ModelDialogFixture<IOProjectionDialog> {
  // With a watcher, messages go to that object, which has to outlive the fixture; without one, the
  // tests read them from t.messages.
  explicit Loaded(corvane::Messages* watcher = nullptr)
      : ModelDialogFixture(corvane::task::kIoActivities, "PROJ.OUT",
                           TwoSectorTable(200, 5, "Wages and salaries"), watcher) {}
};

}  // namespace

// Qt Test runs every private slot as a test. Each builds its own Loaded, so no selection, file or
// message carries over between them.
class IOProjectionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void theLoadedDialogHasItsControls() {
    Loaded t;
    IOProjectionDialog& dialog = t.dialog;
    QCOMPARE(dialog.windowTitle(), QString("IO Activity Projection Model"));
    t.CheckTheSharedControls();
    QCOMPARE(t.Find<QLabel>("Label5")->text(), QString("Projection results:"));
    auto* all = t.Find<QRadioButton>("Option1");
    QCOMPARE(all->text(), QString("&All"));
    QCOMPARE(all->toolTip(), QString("Select All to project outputs and primary factor inputs."));
    QCOMPARE(dialog.lists().count(), 4);
  }

  void theProjectionModeRefillsWithTheLastItemsAsDefaults() {
    for (const bool multipliersOnly : {false, true}) {
      Loaded t;
      t.state.multipliersOnly = multipliersOnly;
      // A failed QCOMPARE returns only from this lambda, so the code after WhileShown still runs.
      t.WhileShown([&] {
        IOProjectionDialog& dialog = t.dialog;
        corvane::SelectionLists& lists = dialog.lists();
        QCOMPARE(dialog.windowTitle(), QString("IO Activity Projection Model"));
        const QStringList captions = {"Select Sectors", "Final Demands", "Value Added",
                                      "Exogenous"};
        // Help contexts in list order, parallel to the captions above.
        const int contexts[] = {105, 107, 106, 119};
        for (int i = 0; i < 4; ++i) {
          QCOMPARE(lists.frame(i)->title(), captions[i]);
          QCOMPARE(lists.list(i)->property(IOProjectionDialog::kHelpContextProperty).toInt(),
                   contexts[i]);
          // Labels joins a list's three label texts with bars: first item, count, last item. In
          // this mode the defaults leave them blank, although the blocks checked below are already
          // set.
          QCOMPARE(t.Labels(i), QString("||"));
        }
        QCOMPARE(dialog.property(IOProjectionDialog::kHelpContextProperty).toInt(), 21);
        QCOMPARE(lists.list(0)->count(), 4);
        // List items are cut to 16 characters, so "Wages and salaries" loses its last two.
        QCOMPARE(lists.list(2)->item(2)->text(), QString("Wages and salari"));
        // Block gives the first and last marked positions, counted from 1. Sectors default to the
        // first item and the other lists to their last: column 4 of 4, or row 3 of 3 for value
        // added.
        QCOMPARE(t.Block(0), std::make_pair(1, 1));
        QCOMPARE(t.Block(1), std::make_pair(4, 4));
        QCOMPARE(t.Block(2), std::make_pair(3, 3));
        QCOMPARE(t.Block(3), std::make_pair(4, 4));
        QVERIFY(lists.list(3)->item(3)->isSelected());
        // Multipliers need no exogenous demand, so that list is disabled and the projection choice
        // hidden.
        QCOMPARE(lists.frame(3)->isEnabled(), !multipliersOnly);
        QCOMPARE(t.Find<QRadioButton>("Option1")->isVisible(), !multipliersOnly);
        QCOMPARE(t.Find<QLabel>("Label5")->isVisible(), !multipliersOnly);
        QCOMPARE(t.state.errorTitle, std::string("Projections Error"));
        // Showing the dialog uses up the refill request; a later show keeps the marks unless the
        // flag is set again.
        QVERIFY(!t.state.refillLists);
      });
    }
  }

  void aSecondShowWithoutARefillKeepsTheMarks() {
    Loaded t;
    t.WhileShown([&] { t.Mark(0, {0, 1}); });
    // Names are cut or padded to 13 characters in the labels, against 16 in the lists.
    QCOMPARE(t.Labels(0), QString("Farms        | 2 of 4|Mills        "));
    t.WhileShown([&] {
      QCOMPARE(t.Block(0), std::make_pair(1, 2));
      QCOMPARE(t.Labels(0), QString("Farms        | 2 of 4|Mills        "));
    });
    // Asking for a refill discards the marks: the sector block goes from 1..2 back to the default
    // 1..1.
    t.state.refillLists = true;
    t.WhileShown([&] { QCOMPARE(t.Block(0), std::make_pair(1, 1)); });
  }

  void refusedSelectionsAreShownAndFocusTheirList() {
    struct Case {
      // List items counted from 0, as Mark takes them: {0, 3} marks the block 1..4.
      std::initializer_list<int> sectors;
      const char* message;
      int focus;  // -1: the focus stays on OK
    };
    const Case cases[] = {
        {{1}, "A one sector model is not accepted.", -1},
        // Sectors 1..4 run into the final demands (the last column).
        {{0, 3}, "Overlapping, inconsistent selection of sectors and final demands.", 0},
    };
    for (const Case& c : cases) {
      Loaded t;
      t.WhileShown([&] {
        t.Mark(0, c.sectors);
        // Starting from OK makes the result clear: the focus either stays here or was moved by the
        // refusal.
        t.dialog.okButton()->setFocus();
        t.dialog.okButton()->click();
        QCOMPARE(t.messages.shown.size(), size_t{1});
        QCOMPARE(t.messages.shown[0].text, std::string(c.message));
        QCOMPARE(t.messages.shown[0].title, std::string("Projections Error"));
        QCOMPARE(t.messages.shown[0].icon, MessageIcon::Warning);
        // The cast gives both branches of the conditional one pointer type.
        QWidget* focused = c.focus < 0 ? static_cast<QWidget*>(t.dialog.okButton())
                                       : t.dialog.lists().list(c.focus);
        QVERIFY(focused->hasFocus());
        QVERIFY(t.dialog.isVisible());
      });
      // A refusal comes before any output, so no report file may exist.
      QVERIFY(!std::filesystem::exists(t.folder.File("PROJ.txt")));
    }
  }

  void aRunWritesTheReportsAndTheDialogStaysOpen() {
    Loaded t;
    t.state.outputOptions.print = true;
    t.WhileShown([&] {
      t.Mark(0, {0, 1});
      t.Find<QRadioButton>("Option1")->click();
      t.dialog.okButton()->click();
      QVERIFY(t.dialog.isVisible());
      QCOMPARE(t.dialog.windowTitle(), QString("IO Activity Projection Model"));
    });
    const std::string text = ReadFileBytes(t.folder.File("PROJ.txt"));
    // These are substring searches, so a figure printed with more digits still matches. The second
    // argument of QVERIFY2 names the figure that is absent.
    for (const char* figure : {"208.33333333333", "437.5", "645.83333333333", "WAGES AND SALARI"}) {
      QVERIFY2(text.find(figure) != std::string::npos, figure);
    }
    QVERIFY(std::filesystem::exists(t.folder.File("PROJ.prn")));
    QCOMPARE(t.messages.shown.size(), size_t{1});
    QCOMPARE(t.messages.shown[0].title, std::string(kSolution));
    QCOMPARE(t.messages.shown[0].icon, MessageIcon::Information);
    // count() gives the highest window index, not the number of windows, so -1 means none.
    QCOMPARE(t.results.count(), -1);  // no screen output was asked for
  }

  void theClosingMessageComesWithTheCaptionAndPointerRestored() {
    // What the user sees behind each message.
    struct Watcher final : corvane::Messages {
      corvane::MessageAnswer Show(const corvane::Message& message) override {
        // Records the message title, the dialog caption at that moment, and ", busy" while an
        // override cursor is set. The single entry expected below has no such suffix, so caption
        // and pointer must be restored before the message appears.
        seen.push_back(message.title + " over " + dialog->windowTitle().toStdString() +
                       (QApplication::overrideCursor() ? ", busy" : ""));
        return corvane::MessageAnswer::Ok;
      }
      const QWidget* dialog = nullptr;
      std::vector<std::string> seen;
    } watcher;
    Loaded t(&watcher);
    // Has to be set before the run, since Show reads the caption through this pointer.
    watcher.dialog = &t.dialog;
    t.WhileShown([&] {
      t.Mark(0, {0, 1});
      t.dialog.okButton()->click();
    });
    QCOMPARE(watcher.seen, std::vector<std::string>{std::string(kSolution) +
                                                    " over IO Activity Projection Model"});
  }

  void withTheScreenOptionAResultsWindowShowsTheReport() {
    Loaded t;
    t.state.outputOptions.screen = true;
    t.WhileShown([&] {
      t.Mark(0, {0, 1});
      t.dialog.okButton()->click();
      t.dialog.okButton()->click();  // a second run opens a second window
    });
    // Highest index again: 1 stands for two windows, 0 and 1. Both runs wrote the same file, so
    // their captions are equal.
    QCOMPARE(t.results.count(), 1);
    const QString caption =
        QString::fromStdString("IO Projections in " + t.folder.File("PROJ.txt"));
    QCOMPARE(t.results.window(0)->windowTitle(), caption);
    QCOMPARE(t.results.window(1)->windowTitle(), caption);
  }

  void aMultipliersOnlyRunSavesTheInverseAndCloses() {
    Loaded t;
    t.state.multipliersOnly = true;
    // This format must not round the saved inverse: cell 1,2 is still expected as
    // .416666666666667.
    t.state.numberFormat.Set("F6", 9);
    bool open = true;
    t.WhileShown([&] {
      t.Mark(0, {0, 1});
      t.dialog.okButton()->click();
      open = t.dialog.isVisible();
    });
    QVERIFY(!open);
    // The flag is set here although OK was clicked, unlike in the Use matrix mode, where OK leaves
    // it false.
    QVERIFY(t.state.dialogCancelled);
    QVERIFY(std::filesystem::exists(t.folder.File("PROJ.txt")));
    for (const corvane::Message& shown : t.messages.shown) QVERIFY(shown.title != kSolution);
    // The example's Leontief inverse is [[1.25, 0.41666...], [0.625, 1.875]].
    const std::string inverse = ReadFileBytes(t.folder.File("PROJ.txt"));
    // Cells are written as row, column, value with CR LF and no zero before the decimal point; row
    // 0 holds the column labels.
    for (const char* cell : {"1,1,1.25\r\n", "2,1,.625\r\n", "1,2,.416666666666667\r\n",
                             "2,2,1.875\r\n", " 0 , 2 ,Mills"}) {
      QVERIFY2(inverse.find(cell) != std::string::npos, inverse.c_str());
    }
  }

  // The main window's CSV and XLSX choices hold for the inverse too.
  void aMultipliersOnlyRunSavesTheInverseAsCsvAndXlsx() {
    Loaded t;
    t.state.multipliersOnly = true;
    // With these choices the CSV and XLSX files are written and the text file is not.
    t.state.outputOptions.Choose(false, false, true, true);
    t.WhileShown([&] {
      t.Mark(0, {0, 1});
      t.dialog.okButton()->click();
    });
    QVERIFY(!std::filesystem::exists(t.folder.File("PROJ.txt")));
    for (const char* name : {"PROJ.csv", "PROJ.xlsx"}) {
      const corvane::LabeledMatrix inverse =
          corvane::testing::ReadWrittenMatrix(t.folder.File(name), 2, 2);
      QCOMPARE(inverse.at(1, 1), 1.25);
      QCOMPARE(inverse.at(2, 1), 0.625);
      QCOMPARE(inverse.at(2, 2), 1.875);
      // 5/12 has no finite binary form, unlike the other three cells. This bound is tighter than
      // QCOMPARE, which compares doubles to about one part in 10^12.
      QVERIFY2(std::abs(inverse.at(1, 2) - 5.0 / 12) < 1e-15, name);
      QVERIFY2(corvane::TrimBlanks(inverse.columnLabel(2)) == "Mills", name);
    }
  }

  void cancelHidesTheDialogAndKeepsTheSelection() {
    for (const bool byMenu : {false, true}) {
      Loaded t;
      QVERIFY(t.MarkAndCancel(byMenu));
      QVERIFY(t.state.dialogCancelled);
      QCOMPARE(t.Block(0), std::make_pair(1, 2));
      QVERIFY(t.messages.shown.empty());
    }
  }

  void tabEntersTheProjectionChoiceOnTheChosenOption() {
    Loaded t;
    QStringList reached;
    QString backFromOk, afterArrow;
    t.WhileShown([&] {
      t.dialog.okButton()->setFocus();
      // Tab should stop only at the checked button of the radio group, so Option2 may turn up
      // among the names but Option1 may not.
      for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
      }
      t.dialog.okButton()->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
      backFromOk = QApplication::focusWidget()->objectName();
      // Inside the group the arrow keys move the choice, so Left from Option2 lands on Option1.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
      afterArrow = QApplication::focusWidget()->objectName();
    });
    QCOMPARE(backFromOk, QString("Option2"));
    QVERIFY2(reached.contains("Option2"), qPrintable(reached.join(",")));
    QVERIFY2(!reached.contains("Option1"), qPrintable(reached.join(",")));
    QCOMPARE(afterArrow, QString("Option1"));
  }

  void helpAsksForTheTopicOfTheFocusedList() {
    Loaded t;
    // The topic depends on the focused widget: F1 on the second list and F1 on OK must each emit
    // one signal, with different topics.
    QSignalSpy topics(&t.dialog, &IOProjectionDialog::helpRequested);
    t.WhileShown([&] {
      t.dialog.lists().list(1)->setFocus();
      QTest::keyClick(t.dialog.lists().list(1), Qt::Key_F1);
      t.dialog.okButton()->setFocus();
      QTest::keyClick(t.dialog.okButton(), Qt::Key_F1);
    });
    QCOMPARE(topics.size(), 2);
    QCOMPARE(topics[0][0].toString(), QString("table-layout"));
    QCOMPARE(topics[1][0].toString(), QString("io-activity-model"));
  }

  void theUseMatrixModeDescribesTheTableForItsCaller() {
    Loaded t;
    // Changed after construction but before the show, which is when the dialog adapts its captions
    // and lists.
    t.state.taskCode = corvane::task::kUseMatrixDescription;
    // The caller's title must survive the show, whereas projection mode puts its own "Projections
    // Error" here.
    t.state.errorTitle = "Production Technology Error";
    bool open = true;
    t.WhileShown([&] {
      IOProjectionDialog& dialog = t.dialog;
      corvane::SelectionLists& lists = dialog.lists();
      QCOMPARE(dialog.windowTitle(), QString("Describe the commodity \u00d7 industry Use matrix"));
      const QStringList captions = {"Select Industries", "Commodities", "Value Added",
                                    "Final Demands"};
      // Contexts follow the meaning, not the position: final demands keep 107 though they move
      // from the second list to the fourth.
      const int contexts[] = {105, 104, 106, 107};
      for (int i = 0; i < 4; ++i) {
        QCOMPARE(lists.frame(i)->title(), captions[i]);
        QCOMPARE(lists.list(i)->property(IOProjectionDialog::kHelpContextProperty).toInt(),
                 contexts[i]);
      }
      QCOMPARE(dialog.property(IOProjectionDialog::kHelpContextProperty).toInt(), 22);
      // The second list now holds table rows, where projection mode lists columns.
      QCOMPARE(lists.list(1)->item(2)->text(), QString("Wages and salari"));
      // The defaults show in the labels at once.
      QCOMPARE(t.Labels(2), QString("Wages and sal| 1 of 3|Wages and sal"));
      QCOMPARE(t.Labels(3), QString("Plan         | 1 of 4|Plan         "));
      QCOMPARE(t.Labels(0), QString("||"));
      QVERIFY(!t.Find<QRadioButton>("Option1")->isVisible());
      QVERIFY(lists.frame(3)->isEnabled());
      QCOMPARE(t.state.errorTitle, std::string("Production Technology Error"));

      t.Mark(0, {0, 1});
      t.Mark(1, {0, 2});  // commodities run into the primary inputs
      dialog.okButton()->click();
      // Commodity rows 1..3 collide with the default primary input row 3; marking 1..2 below
      // clears the conflict.
      QCOMPARE(t.messages.Texts(),
               std::vector<std::string>{
                   "Overlapping, inconsistent selection of commodities and primary input rows."});
      QCOMPARE(t.messages.shown[0].title, std::string("Production Technology Error"));
      QVERIFY(lists.list(1)->hasFocus());
      QVERIFY(dialog.isVisible());

      t.Mark(1, {0, 1});
      dialog.okButton()->click();
      open = dialog.isVisible();
    });
    QVERIFY(!open);
    QVERIFY(!t.state.dialogCancelled);
    // Still only the earlier refusal: accepting the description adds no message.
    QCOMPARE(t.messages.shown.size(), size_t{1});
    // The caller reads the description from these blocks after the dialog has closed.
    QCOMPARE(t.Block(corvane::kIndustryList), std::make_pair(1, 2));
    QCOMPARE(t.Block(corvane::kCommodityList), std::make_pair(1, 2));
    QCOMPARE(t.Block(corvane::kPrimaryInputList), std::make_pair(3, 3));
    QCOMPARE(t.Block(corvane::kUseFinalDemandList), std::make_pair(4, 4));
  }
};

// Supplies main() with the application object. The .moc include is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(IOProjectionDialogTest)
#include "io_projection_dialog_test.moc"
