/*
 * Tests the dialog that estimates productivity change between two years: its lists and defaults,
 * its year boxes, its refusals, and a full run compared with the batch runner. Loaded extends the
 * shared fixture with a second table and writes both to files, so that the dialog can work on the
 * tables in memory while the batch run reads the same data from disk. A test marks items in the
 * lists, sets the years and presses OK within WhileShown. List items count from 0, while blocks,
 * marks and batch arguments count from 1.
 */
#include "gui/dialogs/productivity_dialog.h"

#include <QComboBox>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <sstream>

#include "app/cli/batch_run.h"
#include "core/values/task_code.h"
#include "tests/gui/dialogs/dialog_buttons.h"
#include "tests/gui/dialogs/model_dialog_fixture.h"
#include "tests/gui/dialogs/same_batch_files.h"
#include "tests/gui/dialogs/while_shown.h"
#include "tests/support/matrix_file_text.h"
#include "tests/support/productivity_table.h"

namespace {

using corvane::MessageIcon;
using corvane::ProductivityDialog;
using corvane::testing::ProductivityTable;
using corvane::testing::ReadFileBytes;

constexpr const char* kCaption = "Multi-Factor Productivity Estimates";
constexpr const char* kErrorTitle = "Productivity Change Error";

// The productivity dialog over the tables of two years, read from Y0.TXT
// and Y1.TXT: the second year needs half the factors of the first.
struct Loaded : corvane::testing::ModelDialogFixture<ProductivityDialog> {
  Loaded()
      : ModelDialogFixture(corvane::task::kProductivityChange, "GROWTH.OUT", ProductivityTable()) {
    // The base has already named the file of list 0; the two years take lists 1 and 2.
    const std::pair<int, const char*> years[] = {{1, "Y0.TXT"}, {2, "Y1.TXT"}};
    for (const auto& [list, name] : years) {
      state.inputFileLists[static_cast<size_t>(list)].names[0] = folder.File(name);
      state.inputFileLists[static_cast<size_t>(list)].last = 0;
    }
    // Both tables are ready here, as the base and the members are initialised before the
    // constructor's body runs.
    corvane::testing::WriteFileBytes(folder.File("Y0.TXT"),
                                     corvane::testing::MatrixFileText(table));
    corvane::testing::WriteFileBytes(folder.File("Y1.TXT"),
                                     corvane::testing::MatrixFileText(year1));
  }

  // Shows the dialog on both tables and runs `steps` while it is up;
  // whatever is still open afterwards is cancelled.
  void WhileShown(const std::function<void()>& steps) {
    // Hides the base's WhileShown, because this dialog is shown on two tables. The base's version
    // is not virtual, so the base's MarkAndCancel would still use the one with a single table.
    corvane::testing::WhileShown(
        dialog, [this] { dialog.ShowModal(table, year1); }, steps);
  }

  // Both activities and both factor rows.
  void MarkTheTable() {
    // Items 0 and 1 are activities 1 and 2, items 4 and 5 are rows 5 and 6; the batch run below
    // names the same ones as 1:2 and 5:6.
    Mark(0, {0, 1});
    Mark(2, {4, 5});
  }

  // Gives an empty string when nothing has the focus, so a comparison fails instead of following a
  // null pointer.
  QString FocusName() const {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
  }

  // The factor .5 halves the primary factors, which fixes the growth rate that the run has to
  // report.
  corvane::LabeledMatrix year1 = ProductivityTable(.5);
};

}  // namespace

class ProductivityDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void theLoadedDialogHasItsControls() {
    Loaded t;
    ProductivityDialog& dialog = t.dialog;
    QCOMPARE(dialog.objectName(), QString("Productivity"));
    QCOMPARE(dialog.windowTitle(), QString(kCaption));
    QVERIFY(!dialog.windowIcon().isNull());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    const QStringList frames = {"Endog. Activities", "Value Added", "Primary Factors",
                                "Gross Output", "Final Demands"};
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(dialog.lists().frame(i)->title(), frames[i]);
      QCOMPARE(dialog.lists().list(i)->selectionMode(), QAbstractItemView::ExtendedSelection);
    }
    QCOMPARE(t.Find<QLabel>("Label6")->text(), QString("&Primary factor price column:"));
    QCOMPARE(t.Find<QLabel>("Label5_0")->text(), QString("From year &0"));
    QCOMPARE(t.Find<QLabel>("Label5_1")->text(), QString("to year &1"));
    QCOMPARE(t.Find<QLineEdit>("Text1_0")->text(), QString("1992"));
    QCOMPARE(t.Find<QLineEdit>("Text1_1")->text(), QString("1997"));
    for (const char* name : {"VScroll1_0", "VScroll1_1"}) {
      QScrollBar* bar = t.Find<QScrollBar>(name);
      QCOMPARE(bar->orientation(), Qt::Vertical);
      QCOMPARE(bar->pageStep(), 5);
    }
    QCOMPARE(t.Find<QLineEdit>("Text1_1")->maxLength(), 4);
    QCheckBox* details = dialog.details();
    QCOMPARE(details->objectName(), QString("Check1"));
    QCOMPARE(details->text(), QString("Save all details"));
    QCOMPARE(details->toolTip(),
             QString("Check to save intermediate results, inverse S and beta."));
    QVERIFY(!details->isChecked());
    // The dialog is not shown in this test, so only isHidden can tell a hidden label from the
    // rest.
    QVERIFY(t.Find<QLabel>("Label4")->isHidden());
    CheckDialogButtons(dialog, "&OK");
  }

  void aRefillFillsTheListsAndPlacesTheDefaults() {
    Loaded t;
    t.WhileShown([&] {
      ProductivityDialog& dialog = t.dialog;
      QCOMPARE(dialog.windowTitle(), QString(kCaption));
      // The table has 6 rows and 4 columns: the activities and the final demands list columns, the
      // three lists between them list rows.
      const int counts[] = {4, 6, 6, 6, 4};
      for (int i = 0; i < 5; ++i) QCOMPARE(dialog.lists().list(i)->count(), counts[i]);
      QCOMPARE(dialog.lists().list(2)->item(4)->text(), QString("Labour          "));
      QCOMPARE(dialog.priceColumns()->count(), 4);
      QCOMPARE(dialog.priceColumns()->currentText(), QString("Factor price    "));
      // Value added at row r - 3, factors at row r, gross output at row r - 2,
      // final demands at column c - 1; the labels wait for a click.
      QCOMPARE(t.Block(1), std::make_pair(3, 3));
      // With r = 6 and c = 4 the defaults are value added at 3, factors at 6, gross output at 4
      // and final demands at 3. Block counts from 1 and currentRow from 0, so gross output is 4 in
      // one and 3 in the other.
      QCOMPARE(t.Block(2), std::make_pair(6, 6));
      QCOMPARE(t.Block(3), std::make_pair(4, 4));
      QCOMPARE(dialog.lists().list(3)->currentRow(), 3);
      QCOMPARE(t.Block(4), std::make_pair(3, 3));
      for (int i = 0; i < 5; ++i) QCOMPARE(t.Labels(i), QString("||"));
      QCOMPARE(t.state.errorTitle, std::string(kErrorTitle));
      QVERIFY(!t.state.refillLists);
      t.Mark(0, {0, 2});
      // The labels give the first marked title, the number marked out of all, and the last marked
      // title. Items 0 and 2 are marked, so the block runs from 1 to 3 although item 2 of it is
      // not marked.
      QCOMPARE(t.Labels(0), QString("Farms        | 2 of 4|Households   "));
    });
    t.WhileShown([&] {
      // A second show without a new read keeps the marks; Mills stays out.
      QCOMPARE(t.Block(0), std::make_pair(1, 3));
      QVERIFY(!t.dialog.selection().IsMarked(0, 2));
    });
  }

  // The box accepts years from 1935 to 2035. A year of four characters is limited at once; a
  // shorter one stays until the focus leaves.
  void theYearBoxesLimitTheYearAtFourCharactersAndOnLeaving() {
    Loaded t;
    t.WhileShown([&] {
      corvane::YearBox& base = t.dialog.baseYear();
      QLineEdit* text = base.text();
      text->setFocus();
      text->selectAll();
      // The x is dropped, which leaves 190; the 0 typed next completes 1900, and that is raised to
      // 1935.
      QTest::keyClicks(text, "1x90");
      QCOMPARE(text->text(), QString("190"));  // not yet four characters
      QTest::keyClicks(text, "0");
      QCOMPARE(text->text(), QString("1935"));
      // The bar holds the year negated, so that its top, the minimum, is the latest year.
      QCOMPARE(base.bar()->value(), -1935);
      text->selectAll();
      QTest::keyClicks(text, "2099");
      QCOMPARE(text->text(), QString("2035"));
      text->selectAll();
      QTest::keyClicks(text, "20");
      t.dialog.finalYear().text()->setFocus();
      QCOMPARE(text->text(), QString("1935"));
      // The bar's top is the latest year: its upper arrow adds a year.
      base.bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
      QCOMPARE(text->text(), QString("1936"));
      base.bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
      QCOMPARE(text->text(), QString("1935"));
      base.bar()->triggerAction(QAbstractSlider::SliderToMinimum);
      QCOMPARE(base.year(), 2035);
    });
  }

  // Each case gets one warning, leaves the dialog open and writes nothing; only some of them move
  // the focus to a control.
  void refusedRequestsShowTheirMessageAndFocus() {
    struct Case {
      std::function<void(Loaded&)> steps;
      std::string message;
      const char* focus;
    };
    // The second case marks row 5, Labour, as value added while it is also a factor. The third
    // marks row 6 as gross output while it is a factor too. The last sets the base year to 1997,
    // which equals the final year's default, so equal years are refused as well.
    const Case cases[] = {
        {[](Loaded& t) { t.Mark(0, {1}); }, "A one sector model is not accepted.", "List1_0"},
        {[](Loaded& t) {
           t.MarkTheTable();
           t.Mark(1, {4});
         },
         "Inconsistent selections: Labour           cannot be both the real value of a factor "
         "and the physical quantity of a factor. ",
         "butOK"},
        {[](Loaded& t) {
           t.MarkTheTable();
           t.Mark(3, {5});
         },
         "Gross Output cannot be a physical measure of primary input. ", "butOK"},
        {[](Loaded& t) {
           t.MarkTheTable();
           t.dialog.baseYear().setYear(1997);
         },
         "The final year must be after the base year.", "Text1_1"},
    };
    for (const Case& c : cases) {
      Loaded t;
      t.WhileShown([&] {
        c.steps(t);
        // The focus is put on OK first, so "butOK" in the table means that the refusal left it
        // where it was.
        t.dialog.okButton()->setFocus();
        t.dialog.okButton()->click();
        QCOMPARE(t.messages.Texts(), std::vector<std::string>{c.message});
        QCOMPARE(t.messages.shown[0].title, std::string(kErrorTitle));
        QCOMPARE(t.messages.shown[0].icon, MessageIcon::Warning);
        QCOMPARE(t.FocusName(), QString(c.focus));
        QVERIFY(t.dialog.isVisible());
      });
      QVERIFY(!std::filesystem::exists(t.folder.File("GROWTH.txt")));
    }
  }

  // Makes one run with text, print file, screen report and saved details, then repeats it in batch
  // and compares the files.
  void aRunWritesWhatTheBatchRunWritesAndShowsTheReport() {
    Loaded t;
    t.state.outputOptions.print = true;
    t.state.outputOptions.screen = true;
    t.WhileShown([&] {
      t.MarkTheTable();
      // Ten years apart, which makes the expected rate easy to work out.
      t.dialog.baseYear().setYear(1990);
      t.dialog.finalYear().setYear(2000);
      t.dialog.details()->setChecked(true);
      t.dialog.okButton()->click();
      QVERIFY(t.dialog.isVisible());
      QCOMPARE(t.dialog.windowTitle(), QString(kCaption));
    });
    QCOMPARE(t.messages.shown.size(), size_t{2});
    QCOMPARE(t.messages.shown[0].title, std::string("Productivity Change"));
    QCOMPARE(t.messages.shown[0].icon, MessageIcon::Information);
    QCOMPARE(t.messages.shown[1].title, std::string("Corvane - Solution"));
    // count() is 0 although window(0) exists, so it cannot be read as the number of windows.
    QCOMPARE(t.results.count(), 0);
    const std::string shown = t.folder.File("GROWTH.prn");
    QCOMPARE(t.results.window(0)->windowTitle(),
             QString::fromStdString("Estimated productivity changes in " + shown));
    // The run derives GROWTH.txt and GROWTH.prn from the output name but must leave the name
    // itself as it was given.
    QCOMPARE(t.state.outputOptions.name, t.folder.File("GROWTH.OUT"));

    std::filesystem::create_directory(t.folder.File("batch"));
    std::ostringstream out, err;
    // The batch run has to spell out what the dialog took from its defaults: value added 3, gross
    // output row 4, final demands 3 and price column 4.
    const int status = corvane::cli::RunBatch({"productivity",
                                               "--year0",
                                               t.folder.File("Y0.TXT"),
                                               "--year1",
                                               t.folder.File("Y1.TXT"),
                                               "--rows",
                                               "6",
                                               "--columns",
                                               "4",
                                               "--activities",
                                               "1:2",
                                               "--value-added",
                                               "3",
                                               "--factors",
                                               "5:6",
                                               "--gross-output-row",
                                               "4",
                                               "--final-demands",
                                               "3",
                                               "--price-column",
                                               "4",
                                               "--from-year",
                                               "1990",
                                               "--to-year",
                                               "2000",
                                               "--save-details",
                                               "--text",
                                               "--print",
                                               "--output",
                                               t.folder.File("batch/GROWTH.OUT")},
                                              out, err);
    QCOMPARE(status, 0);
    QCOMPARE(err.str(), std::string());
    for (const char* name : {"GROWTH.txt", "GROWTH.prn"}) {
      // Halving the factors doubles productivity over ten years: ln 2 / 10 = 0.069315, or 6.9315
      // percent a year.
      QVERIFY2(ReadFileBytes(t.folder.File(name)).find("6.9315") != std::string::npos, name);
    }
    CheckSameBatchReports(t.folder, {"GROWTH.txt", "GROWTH.prn"});
    // The details go to files named after the years, 90 for 1990 and 00 for 2000, so a change of
    // the years above changes these names.
    CheckSameBatchFiles(t.folder, {"S_90_00B.txt", "S_90_00B.wk1"});
  }

  // Marks two activities and cancels with the menu's shortcut. The marks must outlive the dialog,
  // with no message shown and no override cursor left.
  void cancelHidesTheDialogAndKeepsTheSelection() {
    Loaded t;
    bool open = true;
    t.WhileShown([&] {
      t.Mark(0, {0, 1});
      QTest::keyClick(t.dialog.lists().list(0), Qt::Key_C, Qt::ControlModifier);
      // Has to be read inside the steps, since WhileShown cancels a dialog that is still open and
      // would hide a shortcut that did nothing.
      open = t.dialog.isVisible();
    });
    QVERIFY(!open);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(t.Block(0), std::make_pair(1, 2));
    QVERIFY(t.messages.shown.empty());
  }
};

QTEST_MAIN(ProductivityDialogTest)
#include "productivity_dialog_test.moc"
