/*
 * Drives the leakage dialog through its real controls while it is open, with messages recorded and
 * output going to a temporary folder. A test builds a Shown, passes its steps to WhileShown, which
 * opens the dialog on the table, and then looks at the selection, the messages or the files. The
 * test and the dialog share one ProgramState: output options go in before a show, and the error
 * title and the refill flag are read back. List items count from 0, while blocks, rows and columns
 * count from 1. One test holds a window run against the batch command, so the two must stay in
 * step.
 */
#include "gui/dialogs/competin_dialog.h"

#include <QMenuBar>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <sstream>

#include "app/cli/batch_run.h"
#include "core/matrix_files/matrix_reader.h"
#include "core/values/label_text.h"
#include "tests/gui/dialogs/dialog_buttons.h"
#include "tests/gui/dialogs/mark_items.h"
#include "tests/gui/dialogs/while_shown.h"
#include "tests/support/import_table.h"
#include "tests/support/labeled_table.h"
#include "tests/support/test_context.h"

namespace {

using corvane::CompetinDialog;
using corvane::LabeledMatrix;
using corvane::MessageIcon;
using corvane::testing::ImportTable;
using corvane::testing::MarkItems;
using corvane::testing::ReadFileBytes;
using corvane::testing::RecordingMessages;
using corvane::testing::TempFolder;

// Title of the open dialog and also the error title it leaves in the state. Before the first show
// the window has a different title.
constexpr const char* kCaption = "Competitive Leakages";
constexpr const char* kInputTitle = "Competitive Leakages - Input Error";

// The dialog as the program loads it, shown on a table as the one-matrix
// dialog read it; its output is a text file in a temporary folder.
struct Shown {
  explicit Shown(LabeledMatrix read = ImportTable())
      : dialog(state, messages), table(std::move(read)) {
    // Of these flags just the second is on, which gives the text file; a test that wants more
    // output sets a further option before the show. The dialog is already built at this point, so
    // it has to see the options through the shared state.
    state.outputOptions = {false, true, false, false, folder.File("NONCOMP.txt")};
  }

  // Opens the dialog modally on `table` and runs `steps` while it is open. The selection outlives
  // the call, so two calls on one Shown test what a second activation keeps.
  void WhileShown(const std::function<void()>& steps) {
    corvane::testing::WhileShown(
        dialog, [this] { dialog.ShowModal(table); }, steps);
  }

  // Chooses the item of drop-down list i that holds `label`.
  void Choose(int i, const std::string& label) {
    corvane::DropDownList* box = dialog.dropDown(i);
    // findText compares the whole item text, so the label first takes the form that FixedLabel
    // gives the list items. A label that is not in the list yields index -1, which leaves the box
    // without a current item and does not stop the test here.
    box->setCurrentIndex(box->findText(QString::fromStdString(corvane::FixedLabel(label))));
  }

  // The blocks and locations of the import table.
  void MarkBlocks() {
    // A block runs from the first to the last marked item and counts from 1, so {0, 2} is rows 1
    // to 3. The marks below give industries 1 to 2, value added rows 5 to 6 and final demand
    // columns 4 to 7.
    MarkItems(dialog.lists().list(corvane::kLeakageCommodityList), {0, 2});
    MarkItems(dialog.lists().list(corvane::kLeakageIndustryList), {0, 1});
    MarkItems(dialog.lists().list(corvane::kLeakageValueAddedList), {4, 5});
    MarkItems(dialog.lists().list(corvane::kLeakageFinalDemandList), {3, 6});
  }
  // Fills the lists that have no "(none)" entry; the others stay at "(none)". It works before or
  // after the blocks are marked, because setCurrentIndex does not open a list and so does not
  // narrow it to a block.
  void Locate() {
    Choose(corvane::kImportsDropDown, "Imports");
    Choose(corvane::kExportsDropDown, "Exports");
    Choose(corvane::kTaxRowDropDown, "Taxes");
  }

  QStringList Items(int i) {
    QStringList items;
    for (int k = 0; k < dialog.dropDown(i)->count(); ++k) items << dialog.dropDown(i)->itemText(k);
    return items;
  }
  // Reads the block from the dialog's selection, not from the list widget; (0, 0) means that
  // nothing is selected.
  std::pair<int, int> Block(int list) const {
    return {dialog.selection().first(list), dialog.selection().last(list)};
  }
  // Finds a control by its object name. A wrong name or type gives nullptr, so the name has to
  // match the dialog's exactly.
  template <typename T>
  T* Find(const char* name) {
    return dialog.findChild<T*>(name);
  }

  TempFolder folder;
  corvane::ProgramState state;
  RecordingMessages messages;
  // Declared after state and messages, which its constructor receives: members are built in this
  // order and destroyed in reverse, so the dialog goes while both still exist.
  CompetinDialog dialog;
  LabeledMatrix table;
};

QString Label(const char* text) { return QString::fromStdString(corvane::FixedLabel(text)); }

}  // namespace

class CompetinDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Looks at the dialog before a show, during the first show and during a second one. The title
  // changes in between, because opening the dialog puts the caption in its place.
  void theDialogHasItsControlsAndRefillsOnActivation() {
    Shown t;
    QCOMPARE(t.dialog.windowTitle(), QString("Non-Competitive Leakages"));
    CheckDialogButtons(t.dialog, "&OK");
    QVERIFY(!(t.dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    t.WhileShown([&] {
      QCOMPARE(t.dialog.windowTitle(), QString(kCaption));
      QCOMPARE(t.state.errorTitle, std::string(kCaption));
      // The first show has used up the refill request, so a later show keeps the marked blocks.
      QVERIFY(!t.state.refillLists);
      const QStringList frames = {"Commodities", "Industries", "Value Added", "Final Demands"};
      // The table has 7 rows and 9 columns; commodities and value added are picked from rows,
      // industries and final demands from columns.
      const int items[] = {7, 9, 7, 9};
      for (int i = 0; i < 4; ++i) {
        QCOMPARE(t.dialog.lists().frame(i)->title(), frames[i]);
        QCOMPARE(t.dialog.lists().list(i)->count(), items[i]);
        QCOMPARE(t.dialog.lists().label1(i)->text() + t.dialog.lists().label2(i)->text(),
                 QString());
      }
      // Commodities and industries start with nothing selected, while value added starts on the
      // last row, 7, and final demands on the last column, 9.
      QCOMPARE(t.Block(0), std::make_pair(0, 0));
      QCOMPARE(t.Block(1), std::make_pair(0, 0));
      QCOMPARE(t.Block(2), std::make_pair(7, 7));
      QCOMPARE(t.Block(3), std::make_pair(9, 9));
      QCOMPARE(t.Find<QLabel>("Label5")->text(), QString("Locate:"));
      const QStringList names = {"Imports column", "Duties column", "Import tax column",
                                 "Exports column", "Re-Exports",    "Indirect tax row"};
      // An optional column has 10 entries, the table's 9 columns and "(none)"; the tax row has the
      // 7 rows. The boxes without "(none)" start empty, so a choice has to be made there.
      const int counts[] = {9, 10, 10, 9, 10, 7};
      const QString current[] = {"", "(none)", "(none)", "", "(none)", ""};
      for (int i = 0; i < 6; ++i) {
        QCOMPARE(t.Find<QLabel>(qPrintable(QString("Label6_%1").arg(i)))->text(), names[i]);
        QCOMPARE(t.dialog.dropDown(i)->count(), counts[i]);
        QCOMPARE(t.dialog.dropDown(i)->currentText(), current[i]);
      }
      QCOMPARE(t.Items(5).first(), Label("Goods"));
      QCOMPARE(t.Find<QLabel>("Label4_0")->text(), QString("Duty revenue:"));
      QCOMPARE(t.Find<QLabel>("Label4_1")->text(), QString("Import tax revenue:"));
      QCOMPARE(t.dialog.revenue(0)->text(), QString("0"));
      QCOMPARE(t.dialog.revenue(1)->text(), QString("0"));
      // A choice of "(none)" comes back on every activation.
      t.Choose(corvane::kDutiesDropDown, "Stocks");
    });
    t.WhileShown([&] {
      QCOMPARE(t.dialog.dropDown(corvane::kDutiesDropDown)->currentText(), QString("(none)"));
    });
  }

  // Opening a list narrows it from the whole table to the marked block: columns 4 to 7 for imports
  // and duties, rows 5 to 6 for the tax row.
  void theDropDownListsOfferTheirBlockWhenTheyDropDown() {
    Shown t;
    t.WhileShown([&] {
      t.MarkBlocks();
      t.Choose(corvane::kImportsDropDown, "Imports");
      for (const int i :
           {corvane::kImportsDropDown, corvane::kDutiesDropDown, corvane::kTaxRowDropDown}) {
        // Opening the popup triggers the narrowing; marking the blocks alone leaves the lists as
        // they were.
        t.dialog.dropDown(i)->showPopup();
        t.dialog.dropDown(i)->hidePopup();
      }
      QCOMPARE(t.Items(corvane::kImportsDropDown),
               (QStringList{Label("House"), Label("Stocks"), Label("Exports"), Label("Imports")}));
      // The chosen column lies in the block, so it stays chosen although its index moves from 6 in
      // the full list to 3 in the narrowed one.
      QCOMPARE(t.dialog.dropDown(corvane::kImportsDropDown)->currentText(), Label("Imports"));
      QCOMPARE(t.Items(corvane::kDutiesDropDown),
               (QStringList{Label("House"), Label("Stocks"), Label("Exports"), Label("Imports"),
                            "(none)"}));
      QCOMPARE(t.dialog.dropDown(corvane::kDutiesDropDown)->currentText(), QString("(none)"));
      QCOMPARE(t.Items(corvane::kTaxRowDropDown), (QStringList{Label("Wages"), Label("Taxes")}));
    });
  }

  void theRevenueBoxesTakePositiveEntriesOfTheTaxRow() {
    LabeledMatrix table = ImportTable();
    table.at(6, 7) = 3;  // Taxes in the imports column
    table.at(6, 5) = 2;  // and in the Stocks column
    // A negative entry does not count as revenue: with House as the import tax column, that box
    // stays at 0.
    table.at(6, 4) = -1;
    Shown t(table);
    QStringList seen;
    t.WhileShown([&] {
      const auto shown = [&] {
        seen << t.dialog.revenue(0)->text() + "|" + t.dialog.revenue(1)->text();
      };
      t.Choose(corvane::kDutiesDropDown, "Stocks");
      t.Choose(corvane::kImportTaxDropDown, "House");
      // The tax row is chosen last because this choice fills the boxes from its entries. With no
      // imports column yet, the duty revenue is the 2 under Stocks.
      t.Choose(corvane::kTaxRowDropDown, "Taxes");
      shown();
      t.Choose(corvane::kImportsDropDown, "Imports");
      // The detour over Wages is needed because setCurrentIndex signals only a change of index.
      // Now that an imports column is chosen, the duty box takes the 3 of that column and not the
      // 2 of Stocks.
      t.Choose(corvane::kTaxRowDropDown, "Wages");
      t.Choose(corvane::kTaxRowDropDown, "Taxes");
      shown();
      QLineEdit* duty = t.dialog.revenue(0);
      duty->clear();
      // Typed keys pass the box's input check, which drops the letters and the minus sign and
      // leaves 1.5. Setting the text directly would go round that check.
      QTest::keyClicks(duty, "a1.5x-");
      seen << duty->text();
    });
    QCOMPARE(seen, (QStringList{"2|0", "3|0", "1.5"}));
  }

  // Each case supplies what the one before it lacked, so the next check is the one that refuses. A
  // refusal has to warn once, keep the dialog open and write no file.
  void refusedRequestsAreShownAndFocusTheirControl() {
    struct Case {
      std::function<void(Shown&)> steps;
      std::string message;
      const char* focus;  // nullptr: the focus stays on OK
    };
    const Case cases[] = {
        {[](Shown&) {}, "A one commodity model is not accepted.", nullptr},
        {[](Shown& t) {
           MarkItems(t.dialog.lists().list(0), {0, 2});
         },
         "Select industry columns", "List1_1"},
        {[](Shown& t) { t.MarkBlocks(); }, "Select the imports column.", "Combo1_0"},
        {[](Shown& t) {
           t.MarkBlocks();
           t.Locate();
           // This row lies outside commodity rows 1 to 3 and value added rows 5 to 6. It can still
           // be chosen because the list was not opened after the blocks were marked.
           t.Choose(corvane::kTaxRowDropDown, "TotInter");
         },
         "The indirect tax row must be a commodity input or a factor input row.", "Combo1_5"},
    };
    for (const Case& c : cases) {
      Shown t;
      t.WhileShown([&] {
        c.steps(t);
        // click() does not move the focus, so OK gets it first. If another control has it
        // afterwards, the refusal put it there.
        t.dialog.okButton()->setFocus();
        t.dialog.okButton()->click();
        QCOMPARE(t.messages.Texts(), std::vector<std::string>{c.message});
        QCOMPARE(t.messages.shown[0].title, std::string(kInputTitle));
        QCOMPARE(t.messages.shown[0].icon, MessageIcon::Warning);
        QWidget* focused = c.focus ? t.Find<QWidget>(c.focus) : t.dialog.okButton();
        QVERIFY2(focused->hasFocus(), c.message.c_str());
        QVERIFY(t.dialog.isVisible());
      });
      QVERIFY(!std::filesystem::exists(t.folder.File("NONCOMP.txt")));
    }
  }

  // The second run has to start from the same input as the first, so a run may change neither the
  // marks nor the table. A difference between the two files would reveal such a change.
  void aRunWritesTheTableAndASecondRunWritesItAgain() {
    Shown t;
    std::string first, second;
    t.WhileShown([&] {
      t.MarkBlocks();
      t.Locate();
      t.dialog.okButton()->click();
      first = ReadFileBytes(t.folder.File("NONCOMP.txt"));
      QVERIFY(t.dialog.isVisible());
      QCOMPARE(t.dialog.windowTitle(), QString(kCaption));
      QVERIFY(!QApplication::overrideCursor());
      t.dialog.okButton()->click();
      second = ReadFileBytes(t.folder.File("NONCOMP.txt"));
    });
    // A line of the text file is row, column and value, so this looks for -60 in row 6, column 7.
    QVERIFY2(first.find("6,7,-60\r\n") != std::string::npos, first.c_str());
    QCOMPARE(second, first);
    QCOMPARE(t.messages.shown.size(), size_t{2});
    QCOMPARE(t.messages.shown[1].text,
             "Corvane has arrived at a solution.\rThe solution is in matrix A(9,9) filed as:\r" +
                 t.folder.File("NONCOMP.txt") + "\r");
    // Row 1 still has its input value in the imports column, so neither run wrote its result back
    // into this cell.
    QCOMPARE(t.table.at(1, 7), -40.0);
  }

  // Makes one request through the window and again as batch words, then compares the files byte by
  // byte. Each run has its own temporary folder, so both can use the same file names.
  void aWindowRunAndTheSameBatchRunWriteIdenticalFiles() {
    TempFolder read;
    corvane::testing::WriteFileBytes(read.File("T.TXT"),
                                     corvane::testing::TextMatrixBytes(ImportTable()));
    corvane::testing::TestContext reader;
    reader.state.inputFileLists[0] = {{read.File("T.TXT")}, 0};
    // The window gets the table read back from the text file, so both runs start from the same
    // file. The size has to agree with --rows and --columns below.
    LabeledMatrix table(7, 9);
    QVERIFY(corvane::ReadMatrix(reader.context, reader.state.inputFileLists[0], table).ok());
    Shown t(table);
    // With this option on, the window run is expected to leave NONCOMP.wk1 beside the text file,
    // the pair that the batch run asks for with --text and --wk1.
    t.state.outputOptions.print = true;
    t.WhileShown([&] {
      t.MarkBlocks();
      t.Locate();
      t.Choose(corvane::kDutiesDropDown, "Stocks");
      // Entered after the choices, because choosing the tax row fills this box from the table. It
      // has to equal --duty-revenue below.
      t.dialog.revenue(0)->setText("2.5");
      t.dialog.okButton()->click();
    });
    std::ostringstream out, err;
    // These numbers count from 1: items {0, 2} become 1:3 and {3, 6} become 4:7. Imports, Exports
    // and Stocks are columns 7, 6 and 5, and Taxes is row 6. The output name has no extension,
    // since the run adds one for each format.
    const int status = corvane::cli::RunBatch({"leakages",
                                               "--input",
                                               read.File("T.TXT"),
                                               "--rows",
                                               "7",
                                               "--columns",
                                               "9",
                                               "--commodities",
                                               "1:3",
                                               "--industries",
                                               "1:2",
                                               "--value-added",
                                               "5:6",
                                               "--final-demands",
                                               "4:7",
                                               "--imports",
                                               "7",
                                               "--exports",
                                               "6",
                                               "--duties",
                                               "5",
                                               "--tax-row",
                                               "6",
                                               "--duty-revenue",
                                               "2.5",
                                               "--text",
                                               "--wk1",
                                               "--output",
                                               read.File("NONCOMP")},
                                              out, err);
    QCOMPARE(status, 0);
    QCOMPARE(err.str(), std::string());
    for (const char* name : {"NONCOMP.txt", "NONCOMP.wk1"}) {
      const std::string window = ReadFileBytes(t.folder.File(name));
      // Two empty results would also be equal, so the window's file must have content before the
      // comparison means anything.
      QVERIFY2(!window.empty(), name);
      QVERIFY2(window == ReadFileBytes(read.File(name)), name);
    }
  }

  // Cancel hides the dialog but drops nothing: the marks made in the first show are still the
  // selection in the second, as no new refill was requested in between.
  void cancelHidesTheDialogAndKeepsTheSelection() {
    Shown t;
    bool open = true;
    t.WhileShown([&] {
      t.MarkBlocks();
      t.dialog.cancelEntry()->trigger();
      open = t.dialog.isVisible();
    });
    QVERIFY(!open);
    QCOMPARE(t.Block(0), std::make_pair(1, 3));
    t.WhileShown([&] { QCOMPARE(t.Block(3), std::make_pair(4, 7)); });
  }
};

// Runs the private slots one after another, each as a test of its own. The moc file has to be
// included after the class, because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_MAIN(CompetinDialogTest)
#include "competin_dialog_test.moc"
