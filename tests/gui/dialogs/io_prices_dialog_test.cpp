/*
 * Drives the price dialog through two kinds of run: a price run, which writes a report and leaves
 * the dialog open, and a multipliers run, which saves a matrix and hides it. The flags
 * multipliersOnly and leakagesOn in the shared state decide which controls can be used, so a test
 * sets them before the first show, when the lists are filled. That show clears the refill flag,
 * and a later show of the same Loaded keeps the choices. Questions asked during a run get the
 * answer that the test gave the recorded messages beforehand.
 */
#include "gui/dialogs/io_prices_dialog.h"

#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <initializer_list>

#include "core/models/io_prices.h"
#include "core/values/task_code.h"
#include "gui/shell/frame_window.h"
#include "tests/gui/dialogs/model_dialog_fixture.h"
#include "tests/support/price_table.h"

namespace {

using corvane::IOPricesDialog;
using corvane::LabeledMatrix;
using corvane::MessageAnswer;
using corvane::MessageIcon;
using corvane::testing::ReadFileBytes;
using corvane::testing::RecordingMessages;
using corvane::testing::TempFolder;

// Title of the message that ends a price run. A multipliers run must not show it, so one test
// requires it and another rules it out.
constexpr const char* kSolution = "IO Price Model - Solution";
constexpr const char* kQuestionTitle = "Price Model with Leakages - File Confirm";

// The name given here ends in .OUT, but the runs write PRICES.txt and PRICES.prn: each format puts
// its own extension in place, and the tests look for those names.
struct Loaded : corvane::testing::ModelDialogFixture<IOPricesDialog> {
  Loaded()
      : ModelDialogFixture(corvane::task::kIoPrices, "PRICES.OUT", corvane::testing::PriceTable()) {
  }

  // The blocks of a run on the price table: two sectors, households and
  // imports, wages and profits.
  void MarkTheTable() {
    // Gives sectors 1 to 2, final demand columns 3 to 4 and value added rows 3 to 4. Column 5 and
    // row 5 stay free for the input prices and the deflators, which have to lie beyond these
    // blocks.
    Mark(0, {0, 1});
    Mark(1, {2, 3});
    Mark(2, {2, 3});
  }
};

}  // namespace

class IOPricesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Nothing is shown here, so these texts and modes have to be in place once the dialog is loaded,
  // before its lists are filled.
  void theLoadedDialogHasItsControls() {
    Loaded t;
    IOPricesDialog& dialog = t.dialog;
    QCOMPARE(dialog.objectName(), QString("IOPrices"));
    QCOMPARE(dialog.windowTitle(), QString("Input-Output Price Model"));
    t.CheckTheSharedControls();
    const char* frames[] = {"Frame1_0", "Frame1_1", "Frame1_2", "Frame1_3", "Frame2"};
    const QStringList captions = {"Select Sectors", "Final Demands", "Value Added", "Input prices",
                                  "F.D. deflators"};
    for (int i = 0; i < 5; ++i) QCOMPARE(t.Find<QGroupBox>(frames[i])->title(), captions[i]);
    QCOMPARE(t.Find<QLabel>("Label5")->text(), QString("Project:"));
    QCOMPARE(t.Find<QRadioButton>("Option1")->text(), QString("&All prices"));
    // A run takes one price column and one deflator row, so these lists allow a single item where
    // the others take a block.
    QCOMPARE(dialog.priceList()->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(dialog.deflatorList()->selectionMode(), QAbstractItemView::SingleSelection);
  }

  void aRefillChoosesTheLastItemsAndShowsThemInTheLabels() {
    struct Case {
      bool multipliersOnly;
      bool leakages;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, true}}) {
      Loaded t;
      // Set before the show, because filling the lists depends on both flags.
      t.state.multipliersOnly = c.multipliersOnly;
      t.state.leakagesOn = c.leakages;
      t.WhileShown([&] {
        IOPricesDialog& dialog = t.dialog;
        QCOMPARE(dialog.windowTitle(), QString("Input-Output Price Model"));
        QCOMPARE(dialog.lists().list(0)->count(), 5);
        QCOMPARE(dialog.lists().list(2)->item(4)->text(), QString("Import prices   "));
        QCOMPARE(dialog.priceList()->count(), 5);
        // The 5 rows and "(none)" as the sixth item.
        QCOMPARE(dialog.deflatorList()->count(), 6);
        QCOMPARE(dialog.deflatorList()->item(5)->text(), QString("(none)"));
        // Sectors start at 1 to 1, the other blocks on the last column and the last row, both 5.
        // The refusal cases further down build on these defaults.
        QCOMPARE(t.Block(0), std::make_pair(1, 1));
        QCOMPARE(t.Block(1), std::make_pair(5, 5));
        QCOMPARE(t.Block(2), std::make_pair(5, 5));
        // The parts are the first label, the count and the last label. For the sectors they stay
        // empty although the block is (1, 1).
        QCOMPARE(t.Labels(0), QString("||"));
        QCOMPARE(t.Labels(1), QString("Prices       | 1 of 5|Prices       "));
        QCOMPARE(t.Labels(2), QString("Import prices| 1 of 5|Import prices"));
        QCOMPARE(dialog.priceColumn(), 5);
        QVERIFY(dialog.priceList()->item(4)->isSelected());
        // With leakages the last row, 5, is the default deflator row; without them none is chosen,
        // which reads as 0.
        QCOMPARE(dialog.deflatorRow(), c.leakages ? 5 : 0);
        QCOMPARE(t.Find<QGroupBox>("Frame1_3")->isEnabled(), !c.multipliersOnly);
        QCOMPARE(t.Find<QGroupBox>("Frame2")->isEnabled(), !c.multipliersOnly);
        // Leakages decide whether this frame is seen, and multipliersOnly whether it can be used.
        // In the third case it is therefore visible but disabled.
        QCOMPARE(t.Find<QGroupBox>("Frame2")->isVisible(), c.leakages);
        for (const char* name : {"Label5", "Option1", "Option2"}) {
          QCOMPARE(t.Find<QWidget>(name)->isVisible(), !c.multipliersOnly);
        }
        QCOMPARE(t.state.errorTitle, std::string("Price Model Error"));
        QVERIFY(!t.state.refillLists);
      });
    }
  }

  void clicksChooseThePriceColumnAndTheDeflatorRow() {
    Loaded t;
    t.state.leakagesOn = true;
    t.WhileShown([&] {
      // The item index plus 1 is the column, so item 2 becomes column 3.
      t.Mark(t.dialog.priceList(), {2});
      QCOMPARE(t.dialog.priceColumn(), 3);
      // Item 5 is "(none)" and gives 0, not 6. Item 3, clicked next, gives row 4, so a row can be
      // chosen again after "(none)".
      t.Mark(t.dialog.deflatorList(), {5});
      QCOMPARE(t.dialog.deflatorRow(), 0);
      t.Mark(t.dialog.deflatorList(), {3});
      QCOMPARE(t.dialog.deflatorRow(), 4);
    });
    t.WhileShown([&] {
      // A second show without a new read keeps the choices.
      QCOMPARE(t.dialog.priceColumn(), 3);
      QCOMPARE(t.dialog.deflatorRow(), 4);
    });
  }

  // Each case marks what the one before it lacked and so gets as far as the next check. The focus
  // has to land on the list to correct, or stay on OK.
  void refusedRequestsAreShownAndFocusTheirList() {
    struct Case {
      std::function<void(Loaded&)> steps;
      const char* message;
      const char* focus;  // "" for the OK button
    };
    const Case cases[] = {
        {[](Loaded& t) { t.Mark(0, {1}); }, "A one sector model is not accepted.", ""},
        // The default input-price column is the last column, which is the default final demand.
        {[](Loaded& t) {
           t.Mark(0, {0, 1});
         },
         "The column that holds input prices must be to the right of the FD columns.", "List2"},
        // The default deflator row is the last row, which is the default value added row.
        {[](Loaded& t) {
           t.Mark(0, {0, 1});
           t.Mark(1, {2, 3});
         },
         "The row that holds final demand deflators must be below the value added rows.", "List3"},
    };
    for (const Case& c : cases) {
      Loaded t;
      // A deflator row is chosen by default only when leakages are on, so the case that is refused
      // for that row turns them on.
      t.state.leakagesOn = std::string(c.focus) == "List3";
      t.WhileShown([&] {
        c.steps(t);
        // click() leaves the focus where it is, so it starts from a known control; the first case
        // expects it to stay there.
        t.dialog.okButton()->setFocus();
        t.dialog.okButton()->click();
        QCOMPARE(t.messages.Texts(), std::vector<std::string>{c.message});
        QCOMPARE(t.messages.shown[0].title, std::string("Price Model Error"));
        QCOMPARE(t.messages.shown[0].icon, MessageIcon::Warning);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString(*c.focus ? c.focus : "butOK"));
        QVERIFY(t.dialog.isVisible());
      });
      QVERIFY(!std::filesystem::exists(t.folder.File("PRICES.txt")));
    }
  }

  // Yes runs and stays open, No returns to the deflator list without a run, and Cancel hides the
  // dialog without a run. Not even Cancel marks the dialog as cancelled in the state.
  void theDeflatorQuestionRunsReturnsOrCloses() {
    for (const MessageAnswer answer :
         {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel}) {
      Loaded t;
      t.state.leakagesOn = true;
      t.table.at(2, 4) = -10;  // Mills' imports
      t.messages.Answer(answer);
      bool open = false;
      QString focus;
      t.WhileShown([&] {
        t.MarkTheTable();
        // Without this mark the default deflator row would be 5 and there would be nothing to ask
        // about.
        t.Mark(t.dialog.deflatorList(), {5});  // "(none)"
        t.dialog.okButton()->click();
        open = t.dialog.isVisible();
        // Once the dialog is hidden there may be no focused widget, so a null pointer is allowed
        // for. The name is compared only after No.
        focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
      });
      QCOMPARE(t.messages.shown[0].title, std::string(kQuestionTitle));
      QCOMPARE(t.messages.shown[0].icon, MessageIcon::Question);
      QCOMPARE(t.messages.shown[0].buttons, corvane::MessageButtons::YesNoCancel);
      QVERIFY(t.messages.shown[0].text.starts_with("No final demand deflator row was selected.\r"));
      QCOMPARE(std::filesystem::exists(t.folder.File("PRICES.txt")), answer == MessageAnswer::Yes);
      QCOMPARE(open, answer != MessageAnswer::Cancel);
      if (answer == MessageAnswer::No) QCOMPARE(focus, QString("List3"));
      QVERIFY(!t.state.dialogCancelled);
    }
  }

  // Leakages are off, so no deflator question comes up and the solution is the one message
  // expected.
  void aPriceRunWritesTheReportsAndTheDialogStaysOpen() {
    Loaded t;
    t.state.outputOptions.print = true;
    // Column 5 is the default price column, so these entries are used without a mark in the price
    // list.
    t.table.at(1, 5) = 1.2;  // commodity prices
    t.table.at(2, 5) = 1;
    t.WhileShown([&] {
      t.MarkTheTable();
      t.Find<QRadioButton>("Option1")->click();
      t.dialog.okButton()->click();
      QVERIFY(t.dialog.isVisible());
      QCOMPARE(t.dialog.windowTitle(), QString("Input-Output Price Model"));
    });
    const std::string text = ReadFileBytes(t.folder.File("PRICES.txt"));
    QVERIFY2(text.starts_with("Input-output price model without final demand leakages\r\n"
                              "GROSS OUTPUT PRICES:\r\n"),
             text.c_str());
    QVERIFY2(text.find("VALUE ADDED DEFLATORS:\r\n") != std::string::npos, text.c_str());
    // The line end is part of the search, so the average has to be printed as 1.14 with no further
    // digits.
    QVERIFY2(text.find(" 3 AVERAGE                         1.14\r\n") != std::string::npos,
             text.c_str());
    QVERIFY(ReadFileBytes(t.folder.File("PRICES.prn")).find("NOTE: ") != std::string::npos);
    QCOMPARE(t.messages.shown.size(), size_t{1});
    QCOMPARE(t.messages.shown[0].title, std::string(kSolution));
    // count() is the index of the last results window: -1 means none, and the 0 in the next test
    // means one.
    QCOMPARE(t.results.count(), -1);  // no screen output was asked for
  }

  void withTheScreenOptionAResultsWindowShowsTheReport() {
    Loaded t;
    t.state.outputOptions.screen = true;
    t.WhileShown([&] {
      t.MarkTheTable();
      t.dialog.okButton()->click();
    });
    QCOMPARE(t.results.count(), 0);
    QCOMPARE(t.results.window(0)->windowTitle(),
             QString::fromStdString("IO Price Model solution in " + t.folder.File("PRICES.txt")));
  }

  void aMultipliersRunSavesTheMatrixAndHides() {
    Loaded t;
    t.state.multipliersOnly = true;
    // The saved matrix must not follow this format: cell 2,1 is expected below with 15 digits.
    t.state.numberFormat.Set("F6", 9);
    bool open = true;
    t.WhileShown([&] {
      t.MarkTheTable();
      t.dialog.okButton()->click();
      open = t.dialog.isVisible();
    });
    // Unlike a price run, this run hides the dialog, yet the state must not call it cancelled.
    QVERIFY(!open);
    QVERIFY(!t.state.dialogCancelled);
    const std::string saved = ReadFileBytes(t.folder.File("PRICES.txt"));
    // (I - A')^-1 = [[1.25, .625], [.41666..., 1.875]]
    for (const char* cell : {"1,1,1.25\r\n", "1,2,.625\r\n", "2,1,.416666666666667\r\n"}) {
      // These values belong to A = [[.1, .2], [.3, .4]]: I - A' is [[.9, -.3], [-.2, .6]] with
      // determinant .48, so cell 1,2 is .3 / .48 = .625. Without the transpose, cells 1,2 and 2,1
      // would trade places and the search would fail.
      QVERIFY2(saved.find(cell) != std::string::npos, saved.c_str());
    }
    for (const corvane::Message& shown : t.messages.shown) QVERIFY(shown.title != kSolution);
  }

  // Cancels with and without the menu, on a fresh dialog each time. The marks stay as sectors 1 to
  // 2, no message appears and no wait cursor is left behind.
  void cancelHidesTheDialogAndKeepsTheSelection() {
    for (const bool byMenu : {false, true}) {
      Loaded t;
      QVERIFY(t.MarkAndCancel(byMenu));
      QVERIFY(!t.state.dialogCancelled);
      QVERIFY(QApplication::overrideCursor() == nullptr);
      QCOMPARE(t.Block(0), std::make_pair(1, 2));
      QVERIFY(t.messages.shown.empty());
    }
  }

  void helpAsksForTheTopicOfTheFocusedControl() {
    Loaded t;
    // Created before the show so that it catches both requests. Each entry is one signal, and its
    // first argument is the topic.
    QSignalSpy topics(&t.dialog, &IOPricesDialog::helpRequested);
    t.WhileShown([&] {
      // The price list has a topic of its own, while OK leads to the topic of the price model.
      t.dialog.priceList()->setFocus();
      QTest::keyClick(t.dialog.priceList(), Qt::Key_F1);
      t.dialog.okButton()->setFocus();
      QTest::keyClick(t.dialog.okButton(), Qt::Key_F1);
    });
    QCOMPARE(topics.size(), 2);
    QCOMPARE(topics[0][0].toString(), QString("table-layout"));
    QCOMPARE(topics[1][0].toString(), QString("io-price-model"));
  }
};

QTEST_MAIN(IOPricesDialogTest)
#include "io_prices_dialog_test.moc"
