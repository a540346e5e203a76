/*
 * Tests the two SAM dialogs, accounts and prices, through one fixture template that gives both the
 * same small table. A test sets the program state first, then marks rows in the three lists and
 * clicks OK while the dialog is shown, and finally checks messages, focus and files. The
 * multipliersOnly flag changes the meaning of the third list from columns to sub-systems, so it
 * has to be set before the dialog opens. Questions raised by a run are answered from replies
 * queued beforehand.
 */
#include "gui/dialogs/sam_dialog.h"

#include <QCheckBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>
#include <filesystem>
#include <initializer_list>

#include "core/values/task_code.h"
#include "tests/gui/dialogs/model_dialog_fixture.h"
#include "tests/gui/dialogs/sam_dialog_kinds.h"
#include "tests/support/sam_table.h"

namespace {

using corvane::MessageAnswer;
using corvane::MessageIcon;
using corvane::SamDialog;
using corvane::testing::ReadFileBytes;

// The model is a template argument because the fixture builds the dialog itself from a fixed set
// of constructor arguments, which leaves no place to pass the model at run time.
template <SamDialog::Model kModel>
struct Loaded : corvane::testing::ModelDialogFixture<corvane::testing::SamDialogOf<kModel>> {
  Loaded()
      : corvane::testing::ModelDialogFixture<corvane::testing::SamDialogOf<kModel>>(
            kModel == SamDialog::Model::Accounts ? corvane::task::kSamActivities
                                                 : corvane::task::kSamPrices,
            "SAM.OUT", corvane::testing::SamTable()) {}

  // The last account 4, Government and RestOfWorld exogenous, and the
  // marked columns.
  void MarkTheTable(std::initializer_list<int> columns) {
    // Rows count from 0 and accounts from 1, so row 3 is account 4 and rows 2 and 3 are accounts 3
    // and 4. The base class depends on the template argument, which is why its members need this->
    // to be found.
    this->Mark(0, {3});
    this->Mark(1, {2, 3});
    // An empty list leaves the third list as it is: with nothing marked in a projection, or with
    // account 1 marked in a multipliers-only run. Several tests rely on this.
    if (columns.size() > 0) this->Mark(2, columns);
  }
  QString Label(int list) { return this->dialog.lists().label1(list)->text(); }
};

using Accounts = Loaded<SamDialog::Model::Accounts>;
using Prices = Loaded<SamDialog::Model::Prices>;

}  // namespace

class SamDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void theLoadedDialogsHaveTheirControls() {
    // Holds what differs between the two dialogs; everything else in the loop is expected to be
    // the same for both.
    struct Case {
      SamDialog* dialog;
      const char* name;
      const char* caption;
      const char* third;
      const char* tip;
    };
    Accounts accounts;
    Prices prices;
    const Case cases[] = {
        {&accounts.dialog, "SAM", "SAM Model", "Locate Exog. Expenditures",
         "Check this is row and column totals are unbalanced."},
        {&prices.dialog, "SAMPrices", "SAM Price Model", "Locate Exog. Prices",
         "Check this if row and column totals are unbalanced."},
    };
    for (const Case& c : cases) {
      SamDialog& dialog = *c.dialog;
      QCOMPARE(dialog.objectName(), QString(c.name));
      QCOMPARE(dialog.windowTitle(), QString(c.caption));
      const QStringList frames = {"Select Last Account", "Select Exog. Accounts", c.third};
      for (int i = 0; i < 3; ++i) QCOMPARE(dialog.lists().frame(i)->title(), frames[i]);
      QCOMPARE(dialog.lists().list(2)->selectionMode(), QAbstractItemView::ExtendedSelection);
      QCOMPARE(dialog.residualsBox()->text(), QString("Residuals"));
      QCOMPARE(dialog.residualsBox()->toolTip(), QString(c.tip));
      QVERIFY(!dialog.residualsBox()->isChecked());
      QCOMPARE(dialog.okButton()->text(), QString("&OK"));
      QVERIFY(dialog.okButton()->isDefault());
      QCOMPARE(dialog.findChild<QPushButton*>("butCancel")->text(), QString("&Cancel"));
      QCOMPARE(dialog.findChild<QMenu*>("mnuFile")->title(), QString("&File"));
      QCOMPARE(dialog.cancelEntry()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
      QVERIFY(dialog.findChild<QProgressBar*>("ProgressBar1")->isHidden());
      QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    }
  }

  void aRefillPutsTheFocusOnTheLastItems() {
    for (const bool multipliersOnly : {false, true}) {
      Accounts t;
      // Set before the dialog is shown, since filling the lists is what chooses the third title
      // and the mark on account 1.
      t.state.multipliersOnly = multipliersOnly;
      t.WhileShown([&] {
        corvane::SelectionLists& lists = t.dialog.lists();
        QCOMPARE(lists.frame(2)->title(), QString(multipliersOnly ? "Locate Endog. Sub-Systems"
                                                                  : "Locate Exog. Expenditures"));
        // The first two lists hold the 4 accounts and a Total row, and the third has one row more.
        // The current row is the last one, 4, 4 and 5, yet being current does not make it
        // selected.
        const int counts[] = {5, 5, 6};
        for (int i = 0; i < 3; ++i) {
          QCOMPARE(lists.list(i)->count(), counts[i]);
          QCOMPARE(lists.list(i)->currentRow(), counts[i] - 1);
          // Only the third list of a multipliers-only run starts with a mark; the others start
          // with none, although each has a current row.
          QCOMPARE(lists.list(i)->selectedItems().size(), i == 2 && multipliersOnly ? 1 : 0);
        }
        QCOMPARE(lists.list(0)->item(4)->text(), QString("Total           "));
        QCOMPARE(t.Label(0), QString());
        QCOMPARE(t.Label(1), QString());
        // Account 1 starts the first sub-system.
        QCOMPARE(t.Label(2), multipliersOnly ? QString(" 1 out of 6") : QString());
        QVERIFY(!multipliersOnly || lists.list(2)->item(0)->isSelected());
        QCOMPARE(t.Block(0), std::make_pair(1, 1));
        QCOMPARE(t.state.errorTitle, std::string("SAM Model Error"));
        // Showing the dialog uses up the request for a refill, so a later showing keeps the marks
        // the user has made.
        QVERIFY(!t.state.refillLists);
      });
    }
  }

  void clicksShowTheLastAccountAndTheCounts() {
    Accounts t;
    t.WhileShown([&] {
      // Of the two rows clicked, the later one counts: row 3 gives account 4 in the label and in
      // the block.
      t.Mark(0, {1, 3});
      QCOMPARE(t.Label(0), QString(" 4 RestOfWorld     "));
      QCOMPARE(t.Block(0).second, 4);
      t.Mark(1, {2, 3});
      // The count is out of the rows in the list, Total included, so it says 5 although there are
      // 4 accounts.
      QCOMPARE(t.Label(1), QString(" 2 out of 5"));
      t.Mark(2, {0, 2, 5});
      QCOMPARE(t.Label(2), QString(" 3 out of 6"));
    });
    t.WhileShown([&] {
      // A second show without a new read keeps the marks and labels.
      QCOMPARE(t.Label(1), QString(" 2 out of 5"));
      QVERIFY(t.dialog.lists().list(1)->item(3)->isSelected());
    });
  }

  void refusalsAreShownInOrderAndFocusTheirList() {
    struct Case {
      // Rows to mark in the first, second and third list, in that order.
      std::initializer_list<int> last, exogenous, columns;
      const char* message;
      int focus;
    };
    // Row 4 is the Total, not an account, so marking it alone leaves no account exogenous. Rows 1
    // to 3 take three of the four accounts and leave a single endogenous one. In the last case
    // both account lists are in order, so the check of the columns is reached.
    const Case cases[] = {
        {{3}, {4}, {2}, "At least one of  4 accounts must be exogenous.", 0},
        {{3}, {1, 2, 3}, {2}, "There must be at least two endogenous accounts.", 0},
        {{3}, {2, 3}, {}, "Select an exogenous expenditure column.", 2},
    };
    for (const Case& c : cases) {
      Accounts t;
      t.WhileShown([&] {
        t.Mark(0, c.last);
        t.Mark(1, c.exogenous);
        if (c.columns.size() > 0) t.Mark(2, c.columns);
        // Puts the focus on OK first, so that finding it in a list afterwards shows that the
        // refusal moved it there.
        t.dialog.okButton()->setFocus();
        t.dialog.okButton()->click();
        QCOMPARE(t.messages.Texts(), std::vector<std::string>{c.message});
        QCOMPARE(t.messages.shown[0].title, std::string("SAM Model Error"));
        QCOMPARE(t.messages.shown[0].icon, MessageIcon::Warning);
        QVERIFY(t.dialog.lists().list(c.focus)->hasFocus());
        QVERIFY(t.dialog.isVisible());
      });
      // The folder must be entirely empty, so a refused request leaves no partial or temporary
      // file either.
      QVERIFY(std::filesystem::is_empty(t.folder.path()));
    }
  }

  void thePriceDialogAsksForAColumnOfPrices() {
    Prices t;
    t.WhileShown([&] {
      QCOMPARE(t.state.errorTitle, std::string("SAM Price Model Error"));
      // The account lists are filled in correctly and only the price column is left out, so that
      // this is the check that refuses.
      t.MarkTheTable({});
      t.dialog.okButton()->click();
      QCOMPARE(t.messages.Texts(),
               std::vector<std::string>{"Select a column of exogenous prices."});
      QCOMPARE(t.messages.shown[0].title, std::string("SAM Price Model Error"));
      QVERIFY(t.dialog.lists().list(2)->hasFocus());
    });
  }

  void aProjectionRunReportsAndTheDialogStaysOpen() {
    Accounts t;
    // Without the screen option no results window would be asked for, and the title check at the
    // end needs one.
    t.state.outputOptions.screen = true;
    t.WhileShown([&] {
      t.MarkTheTable({2});
      t.dialog.okButton()->click();
      QVERIFY(t.dialog.isVisible());
      QCOMPARE(t.dialog.windowTitle(), QString("SAM Model"));
    });
    QCOMPARE(t.messages.shown.size(), size_t{1});
    QCOMPARE(t.messages.shown[0].title, std::string("SAM Projection Model - Solution"));
    QCOMPARE(t.messages.shown[0].icon, MessageIcon::Information);
    QVERIFY(ReadFileBytes(t.folder.File("SAM.txt")).find("57.14285714286") != std::string::npos);
    QCOMPARE(t.results.window(0)->windowTitle(),
             QString::fromStdString("SAM projections in " + t.folder.File("SAM.txt")));
  }

  // The report opens in front of the dialog, which stays open, titled by the
  // file it shows (the text report, though the print report was written
  // last), and joins the frame when the dialog closes.
  void theResultsWindowOpensInFrontOfTheDialog() {
    Accounts t;
    t.state.outputOptions.screen = true;
    t.state.outputOptions.print = true;
    // Worked out while the dialog is up, because the window changes parents: the dialog owns it at
    // first, and an MDI subwindow holds it once the dialog has closed.
    bool inFront = false;
    t.WhileShown([&] {
      t.MarkTheTable({2});
      t.dialog.okButton()->click();
      const corvane::ResultsWindow* shown = t.results.window(0);
      inFront = shown != nullptr && shown->isWindow() && shown->isVisible() &&
                shown->parentWidget() == &t.dialog && t.dialog.isVisible();
    });
    QVERIFY(inFront);
    QVERIFY(std::filesystem::exists(t.folder.File("SAM.prn")));
    QCOMPARE(t.results.window(0)->windowTitle(),
             QString::fromStdString("SAM projections in " + t.folder.File("SAM.txt")));
    QVERIFY(qobject_cast<QMdiSubWindow*>(t.results.window(0)->parentWidget()));
  }

  // Three showings are needed. The first ends in OK with the box ticked, the second clears it but
  // is cancelled, and the third must show the tick again, because only OK stores the choice.
  void theResidualsChoiceIsRememberedFromTheLastOk() {
    Prices t;
    t.WhileShown([&] {
      t.MarkTheTable({5});
      t.dialog.residualsBox()->setChecked(true);
      t.dialog.okButton()->click();
      QCOMPARE(t.messages.shown.back().title, std::string("SAM Price Model - Solution"));
    });
    // The residuals appear as one more account, number 5, after the four of the table.
    QVERIFY(ReadFileBytes(t.folder.File("SAM.txt")).find(" 5 Residual") != std::string::npos);
    t.WhileShown([&] {
      QVERIFY(t.dialog.residualsBox()->isChecked());
      // Nothing is clicked after this, so WhileShown cancels the dialog and the change must be
      // dropped.
      t.dialog.residualsBox()->setChecked(false);  // and cancelled
    });
    t.WhileShown([&] { QVERIFY(t.dialog.residualsBox()->isChecked()); });
  }

  void aSingleSubsystemIsAQuestionAndAMultiplierRunCloses() {
    struct Case {
      MessageAnswer answer;
      bool written;
    };
    // Answering No writes nothing and leaves the dialog open for another choice. Answering Yes
    // saves SAM.txt and closes the dialog, unlike a projection run, which leaves it open.
    for (const Case c : {Case{MessageAnswer::No, false}, Case{MessageAnswer::Yes, true}}) {
      Accounts t;
      t.state.multipliersOnly = true;
      t.state.numberFormat.Set("F6", 9);
      t.messages.Answer(c.answer);
      bool open = true;
      t.WhileShown([&] {
        // Only account 1, marked when the lists were filled, starts a sub-system here, and this is
        // what raises the question.
        t.MarkTheTable({});
        t.dialog.okButton()->click();
        open = t.dialog.isVisible();
      });
      QCOMPARE(t.messages.shown[0].title, std::string("Multiplier Decomposition"));
      QCOMPARE(t.messages.shown[0].icon, MessageIcon::None);
      QCOMPARE(t.messages.shown[0].buttons, corvane::MessageButtons::YesNo);
      QCOMPARE(open, !c.written);
      QCOMPARE(std::filesystem::exists(t.folder.File("SAM.txt")), c.written);
      // Holds for both answers: with a single sub-system there is no decomposition, so even Yes
      // gives the multipliers without the parts.
      QVERIFY(!std::filesystem::exists(t.folder.File("M1.txt")));
    }
  }

  void twoSubsystemsAreDecomposedNextToTheMultipliers() {
    Prices t;
    t.state.multipliersOnly = true;
    t.WhileShown([&] {
      QCOMPARE(t.dialog.lists().frame(2)->title(), QString("Mark Endog. Sub-systems"));
      t.MarkTheTable({});
      t.Mark(2, {0, 1});  // accounts 1 and 2 each start one
      t.dialog.okButton()->click();
    });
    // One closing message names every file written.
    QCOMPARE(t.messages.shown.size(), size_t{1});
    QCOMPARE(t.messages.shown[0].title, std::string("Corvane - Solution"));
    // The run chooses these six names itself; each file must exist and also be listed by its full
    // path in the closing message.
    for (const char* part : {"M1", "M2", "M3", "A1", "A2", "A3"}) {
      const std::string name = t.folder.File(std::string(part) + ".txt");
      QVERIFY2(std::filesystem::exists(name), part);
      QVERIFY2(t.messages.shown[0].text.find(name) != std::string::npos, part);
    }
  }

  // The parts are named by the run, not in the output box: an existing one is
  // replaced only after the question, and the run writes all its files or
  // none.
  void anExistingPartIsReplacedOnlyAfterTheQuestion() {
    struct Case {
      MessageAnswer answer;
      bool written;
    };
    for (const Case c : {Case{MessageAnswer::No, false}, Case{MessageAnswer::Yes, true}}) {
      Prices t;
      t.state.multipliersOnly = true;
      const std::string part = t.folder.File("M2.txt");
      // Only one of the parts exists beforehand, so the single question is about M2, and No must
      // also hold back the files that stood in nobody's way.
      corvane::testing::WriteFileBytes(part, "old part");
      // Queued before the dialog opens, because the question comes up inside the OK click, where
      // the test has no chance to step in.
      t.messages.Answer(c.answer);
      t.WhileShown([&] {
        t.MarkTheTable({});
        t.Mark(2, {0, 1});
        t.dialog.okButton()->click();
      });
      QCOMPARE(t.messages.shown[0].text, "File " + part + " exists.\rReplace existing file?");
      QCOMPARE(t.messages.shown[0].title, std::string("File Confirm"));
      QCOMPARE(t.messages.shown[0].buttons, corvane::MessageButtons::YesNoCancel);
      // Yes gives two messages, the question and the closing report; No gives the question alone.
      QCOMPARE(t.messages.shown.size(), static_cast<size_t>(c.written ? 2 : 1));
      // The old bytes must survive a No untouched and be gone after a Yes, so the comparison is
      // expected to be the reverse of written.
      QCOMPARE(ReadFileBytes(part) == "old part", !c.written);
      QCOMPARE(std::filesystem::exists(t.folder.File("SAM.txt")), c.written);
      QCOMPARE(std::filesystem::exists(t.folder.File("M1.txt")), c.written);
    }
  }
};

QTEST_MAIN(SamDialogTest)
#include "sam_dialog_test.moc"
