/*
 * Exercises the program shell as a whole: start-up with its help file check, the placement of the
 * first windows, the menus, the model and tool dialogs and the about box. The shell tests start a
 * CorvaneShell on a temporary folder with a RecordingMessages to collect its messages, then fill
 * in the main window's fields by object name and run the request, or trigger a menu entry. Because
 * a dialog holds up the call that opens it, the steps inside it are put on a timer beforehand. The
 * model tests repeat their task through RunBatch and compare the reports of both runs.
 */
#include "gui/shell/corvane_shell.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <sstream>

#include "app/cli/batch_run.h"
#include "core/values/task_code.h"
#include "gui/shell/about_box.h"
#include "gui/shell/centre_window.h"
#include "gui/shell/start_up_placement.h"
#include "tests/gui/dialogs/same_batch_files.h"
#include "tests/gui/dialogs/while_shown.h"
#include "tests/support/test_context.h"

namespace {

using corvane::testing::RecordingMessages;
using corvane::testing::TempFolder;

// Searches depth first and compares captions exactly, ampersand included. The entry that opens a
// submenu is compared before the entries inside, so a submenu's own caption is found too. Null
// when nothing matches.
QAction* EntryIn(const QMenu& menu, const QString& caption) {
  for (QAction* action : menu.actions()) {
    if (action->text() == caption) return action;
    if (action->menu() != nullptr) {
      if (QAction* inner = EntryIn(*action->menu(), caption)) return inner;
    }
  }
  return nullptr;
}

// An entry of the main window's menus or of their submenus.
QAction* Entry(corvane::IoWindow& window, const QString& caption) {
  for (QMenu* menu : window.Menus()) {
    if (QAction* action = EntryIn(*menu, caption)) return action;
  }
  return nullptr;
}

// Puts the help file where a shell started with this folder as its second path finds it; without
// it start-up reports a missing file and hides the Contents entry.
void InstallHelpFile(const TempFolder& folder, const std::string& html) {
  std::filesystem::create_directories(folder.path() / "share/corvane/help");
  corvane::testing::WriteFileBytes(folder.File("share/corvane/help/corvane.html"), html);
}

// The bundled 19 x 23 sample table as input, with the given output name.
void NameTheSampleTable(corvane::IoWindow& main, const std::string& output) {
  // The macro must be a string literal, as it is joined to the path at compile time. The output
  // name goes in without an extension: the reports come out under that name with .txt and .prn
  // added.
  main.findChild<QLineEdit*>("txtInput0")
      ->setText(CORVANE_SOURCE_DIR "/data/samples/japan2011.txt");
  main.rows().setValue(19);
  main.columns().setValue(23);
  main.findChild<QLineEdit*>("txtOutput")->setText(QString::fromStdString(output));
}

// Presses the main window's OK and runs `steps` once the model dialog is up
// (the main window lets events run while it reads) and active: a key
// reaches the shortcuts of the active window only, and a shown dialog
// becomes active a turn of the event loop later. Then cancels the dialog.
// False when the dialog never came up.
bool WhileTheDialogIsUp(corvane::IoWindow& main, QDialog* dialog,
                        const std::function<void()>& steps) {
  // RunRequest holds this call until the dialog is done, so the timer has to be running before it.
  // Every 10 ms it looks for the dialog; once that is visible it stops itself first, so that the
  // steps are handed over a single time. A timer still active at the end means that no tick ever
  // saw the dialog.
  QTimer poll;
  poll.callOnTimeout(dialog, [&] {
    if (!dialog->isVisible()) return;
    poll.stop();
    corvane::testing::StepsWhenActive(*dialog, steps);
  });
  poll.start(10);
  main.RunRequest();
  return !poll.isActive();
}

// Notes whether a modal window ever blocked the watched window.
class WindowBlockWatch : public QObject {
 public:
  // Returning false lets the event go on to the window, so watching does not change its behaviour.
  // The flag is not cleared again, so a block that has ended by the time of the check still
  // counts.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) blocked = true;
    return false;
  }
  bool blocked = false;
};

}  // namespace

class CorvaneShellTest : public QObject {
  Q_OBJECT

 private slots:
  void aMissingHelpFileIsReportedOnceAndItsContentsAreNotOffered() {
    TempFolder folder;
    RecordingMessages messages;
    corvane::CorvaneShell shell(&messages);
    // The folder holds no help file here. The message names the path in capitals, which is why the
    // check looks for an upper-case ending and not for the spelling used by InstallHelpFile.
    shell.Start({folder.File("bin"), folder.path().string(), ""});
    QCOMPARE(messages.shown.size(), size_t{1});
    const std::string& text = messages.shown[0].text;
    QVERIFY(text.starts_with("Cannot find file "));
    QVERIFY2(text.ends_with("/SHARE/CORVANE/HELP/CORVANE.HTML"), text.c_str());
    QCOMPARE(messages.shown[0].title, std::string("Corvane"));
    QCOMPARE(messages.shown[0].icon, corvane::MessageIcon::Information);
    QVERIFY(!shell.helpFound());
    QVERIFY(!Entry(*shell.main(), "&Contents")->isVisible());
  }

  void theStartLeavesTheMainWindowReadyInTheFrame() {
    TempFolder folder;
    InstallHelpFile(folder, "<h1>Help</h1>");
    RecordingMessages messages;
    corvane::CorvaneShell shell(&messages);
    shell.Start({folder.File("bin"), folder.path().string(), ""});
    QVERIFY(messages.shown.empty());
    QVERIFY(shell.helpFound());
    QVERIFY(Entry(*shell.main(), "&Contents")->isVisible());
    QCOMPARE(shell.frame().windowTitle(), QString("Corvane"));
    QCOMPARE(shell.main()->windowTitle(), QString("Corvane"));
    QVERIFY(shell.state().initialised);
    QCOMPARE(shell.state().inputFolder, folder.path().string() + "/");
    // One empty sheet opens last and is the active window.
    QCOMPARE(shell.frame().mdiArea()->subWindowList().size(), 2);
    QCOMPARE(shell.sheets()->openCount(), 1);
    QCOMPARE(shell.frame().mdiArea()->activeSubWindow()->widget(), shell.sheets()->window(0));
    QCOMPARE(shell.sheets()->window(0)->windowTitle(), QString("Spreadsheet  0"));
    QVERIFY(shell.sheets()->window(0)->actions().contents->isVisible());
    // Start-up ends with the sheet active, so the shared error title is the sheet's and not the
    // main window's.
    QCOMPARE(shell.state().errorTitle, std::string("Spreadsheet Error"));
    Entry(*shell.main(), "&New Spreadsheet")->trigger();
    QCOMPARE(shell.sheets()->window(1)->windowTitle(), QString("Spreadsheet  1"));
    // The second letter lies outside ASCII and is given by its code point, so the match does not
    // hang on the encoding of this source.
    QVERIFY(Entry(*shell.main(), QString("A") + QChar(0xEA)) != nullptr);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // Without any top-level window the loop below would pass without checking anything.
    QVERIFY(QApplication::topLevelWidgets().size() > 0);
    for (QWidget* window : QApplication::topLevelWidgets()) {
      QVERIFY(window->objectName() != "Intro" || !window->isVisible());
    }
    shell.help()->ShowContents();
    QVERIFY(shell.help()->browser()->toPlainText().contains("Help"));

    Entry(*shell.main(), "E&xit")->trigger();  // ends the program, help window and all
    QVERIFY(!shell.frame().isVisible());
    QVERIFY(!shell.help()->isVisible());
  }

  void theActivitiesModelRunsFromTheMainWindowThroughItsDialog() {
    TempFolder folder;
    RecordingMessages messages;
    corvane::CorvaneShell shell(&messages);
    shell.Start({folder.File("bin"), folder.path().string(), ""});
    messages.shown.clear();  // the missing help file
    corvane::IOProjectionDialog* dialog = shell.ioProjection();
    QVERIFY(shell.dialogs().Model(corvane::task::kIoActivities) == dialog);
    QVERIFY(!dialog->isVisible());
    corvane::IoWindow& main = *shell.main();
    QVERIFY(main.findChild<QPushButton*>("butOK")->isEnabled());
    NameTheSampleTable(main, folder.File("exports"));
    main.findChild<QCheckBox*>("Check3")->setChecked(true);
    main.findChild<QCheckBox*>("Check2")->setChecked(true);
    QVERIFY(WhileTheDialogIsUp(main, dialog, [&] {
      // Sectors 1..13; the defaults name the last column and the last row.
      corvane::SelectionLists& lists = dialog->lists();
      for (int row = 0; row <= 12; ++row) lists.list(0)->item(row)->setSelected(true);
      // List items count from 0, so item 13 is column 14; it joins the preselected last column,
      // 23. The batch below names 14:23 for the same choice, so the two ends stand for the whole
      // block. The value added rows in the next list work alike and match 14:19.
      lists.list(1)->item(13)->setSelected(true);
      lists.list(2)->item(13)->setSelected(true);
      lists.list(3)->setCurrentRow(19, QItemSelectionModel::ClearAndSelect);  // a plain click
      dialog->okButton()->click();
    }));
    QCOMPARE(messages.Texts().size(), size_t{1});
    QCOMPARE(messages.shown[0].title, std::string("IO Projection Model - Solution"));
    const std::string report = corvane::testing::ReadFileBytes(folder.File("exports.txt"));
    QVERIFY(report.find("Exports") != std::string::npos);
    // count() is 0 although window(0) is there, so it cannot be read as the number of open result
    // windows.
    QCOMPARE(shell.results().count(), 0);
    // Titled by the report it shows, the text one, though the print report was written last.
    QCOMPARE(shell.results().window(0)->windowTitle(),
             QString::fromStdString("IO Projections in " + folder.File("exports.txt")));

    // The same run as a batch writes the same reports, but for the name and time on the last line.
    std::filesystem::create_directory(folder.File("batch"));
    std::ostringstream out, err;
    // The batch writes into its own folder under the same file name, so the window's reports are
    // still there to compare with. Its ranges count from 1, unlike the list items above.
    const int status = corvane::cli::RunBatch(
        {"io-activities", "--input", CORVANE_SOURCE_DIR "/data/samples/japan2011.txt", "--rows",
         "19", "--columns", "23", "--sectors", "1:13", "--final-demands", "14:23", "--value-added",
         "14:19", "--exogenous", "20", "--text", "--print", "--output",
         folder.File("batch/exports")},
        out, err);
    QCOMPARE(status, 0);
    QCOMPARE(err.str(), std::string());
    // Looks for a heading as well, since two reports that were both empty would also compare
    // equal.
    QVERIFY(corvane::testing::ReadFileBytes(folder.File("exports.txt"))
                .find("GROSS OUTPUT PROJECTIONS:") != std::string::npos);
    QVERIFY(corvane::testing::ReadFileBytes(folder.File("exports.prn"))
                .find("GROSS OUTPUT PROJECTIONS:") != std::string::npos);
    CheckSameBatchReports(folder, {"exports.txt", "exports.prn"});
  }

  void thePriceModelRunsFromTheMainWindowAndAsABatchAlike() {
    TempFolder folder;
    RecordingMessages messages;  // answers Yes to the question about the deflators
    corvane::CorvaneShell shell(&messages);
    shell.Start({folder.File("bin"), folder.path().string(), ""});
    messages.shown.clear();  // the missing help file
    corvane::IOPricesDialog* dialog = shell.ioPrices();
    QVERIFY(shell.dialogs().Model(corvane::task::kIoPrices) == dialog);
    corvane::IoWindow& main = *shell.main();
    // Beside the sample table, a column of prices: a wage rise of 5 percent.
    std::string prices = "0,1,Wages +5%\r\n";
    for (int r = 1; r <= 19; ++r) {
      prices += std::to_string(r) + ",1," + (r == 15 ? "1.05" : "1") + "\r\n";
    }
    corvane::testing::WriteFileBytes(folder.File("wages.txt"), prices);
    NameTheSampleTable(main, folder.File("prices"));
    main.findChild<QLineEdit*>("txtInput1")
        ->setText(QString::fromStdString(folder.File("wages.txt")));
    // The 23 columns of the sample table plus the price column from the second file. This has to
    // follow NameTheSampleTable, which sets 23.
    main.columns().setValue(24);
    main.findChild<QRadioButton*>("Option6")->click();  // &Prices
    main.findChild<QRadioButton*>("Option1")->click();  // leakages
    main.findChild<QCheckBox*>("Check2")->setChecked(true);
    QVERIFY(main.findChild<QPushButton*>("butOK")->isEnabled());
    QVERIFY(WhileTheDialogIsUp(main, dialog, [&] {
      // Sectors 1..13, final demands 14..23, value added 14..19, no deflator row.
      corvane::SelectionLists& lists = dialog->lists();
      for (int row = 0; row <= 12; ++row) lists.list(0)->item(row)->setSelected(true);
      // A click on the first item replaces the default, then the block grows.
      lists.list(1)->setCurrentRow(13, QItemSelectionModel::ClearAndSelect);
      // The click above dropped the default, so here each further item is selected: 13 to 22 are
      // columns 14 to 23.
      for (int row = 14; row <= 22; ++row) lists.list(1)->item(row)->setSelected(true);
      lists.list(2)->setCurrentRow(13, QItemSelectionModel::ClearAndSelect);
      for (int row = 14; row <= 18; ++row) lists.list(2)->item(row)->setSelected(true);
      // Items 0 to 18 are the 19 rows, which puts the entry for no deflator at 19. The batch says
      // the same by naming no deflator row.
      dialog->deflatorList()->setCurrentRow(19);             // "(none)"
      // Searched under the dialog: its Option1 is another button than the main window's Option1,
      // which chose leakages.
      dialog->findChild<QRadioButton*>("Option1")->click();  // &All prices
      dialog->okButton()->click();
    }));
    // The question about the file comes first and the solution message after it; the batch has
    // --proceed in place of the Yes.
    QCOMPARE(messages.shown.size(), size_t{2});
    QCOMPARE(messages.shown[0].title, std::string("Price Model with Leakages - File Confirm"));
    QCOMPARE(messages.shown[1].title, std::string("IO Price Model - Solution"));

    // The same run as a batch writes the same reports, but for the name and time on the last line.
    std::filesystem::create_directory(folder.File("batch"));
    std::ostringstream out, err;
    const int status = corvane::cli::RunBatch({"io-prices",
                                               "--input",
                                               CORVANE_SOURCE_DIR "/data/samples/japan2011.txt",
                                               "--input",
                                               folder.File("wages.txt"),
                                               "--rows",
                                               "19",
                                               "--columns",
                                               "24",
                                               "--sectors",
                                               "1:13",
                                               "--final-demands",
                                               "14:23",
                                               "--value-added",
                                               "14:19",
                                               "--all-prices",
                                               "--leakages",
                                               "--proceed",
                                               "--text",
                                               "--print",
                                               "--output",
                                               folder.File("batch/prices")},
                                              out, err);
    QCOMPARE(status, 0);
    QCOMPARE(err.str(), std::string());
    for (const char* name : {"prices.txt", "prices.prn"}) {
      const std::string window = corvane::testing::ReadFileBytes(folder.File(name));
      QVERIFY(window.find("VALUE ADDED DEFLATORS:") != std::string::npos);
      QVERIFY(window.find("Input-output price model with final demand leakages") !=
              std::string::npos);
    }
    CheckSameBatchReports(folder, {"prices.txt", "prices.prn"});
  }

  // Opens each tool through its menu entry in a fresh shell. The task code must come through
  // unchanged, and even a cancelled tool must leave the refillLists flag set.
  void theDataMenuOpensItsToolDialogsAndLeavesTheTaskCode() {
    struct Case {
      const char* entry;
      corvane::ToolWindow window;
      std::function<QDialog*(corvane::CorvaneShell&)> dialog;
      std::string title;
    };
    const Case cases[] = {
        {"&RAS adjustment", corvane::ToolWindow::Ras,
         [](corvane::CorvaneShell& shell) { return shell.ras(); }, "RAS Adjustment"},
        {"&Production Technology", corvane::ToolWindow::Technology,
         [](corvane::CorvaneShell& shell) { return shell.technology(); }, "Production Technology"},
    };
    for (const Case& c : cases) {
      TempFolder folder;
      RecordingMessages messages;
      corvane::CorvaneShell shell(&messages);
      shell.Start({folder.File("bin"), folder.path().string(), ""});
      QAction* entry = Entry(*shell.main(), c.entry);
      QVERIFY(entry != nullptr);
      QVERIFY(entry->isEnabled());
      QDialog* dialog = c.dialog(shell);
      QVERIFY(dynamic_cast<corvane::ToolDialog*>(dialog) == shell.dialogs().Tool(c.window));
      const int16_t taskCode = shell.state().taskCode;
      bool shown = false;
      std::string title;
      // Queued before the trigger, which returns only after the dialog has closed. The timer fires
      // in the dialog's event loop, notes the state while the dialog is shown and rejects it,
      // which lets the trigger return.
      QTimer::singleShot(0, dialog, [&] {
        shown = dialog->isVisible();
        title = shell.state().errorTitle;
        dialog->reject();
      });
      entry->trigger();
      QVERIFY(shown);
      QCOMPARE(title, c.title);
      QCOMPARE(shell.state().taskCode, taskCode);
      QVERIFY(!dialog->isVisible());
      QVERIFY(shell.state().refillLists);
    }
  }

  // Table lines read row, column, value, with a 0 in one of the places for names. Leakages move
  // the -10 in row 4, column 2 to row 2, column 4 as 10. The row and column totals of the four
  // accounts are then 100 and 105, 105 and 80, 30 and 35, 15 and 30; both sides sum to 250, and
  // the residual account takes up the gaps.
  void theSamModelsRunFromTheMainWindowAndAsABatchAlike() {
    // Four accounts, the last two exogenous, with a negative payment that
    // leakages turn around and totals that the residual account balances.
    // The Government pays the rest of the world, so that the price column
    // prices an exogenous account: with none priced, every column of the
    // price model adds up to zero and the matrix is singular.
    const std::string table =
        "1,0,Activities\r\n2,0,Households\r\n3,0,Government\r\n4,0,RestOfWorld\r\n"
        "0,1,Activities\r\n0,2,Households\r\n0,3,Government\r\n0,4,RestOfWorld\r\n"
        "1,2,60\r\n1,3,20\r\n1,4,20\r\n2,1,85\r\n2,3,10\r\n3,1,10\r\n3,2,20\r\n"
        "4,1,10\r\n4,2,-10\r\n4,3,5\r\n";
    struct Case {
      bool prices;
      const char* command;
      const char* columnsOption;
      const char* heading;
    };
    for (const Case& c : {Case{false, "sam", "--exogenous-expenditures", "ACCOUNT PROJECTIONS:"},
                          Case{true, "sam-prices", "--exogenous-prices", "PRICE PROJECTIONS:"}}) {
      TempFolder folder;
      corvane::testing::WriteFileBytes(folder.File("sam.txt"), table);
      RecordingMessages messages;
      corvane::CorvaneShell shell(&messages);
      shell.Start({folder.File("bin"), folder.path().string(), ""});
      messages.shown.clear();  // the missing help file
      corvane::SamDialog* dialog = c.prices ? shell.samPrices() : shell.sam();
      corvane::IoWindow& main = *shell.main();
      main.findChild<QRadioButton*>("Option4")->click();  // &SAM
      main.findChild<QRadioButton*>(c.prices ? "Option6" : "Option5")->click();
      QVERIFY(shell.dialogs().Model(shell.state().taskCode) == dialog);
      QVERIFY(main.findChild<QPushButton*>("butOK")->isEnabled());
      main.findChild<QLineEdit*>("txtInput0")
          ->setText(QString::fromStdString(folder.File("sam.txt")));
      main.rows().setValue(4);
      main.columns().setValue(4);
      main.findChild<QLineEdit*>("txtOutput")->setText(QString::fromStdString(folder.File("out")));
      main.findChild<QRadioButton*>("Option1")->click();  // leakages
      main.findChild<QCheckBox*>("Check2")->setChecked(true);
      QVERIFY(WhileTheDialogIsUp(main, dialog, [&] {
        // Item 3, items 2 and 3, and item 2 of the three lists are accounts 4, 3 to 4 and 3. The
        // batch names them as --last-account 4, --exogenous-accounts 3:4 and the 3 after the
        // columns option.
        corvane::SelectionLists& lists = dialog->lists();
        lists.list(0)->setCurrentRow(3, QItemSelectionModel::ClearAndSelect);
        lists.list(1)->setCurrentRow(2, QItemSelectionModel::ClearAndSelect);
        lists.list(1)->item(3)->setSelected(true);
        lists.list(2)->setCurrentRow(2, QItemSelectionModel::ClearAndSelect);
        dialog->residualsBox()->setChecked(true);
        dialog->okButton()->click();
      }));
      QCOMPARE(messages.Texts().size(), size_t{1});
      std::filesystem::create_directory(folder.File("batch"));
      std::ostringstream out, err;
      const int status = corvane::cli::RunBatch(
          {c.command, "--input", folder.File("sam.txt"), "--rows", "4", "--columns", "4",
           "--last-account", "4", "--exogenous-accounts", "3:4", c.columnsOption, "3",
           "--residuals", "--leakages", "--text", "--print", "--output", folder.File("batch/out")},
          out, err);
      QCOMPARE(status, 0);
      QCOMPARE(err.str(), std::string());
      for (const char* name : {"out.txt", "out.prn"}) {
        const std::string window = corvane::testing::ReadFileBytes(folder.File(name));
        const std::string batch =
            corvane::testing::ReadFileBytes(folder.File(std::string("batch/") + name));
        QVERIFY(window.find(c.heading) != std::string::npos);
        QVERIFY(window.find("Residual") != std::string::npos);
        QVERIFY(window.find("Transposed and changed sign of negative cells") != std::string::npos);
        // But for the name and time on the line before the last.
        const size_t stamp = window.rfind("Output file");
        QCOMPARE(batch.substr(0, batch.rfind("Output file")), window.substr(0, stamp));
        // Compares the last line together with the line break before it. The report ends in a
        // break of its own, so the search starts at size - 3 to pass over that one: in the 8
        // characters of ab, break, cd, break the final break is at 6, and the search from 5 finds
        // the one at 2.
        QCOMPARE(batch.substr(batch.rfind("\r\n", batch.size() - 3)),
                 window.substr(window.rfind("\r\n", window.size() - 3)));
      }
    }
  }

  // Each entry is served once the dialog that takes the tables over is
  // known: the reading dialog opens with the task's caption.
  void theHandedOnTasksOpenTheirReadingDialog() {
    // A null caption means that the title is not compared; twoTables tells which of the two
    // reading dialogs must open.
    struct Case {
      const char* entry;
      int16_t taskCode;
      const char* caption;
      bool twoTables;
    };
    for (const Case& c :
         {Case{"Producti&vity Change", corvane::task::kProductivityChange, "Productivity Change",
               true},
          Case{"&Make and Use", corvane::task::kBalanceMakeAndUse, nullptr, true},
          Case{"&One matrix only", corvane::task::kBalanceOneMatrix, nullptr, false},
          Case{"Final Demand &Leakage", corvane::task::kFinalDemandLeakage, nullptr, false}}) {
      TempFolder folder;
      RecordingMessages messages;
      corvane::CorvaneShell shell(&messages);
      shell.Start({folder.File("bin"), folder.path().string(), ""});
      QAction* entry = Entry(*shell.main(), c.entry);
      QVERIFY2(entry != nullptr, c.entry);
      QVERIFY2(entry->isEnabled(), c.entry);
      QDialog* dialog = c.twoTables ? static_cast<QDialog*>(shell.twoFiles())
                                    : static_cast<QDialog*>(shell.oneFile());
      bool shown = false;
      QString caption;
      QTimer::singleShot(0, dialog, [&] {
        shown = dialog->isVisible();
        caption = dialog->windowTitle();
        dialog->reject();
      });
      entry->trigger();
      QVERIFY2(shown, c.entry);
      if (c.caption != nullptr) QCOMPARE(caption, QString(c.caption));
      // The entry sets the task code, and rejecting the dialog does not take it back.
      QCOMPARE(shell.state().taskCode, c.taskCode);
    }
  }

  void helpFromTheModelDialogCanBeUsedWhileTheDialogIsOpen() {
    TempFolder folder;
    InstallHelpFile(folder, "<h1 id=\"io-activity-model\">Help</h1>");
    RecordingMessages messages;
    corvane::CorvaneShell shell(&messages);
    shell.Start({folder.File("bin"), folder.path().string(), ""});
    corvane::IoWindow& main = *shell.main();
    NameTheSampleTable(main, folder.File("exports"));
    WindowBlockWatch watch;
    // The watch is in place before the dialog opens, since Qt sends WindowBlocked at the moment a
    // modal window starts to block.
    shell.help()->installEventFilter(&watch);
    corvane::IOProjectionDialog* dialog = shell.ioProjection();
    bool helpShown = false;
    QVERIFY(WhileTheDialogIsUp(main, dialog, [&] {
      dialog->okButton()->setFocus();
      QTest::keyClick(dialog->okButton(), Qt::Key_F1);
      helpShown = shell.help()->isVisible();
    }));
    QVERIFY(helpShown);
    QVERIFY(!watch.blocked);
  }

  // An ampersand in a label marks a shortcut key only when the label has a buddy, so without one
  // the title shows as written. The plain text format keeps Qt from reading it as markup. The
  // minor version is a whole number, so 2 and 10 give 2.10 and not 2.1.
  void theAboutBoxShowsTheVersionAndALiteralAmpersand() {
    corvane::ProgramIdentity identity;
    identity.title = "Input & Output";
    identity.major = 2;
    identity.minor = 10;
    corvane::AboutBox about(identity, QPixmap(16, 16));
    QCOMPARE(about.windowTitle(), QString("About Input & Output"));
    const QLabel* title = about.findChild<QLabel*>("Label1");
    QCOMPARE(title->text(), QString("Input & Output"));  // drawn as it stands: no buddy
    QVERIFY(title->buddy() == nullptr);
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QCOMPARE(about.findChild<QLabel*>("Label2")->text(), QString("Version 2.10"));
    QVERIFY(about.findChild<QLabel*>("Label4")->wordWrap());
  }

  // In the first row the windows, 500 and 700 wide, make a block of 1200. The main window starts
  // at (1600 - 1200) / 2 = 200 and the sheet at 200 + 500 = 700; both are (1000 - 400) / 2 = 300
  // down.
  void theFirstSheetGoesBesideOrBelowTheMainWindow_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QPoint>("mainPlace");
    QTest::addColumn<QPoint>("sheetPlace");
    // The main window is 500 x 400 and the sheet 700 x 400.
    QTest::newRow("beside, centred as one block")
        << QSize(1600, 1000) << QRect(550, 300, 500, 400) << QPoint(200, 300) << QPoint(700, 300);
    // A block of 1200 does not fit in 1000, but 400 + 400 = 800 fits in 900: the gap at the top is
    // 50 and the sheet starts at 450. Across, (1000 - 500) / 2 = 250 and (1000 - 700) / 2 = 150.
    QTest::newRow("below, each centred across")
        << QSize(1000, 900) << QRect(250, 250, 500, 400) << QPoint(250, 50) << QPoint(150, 450);
    // Neither 1200 across nor 800 down fits, so the main window stays where it is. It leaves 100
    // on its left and 400 on its right, so the sheet goes to the right edge, 1000 - 700 = 300,
    // level with the main window and partly over it.
    QTest::newRow("no room: the wider side, flush with its edge")
        << QSize(1000, 600) << QRect(100, 100, 500, 400) << QPoint(100, 100) << QPoint(300, 100);
    // Here 450 is free on the left and 50 on the right, so the sheet starts at 0.
    QTest::newRow("no room, more to the left")
        << QSize(1000, 600) << QRect(450, 100, 500, 400) << QPoint(450, 100) << QPoint(0, 100);
  }

  void theFirstSheetGoesBesideOrBelowTheMainWindow() {
    QFETCH(QSize, area);
    QFETCH(QRect, main);
    const corvane::StartUpPlaces places = corvane::PlaceMainAndSheet(area, main, QSize(700, 400));
    QTEST(places.main, "mainPlace");
    QTEST(places.sheet, "sheetPlace");
  }

  void theStartUpSheetLeavesTheMainWindowInView() {
    TempFolder folder;
    RecordingMessages messages;
    corvane::CorvaneShell shell(&messages);
    // The frame gets its size before Start, because the first sheet is placed during start-up and
    // needs the room.
    shell.frame().resize(1600, 1000);
    shell.frame().show();
    shell.Start({folder.File("bin"), folder.path().string(), ""});
    // The parent is the MDI subwindow around each window. Its geometry takes in the title bar and
    // borders and is measured in the area's viewport, the same coordinates as the rectangle below.
    const QWidget* main = shell.main()->parentWidget();
    const QWidget* sheet = shell.sheets()->window(0)->parentWidget();
    QVERIFY(!main->frameGeometry().intersects(sheet->frameGeometry()));
    const QRect area = shell.frame().mdiArea()->viewport()->rect();
    QVERIFY(area.contains(main->frameGeometry()) && area.contains(sheet->frameGeometry()));
  }

  void centringDividesTheFreeSpaceAsWholeNumbers() {
    // The free space is 1024 - 301 = 723: half of it gives 361 with the fraction dropped, a third
    // exactly 241. A window larger than its area gets a negative offset, (300 - 400) / 2 = -50,
    // and is not held at 0.
    QCOMPARE(corvane::CentredOffset(1024, 301, 2), 361);
    QCOMPARE(corvane::CentredOffset(1024, 301, 3), 241);
    QCOMPARE(corvane::CentredOffset(300, 400, 2), -50);
  }
};

QTEST_MAIN(CorvaneShellTest)
#include "corvane_shell_test.moc"
