/*
 * Drives the dialog that balances an input-output table, from its controls and default marks to
 * refused selections and finished runs. Each test builds a fresh set of state, recorded messages,
 * window and dialog, then acts on the controls while the dialog is open. List items count from
 * zero, while the dialog's selection, its messages and the batch command count from one. The last
 * test runs the batch command on the same table and compares its output files with those from the
 * window.
 */
#include "gui/dialogs/balance_io_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <sstream>

#include "app/cli/batch_run.h"
#include "gui/shell/frame_window.h"
#include "gui/widgets/numbered_items.h"
#include "tests/gui/dialogs/dialog_buttons.h"
#include "tests/gui/dialogs/model_dialog_fixture.h"
#include "tests/gui/dialogs/while_shown.h"
#include "tests/support/balance_tables.h"

namespace {

using corvane::BalanceIODialog;
using corvane::LabeledMatrix;
using corvane::MessageIcon;
using corvane::testing::MarkItems;
using corvane::testing::ReadFileBytes;

// The dialog as a reading dialog shows it: on the use table (and the make
// table for make and use), text and WK1 output under BAL.OUT.
struct Loaded {
  explicit Loaded(LabeledMatrix table = corvane::testing::BalanceUseTable())
      : dialog(state, messages, &frame), use(std::move(table)) {
    // The output name ends in .OUT, but a run replaces that ending and writes BAL.txt and BAL.wk1.
    state.outputOptions = {false, true, true, false, folder.File("BAL.OUT")};
    state.numberFormat.Set("F2", 12);
    frame.resize(1100, 700);
    frame.show();
  }

  // The steps run while Balance has the dialog open, so what they check is the dialog as a user
  // sees it. Without a make table, Balance gets a null pointer and works on the use table alone.
  void WhileShown(const std::function<void()>& steps, bool withMake = false) {
    corvane::testing::WhileShown(
        dialog, [this, withMake] { dialog.Balance(use, withMake ? &make : nullptr); }, steps);
  }

  QListWidget* List(int i) { return dialog.lists().list(i); }
  // Joins the three labels beside a list, which show the first marked item, the count and the last
  // marked item.
  QString Labels(int i) {
    corvane::SelectionLists& lists = dialog.lists();
    return lists.label1(i)->text() + "|" + lists.label2(i)->text() + "|" + lists.label3(i)->text();
  }
  // Grain and Cloth made by Farms and Mills, wages paid, sold to households.
  void MarkTheTable() {
    // Item 3 stays unmarked in every list, because the last row and column hold the totals and not
    // data to balance.
    MarkItems(List(0), {0, 1});
    MarkItems(List(1), {2});
    MarkItems(List(2), {2});
    MarkItems(List(3), {0, 1});
  }
  template <typename T>
  T* Find(const char* name) {
    // The search goes by type and object name, and gives null if no child matches both.
    return dialog.findChild<T*>(name);
  }

  // The dialog is built from the state, messages and frame, so they must be declared before it.
  // Members are destroyed in reverse order, so the dialog also goes before them.
  corvane::testing::TempFolder folder;
  corvane::ProgramState state;
  corvane::testing::RecordingMessages messages;
  corvane::FrameWindow frame;
  BalanceIODialog dialog;
  LabeledMatrix use;
  LabeledMatrix make = corvane::testing::BalanceMakeTable();
};

}  // namespace

// Qt Test runs each private slot as a test of its own.
class BalanceIODialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Balance isn't called here, so these are the properties the dialog has from its construction,
  // before it gets a table.
  void theLoadedDialogHasItsControls() {
    Loaded t;
    BalanceIODialog& dialog = t.dialog;
    QCOMPARE(dialog.objectName(), QString("BalanceIO"));
    QCOMPARE(dialog.windowTitle(), QString("Create a Balanced Input-Output Table"));
    QVERIFY(!dialog.windowIcon().isNull());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    CheckDialogButtons(dialog, "&OK");
    QCOMPARE(t.Find<QLabel>("Label4")->text(),
             QString("Make selections to identify use matrix data "));
    // The order of these captions is the order of the list numbers in the other tests: 0 for
    // industries, 1 for final demands, 2 for primary factors and 3 for commodities.
    const QStringList captions = {"Select Industries", "Final Demands", "Primary Factors",
                                  "Commodities"};
    for (int i = 0; i < 4; ++i) QCOMPARE(dialog.lists().frame(i)->title(), captions[i]);
    QCOMPARE(dialog.totalsOnFile()->text(), QString("&Use row and column totals on file"));
    QVERIFY(dialog.totalsOnFile()->isChecked());
    QCOMPARE(t.Find<QLabel>("Label5")->text(), QString("The &Gross Output row is:"));
    // The shortcut letter in a label moves the focus to its buddy, so without one Alt+G would not
    // reach the box.
    QCOMPARE(t.Find<QLabel>("Label5")->buddy(), dialog.grossOutputRow());
    QCOMPARE(t.Find<QLabel>("Label6")->text(), QString("The &Total Demand Column is:"));
    QCOMPARE(t.Find<QLabel>("Label6")->buddy(), dialog.totalDemandColumn());
    QCOMPARE(dialog.preserveDetails()->text(), QString("&Preserve all details"));
    QCOMPARE(dialog.preserveDetails()->toolTip(),
             QString("Check to Will not aggregate Value Added and Final Demands if checked"));
    QVERIFY(!dialog.preserveDetails()->isChecked());
  }

  void aRefillFillsTheListsAndChoosesTheLastRowAndColumn() {
    Loaded t;
    t.WhileShown([&] {
      QCOMPARE(t.List(0)->count(), 4);
      QCOMPARE(t.List(1)->item(3)->text(), QString("Total demand    "));
      QCOMPARE(t.List(2)->item(0)->text(), QString("Grain           "));
      QCOMPARE(t.List(3)->count(), 4);
      QCOMPARE(t.dialog.grossOutputRow()->currentText(), QString("Gross output    "));
      QCOMPARE(t.dialog.totalDemandColumn()->currentText(), QString("Total demand    "));
      QCOMPARE(t.dialog.grossOutputRow()->count(), 4);
      // The selection counts from one, so 4 is the last of the four columns, and in the next check
      // the last of the four rows.
      QCOMPARE(t.dialog.selection().first(1), 4);
      QCOMPARE(t.dialog.selection().first(2), 4);
      QVERIFY(t.dialog.selection().IsMarked(2, 4));
      // The labels stay empty although two lists already have an item marked by default.
      for (int i = 0; i < 4; ++i) QCOMPARE(t.Labels(i), QString("||"));
      // Filling the lists clears the request to refill them.
      QVERIFY(!t.state.refillLists);
      QCOMPARE(t.state.errorTitle, std::string("IO Balancing"));
      QVERIFY(t.dialog.preserveDetails()->isVisible());
    });
  }

  // Each item shows its number beside its label, in a list wide enough for
  // labels of 30 characters; only the defaults the dialog names are marked.
  void theListsNumberTheirItemsAndMarkOnlyTheirDefaults() {
    Loaded t;
    t.WhileShown([&] {
      for (int i = 0; i < 4; ++i) {
        QListWidget* list = t.List(i);
        auto* numbered = qobject_cast<corvane::NumberedItems*>(list->itemDelegate());
        QVERIFY(numbered != nullptr);
        const int last = list->count() - 1;
        // The delegate adds the number when it draws an item, so the item's own text stays the
        // bare label.
        QCOMPARE(numbered->ShownText(list->model()->index(last, 0)),
                 QString::number(last + 1) + "  " + list->item(last)->text());
        const int wanted = list->fontMetrics().horizontalAdvance(QString(30, 'x'));
        QVERIFY2(list->viewport()->width() > wanted, qPrintable(QString::number(i)));
        const bool hasDefault =
            i == corvane::balance::kFinalDemands || i == corvane::balance::kPrimaryFactors;
        // Final demands and primary factors start with one mark each; industries and commodities
        // start with none.
        QCOMPARE(list->selectedItems().size(), hasDefault ? 1 : 0);
      }
    });
  }

  void rowSetsCountTheirMarkedRows() {
    Loaded t;
    t.WhileShown([&] {
      // Commodity rows are taken one by one: marks on the first and third count as two, and the
      // row between stays unmarked.
      MarkItems(t.List(3), {0, 2});
      QCOMPARE(t.Labels(3), QString("Grain        | 2 of 4|Wages        "));
      QVERIFY(!t.List(3)->item(1)->isSelected());
      // Industries count as an unbroken run from the first mark to the last, so the same two marks
      // give three here.
      MarkItems(t.List(0), {0, 2});
      QCOMPARE(t.Labels(0), QString("Farms        | 3 of 4|Households   "));
    });
  }

  void theTotalsBoxesShowOnlyWithTotalsOnFile() {
    Loaded t;
    t.WhileShown([&] {
      QWidget* boxes[] = {t.Find<QLabel>("Label5"), t.dialog.grossOutputRow(),
                          t.Find<QLabel>("Label6"), t.dialog.totalDemandColumn()};
      // The box starts checked, so the first click clears it and the second sets it again.
      for (const bool checked : {false, true}) {
        t.dialog.totalsOnFile()->click();
        QCOMPARE(t.dialog.totalsOnFile()->isChecked(), checked);
        for (QWidget* box : boxes) QCOMPARE(box->isVisible(), checked);
      }
    });
  }

  void everyDetailIsOfferedOnlyUpToAThousandRowsPlusColumns() {
    // With 500 rows, 500 columns make exactly 1,000 and are still accepted, while 501 go one over.
    for (const int columns : {500, 501}) {
      Loaded t{LabeledMatrix(500, columns)};
      // The option is set before the table arrives, so for the larger table the dialog has to
      // clear it as well as hide it.
      t.dialog.preserveDetails()->setChecked(true);
      t.WhileShown([&] {
        QCOMPARE(t.dialog.preserveDetails()->isVisible(), columns == 500);
        QCOMPARE(t.dialog.preserveDetails()->isChecked(), columns == 500);
      });
    }
  }

  void refusedSelectionsAreShownAndFocusTheirControl() {
    // Each case holds the marks to make, the message they must bring and the control that must
    // then have the focus.
    struct Case {
      std::function<void(Loaded&)> marks;
      const char* message;
      std::function<QWidget*(Loaded&)> focus;
    };
    const Case cases[] = {
        {[](Loaded& t) { MarkItems(t.List(0), {1}); }, "A one sector model is not accepted",
         [](Loaded& t) { return t.List(0); }},
        {[](Loaded& t) {
           // The run from item 0 to item 3 takes in the last column, which is marked as a final
           // demand by default, so the two blocks overlap.
           MarkItems(t.List(0), {0, 3});
         },
         "Overlapping, inconsistent selection of industries and final demands",
         [](Loaded& t) { return t.List(1); }},
        {[](Loaded& t) {
           t.MarkTheTable();
           // Row item 2 is the wages row, which MarkTheTable has already marked as a primary
           // factor.
           MarkItems(t.List(3), {0, 2});
         },
         "Overlapping, inconsistent selection of primary and produced inputs.",
         [](Loaded& t) { return t.List(3); }},
        {[](Loaded& t) {
           t.MarkTheTable();
           // Index -1 leaves the box with nothing chosen, which a user can't easily bring about
           // but the dialog still has to refuse.
           t.dialog.grossOutputRow()->setCurrentIndex(-1);
         },
         "You have not selected a gross output row.",
         [](Loaded& t) { return t.dialog.grossOutputRow(); }},
        {[](Loaded& t) {
           t.MarkTheTable();
           t.dialog.totalDemandColumn()->setCurrentIndex(-1);
         },
         "You have not selected a total demand column.",
         [](Loaded& t) { return t.dialog.totalDemandColumn(); }},
        // Totals taken from inside the marked blocks.
        {[](Loaded& t) {
           t.MarkTheTable();
           // Index 2 counts from zero, so the message calls it row 3.
           t.dialog.grossOutputRow()->setCurrentIndex(2);
         },
         "The gross output row, row 3 (Wages), is a primary factor row.",
         [](Loaded& t) { return t.dialog.grossOutputRow(); }},
        {[](Loaded& t) {
           t.MarkTheTable();
           t.dialog.totalDemandColumn()->setCurrentIndex(2);
         },
         "The total demand column, column 3 (Households), is a final demand column.",
         [](Loaded& t) { return t.dialog.totalDemandColumn(); }},
    };
    for (const Case& c : cases) {
      // A new dialog for each case keeps the marks and messages of one from reaching the next.
      Loaded t;
      t.WhileShown([&] {
        c.marks(t);
        // The focus starts on the button, so finding it on the expected control proves that the
        // refusal moved it there.
        t.dialog.okButton()->setFocus();
        t.dialog.okButton()->click();
        // One message per attempt: the first broken rule ends it, even where other lists are still
        // unmarked.
        QCOMPARE(t.messages.shown.size(), size_t{1});
        QCOMPARE(t.messages.shown[0].text, std::string(c.message));
        QCOMPARE(t.messages.shown[0].title, std::string("IO Balancing"));
        QCOMPARE(t.messages.shown[0].icon, MessageIcon::Warning);
        QVERIFY2(c.focus(t)->hasFocus(), c.message);
        // The dialog stays open so that the marks can be corrected, and no output file may have
        // been written.
        QVERIFY(t.dialog.isVisible());
      });
      QVERIFY(!std::filesystem::exists(t.folder.File("BAL.txt")));
    }
  }

  void aRunWritesTheTableKeepsTheFormatAndStaysOpen() {
    Loaded t;
    // The second argument, true, passes the make table too, so this is a run on make and use
    // together.
    t.WhileShown(
        [&] {
          t.MarkTheTable();
          t.dialog.okButton()->click();
          QVERIFY(t.dialog.isVisible());
          QCOMPARE(t.messages.shown.size(), size_t{1});
          QCOMPARE(t.messages.shown[0].title, std::string("Corvane - Solution"));
          QCOMPARE(t.messages.shown[0].icon, MessageIcon::Information);
          QCOMPARE(t.messages.shown[0].text,
                   "Corvane has arrived at a solution.\rThe solution is in matrix A(6,6) filed "
                   "as:\r" +
                       t.folder.File("BAL.txt") + "\r" + t.folder.File("BAL.wk1") + "\r");
          // The run must leave the F2 format chosen beforehand as it was.
          QCOMPARE(t.state.numberFormat.code, std::string("F2"));
          QCOMPARE(t.state.errorTitle, std::string("Input-Output Balancing"));
        },
        true);
    QVERIFY(ReadFileBytes(t.folder.File("BAL.txt")).find("Final demand") != std::string::npos);
  }

  // The window and the batch command write the same files, byte for byte.
  void theWindowAndTheBatchRunWriteTheSameFiles() {
    Loaded t;
    t.WhileShown([&] {
      t.MarkTheTable();
      // This click clears the box, which starts checked, and the next one sets the option to keep
      // all details. The batch command below names only the second, so both runs work without
      // totals on file.
      t.dialog.totalsOnFile()->click();
      t.dialog.preserveDetails()->click();
      t.dialog.okButton()->click();
    });
    // The batch command reads its table from disk, so the table the window used is written out
    // first.
    corvane::testing::WriteTextMatrixFile(t.folder.File("USE.TXT"), t.use);
    std::ostringstream out, err;
    // The ranges count from one: 1:2 stands for the list items 0 and 1 that MarkTheTable marks,
    // and 3 for item 2. The size is given as 4 by 4, which includes the totals.
    const int status = corvane::cli::RunBatch({"balance",
                                               "--use",
                                               t.folder.File("USE.TXT"),
                                               "--rows",
                                               "4",
                                               "--columns",
                                               "4",
                                               "--industries",
                                               "1:2",
                                               "--final-demands",
                                               "3",
                                               "--primary-factors",
                                               "3",
                                               "--commodities",
                                               "1:2",
                                               "--preserve-details",
                                               "--text",
                                               "--wk1",
                                               "--output",
                                               t.folder.File("CLI.OUT")},
                                              out, err);
    QCOMPARE(status, 0);
    for (const char* extension : {".txt", ".wk1"}) {
      const std::string window = ReadFileBytes(t.folder.File(std::string("BAL") + extension));
      // Two empty results would compare as equal, so the window's file must first prove to have
      // content.
      QVERIFY(!window.empty());
      QCOMPARE(ReadFileBytes(t.folder.File(std::string("CLI") + extension)), window);
    }
  }
};

// The macro supplies the main function. The class with Q_OBJECT is defined in a source file, so
// its generated code has to be included after it.
QTEST_MAIN(BalanceIODialogTest)
#include "balance_io_dialog_test.moc"
