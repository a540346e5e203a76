/*
 * Drives the input-output launcher window through its own widgets and checks what a run leaves
 * behind. Every test but the menu one builds a Launcher, which ties a shared ProgramState, a
 * message recorder and a recording model dialog to one window. A test fills the boxes by object
 * name and calls RunRequest; the window then either records a message and stops, or reads the
 * tables and hands the workspace to the model dialog. The assertions compare the recorded
 * messages, the dialog's count and sizes, the shared state and the keyboard focus.
 */
#include "gui/shell/io_window.h"

#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include "core/values/task_code.h"
#include "tests/support/test_context.h"

namespace {

using corvane::IoWindow;
using corvane::MessageIcon;
using corvane::testing::RecordingMessages;
using corvane::testing::TempFolder;

// Stands in for a model's dialog: remembers what it was shown.
class RecordingModelDialog final : public corvane::ModelDialog {
 public:
  // Copies the sizes and the number format while the run is still going on. The format has to be
  // taken here because the window puts the old one back before RunRequest returns, so a test
  // looking at the state afterwards could not see it.
  void ShowModal(corvane::LabeledMatrix& workspace) override {
    ++shown;
    rows = workspace.rows();
    columns = workspace.columns();
    format = state->numberFormat;
  }
  // Must be set before the first run, since ShowModal reads through it without a check; the
  // Launcher constructor does so.
  corvane::ProgramState* state = nullptr;
  // Counts calls over the whole life of the launcher, so a test with two runs expects 2 after the
  // second, and 0 shows that no run has got past the checks.
  int shown = 0;
  int rows = 0;
  int columns = 0;
  corvane::NumberFormat format;
};

// Only counts its openings. Which task it was opened for has to be read from the state's task
// code.
class RecordingTool final : public corvane::ToolDialog {
 public:
  void Open() override { ++opened; }
  int opened = 0;
};

// A text matrix file of the given size with a label for every row and column.
std::string WriteTable(const TempFolder& folder, const std::string& name, int rows, int columns) {
  // Each line is row, column, content. A zero column marks a row label and a zero row marks a
  // column label, so " 2 , 0 ,R2" names row 2 and " 0 , 1 ,C1" names column 1. A table of 3 rows
  // and 2 columns gives 3 row labels, then 2 column labels with 3 cells after each: 11 lines.
  std::string text;
  for (int r = 1; r <= rows; ++r)
    text += " " + std::to_string(r) + " , 0 ,R" + std::to_string(r) + "\r\n";
  for (int c = 1; c <= columns; ++c) {
    text += " 0 , " + std::to_string(c) + " ,C" + std::to_string(c) + "\r\n";
    // Every cell holds 1, as the tests look at sizes and labels take no part in them; no expected
    // result depends on a cell's value.
    for (int r = 1; r <= rows; ++r) text += std::to_string(r) + "," + std::to_string(c) + ",1\r\n";
  }
  const std::string path = folder.File(name);
  corvane::testing::WriteFileBytes(path, text);
  return path;
}

// A window ready to run, with all that it refers to. The member order matters: the window is built
// from references to the state, the messages and the registry, and the registry holds the model's
// address, so those four come first and are destroyed after the window.
struct Launcher {
  Launcher() {
    model.state = &state;
    window.show();
    window.activateWindow();
  }
  // Gives null when no line edit has that object name. Most tests use the result at once, so
  // renaming a box in the window makes them crash instead of failing with a message.
  QLineEdit* box(const char* name) { return window.findChild<QLineEdit*>(name); }
  // Searching for the base class lets one helper find push buttons, check boxes and radio buttons
  // alike, from butOK to Check1 and Option4.
  QAbstractButton* button(const char* name) { return window.findChild<QAbstractButton*>(name); }
  void SetSize(int rows, int columns) {
    window.rows().setValue(rows);
    window.columns().setValue(columns);
  }

  corvane::ProgramState state;
  RecordingMessages messages;
  RecordingModelDialog model;
  // Registers a dialog for kIoActivities alone and leaves the tools empty. The test of the OK
  // button relies on the other models having none.
  corvane::DialogRegistry dialogs{{{corvane::task::kIoActivities, &model}}, {}};
  IoWindow window{state, messages, dialogs};
  TempFolder folder;
};

}  // namespace

// Qt Test runs each private slot as a test of its own, on one shared object. The class therefore
// has no fields, and the tests make their own windows and folders so that nothing carries over. A
// failed QVERIFY or QCOMPARE returns from the slot at once.
class IoWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Both sizes are 2 and no file is named, yet a single message about the rows is expected, so the
  // row check has to end the run before the other checks can speak.
  void rowsAreCheckedBeforeColumns() {
    Launcher launcher;
    // A widget has the keyboard focus only while its window is active, so the hasFocus check below
    // would fail without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&launcher.window));
    launcher.SetSize(2, 2);
    launcher.window.RunRequest();
    QCOMPARE(launcher.messages.Texts(), std::vector<std::string>{"Not enough rows."});
    QCOMPARE(launcher.messages.shown[0].title, std::string("Corvane - Size Error"));
    QCOMPARE(launcher.messages.shown[0].icon, MessageIcon::Warning);
    QVERIFY(launcher.box("txtRows")->hasFocus());
    QCOMPARE(launcher.box("txtRows")->selectedText(), QString("2"));
  }

  // The complaint about missing file names proves that Return started a run. It also shows that
  // the sizes the window starts with pass the size check, which comes earlier.
  void enterInABoxPressesOk() {
    Launcher launcher;
    QVERIFY(QTest::qWaitForWindowActive(&launcher.window));
    launcher.box("txtRows")->setFocus();
    QTest::keyClick(launcher.box("txtRows"), Qt::Key_Return);
    QCOMPARE(launcher.messages.Texts(), std::vector<std::string>{"Enter input-file name(s)."});
  }

  void f1OpensTheHelpContentsAndCtrlASelectsABoxsText() {
    Launcher launcher;
    QVERIFY(QTest::qWaitForWindowActive(&launcher.window));
    QSignalSpy contents(&launcher.window, &IoWindow::ContentsRequested);
    QLineEdit* input = launcher.box("txtInput0");
    QVERIFY(input != nullptr);
    input->setFocus();
    QTest::keyClick(input, Qt::Key_F1);
    QCOMPARE(contents.count(), 1);
    for (const char* name : {"txtInput0", "txtOutput", "txtRows"}) {
      QLineEdit* box = launcher.box(name);
      box->setText("12");
      box->setFocus();
      // Clears any selection left by the steps before, so that the one found afterwards can only
      // come from Ctrl+A.
      box->deselect();
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QCOMPARE(box->selectedText(), QString("12"));
    }
  }

  // Boxes 1 and 3 are filled and 0 and 2 left empty; the run moves the names up to 0 and 1 in the
  // same order. The tables have 2 and 1 columns and stand side by side in the workspace, which
  // gives the 3 columns expected. No size is set, so this rests on the window starting at 3 rows
  // and 3 columns.
  void inputBoxesCloseTheirGaps() {
    Launcher launcher;
    const std::string a = WriteTable(launcher.folder, "a.txt", 3, 2);
    const std::string b = WriteTable(launcher.folder, "b.txt", 3, 1);
    launcher.box("txtInput1")->setText(QString::fromStdString(a));
    launcher.box("txtInput3")->setText(QString::fromStdString(b));
    launcher.box("txtOutput")->setText(QString::fromStdString(launcher.folder.File("out")));
    launcher.window.RunRequest();
    QCOMPARE(launcher.box("txtInput0")->text().toStdString(), a);
    QCOMPARE(launcher.box("txtInput1")->text().toStdString(), b);
    QCOMPARE(launcher.box("txtInput3")->text(), QString());
    QCOMPARE(launcher.model.shown, 1);
    QCOMPARE(launcher.model.columns, 3);
  }

  void anOutputTypeMustBeChosenEvenWithAName() {
    Launcher launcher;
    launcher.box("txtInput0")
        ->setText(QString::fromStdString(WriteTable(launcher.folder, "t.txt", 3, 3)));
    launcher.box("txtOutput")->setText("result");
    // Check1 starts checked, which is why other tests reach the model without choosing an output
    // type. Unchecking it leaves none chosen.
    launcher.button("Check1")->setChecked(false);
    launcher.window.RunRequest();
    QCOMPARE(launcher.messages.Texts(), std::vector<std::string>{"Choose output file type."});
    QCOMPARE(launcher.messages.shown[0].title, std::string("Corvane - File Error"));
    QCOMPARE(launcher.model.shown, 0);
  }

  // The typed extension is replaced for each output: RESULT.DAT becomes RESULT.prn for Check2 and
  // RESULT.txt for the report. Only the .prn file exists beforehand, so exactly one question is
  // expected. The model is shown after it, so the test needs the recorder's answer to permit the
  // replacement.
  void bothOutputsAreCheckedUnderTheirOwnExtensions() {
    Launcher launcher;
    launcher.box("txtInput0")
        ->setText(QString::fromStdString(WriteTable(launcher.folder, "t.txt", 3, 3)));
    corvane::testing::WriteFileBytes(launcher.folder.File("RESULT.prn"), "old");
    launcher.box("txtOutput")->setText(QString::fromStdString(launcher.folder.File("RESULT.DAT")));
    launcher.button("Check2")->setChecked(true);
    launcher.window.RunRequest();
    QCOMPARE(launcher.messages.Texts(),
             std::vector<std::string>{"File " + launcher.folder.File("RESULT.prn") +
                                      " exists.\rReplace existing file?"});
    QCOMPARE(launcher.state.reportPath, launcher.folder.File("RESULT.txt"));
    QCOMPARE(launcher.model.shown, 1);
  }

  // The name "t" becomes t.txt once its extension is added, which is the input table itself, while
  // "o/" ends in a folder separator and leaves no file name.
  void anOutputThatIsAnInputOrHasNoNameIsRefusedInTheOutputBox() {
    Launcher launcher;
    QVERIFY(QTest::qWaitForWindowActive(&launcher.window));
    const std::string table = WriteTable(launcher.folder, "t.txt", 3, 3);
    launcher.box("txtInput0")->setText(QString::fromStdString(table));
    const struct {
      std::string output;
      std::string message;
    } cases[] = {
        {launcher.folder.File("t"),
         "File " + table + " is an input file of this run.\rChoose another output name."},
        {launcher.folder.File("o/"), "Add a file name to the path."},
    };
    for (const auto& c : cases) {
      // Both cases share one launcher, so the first message must go before the second run or Texts
      // would return two.
      launcher.messages.shown.clear();
      launcher.box("txtOutput")->setText(QString::fromStdString(c.output));
      launcher.window.RunRequest();
      QCOMPARE(launcher.messages.Texts(), std::vector<std::string>{c.message});
      QCOMPARE(launcher.messages.shown[0].title, std::string("Corvane Error"));
      QCOMPARE(launcher.messages.shown[0].icon, MessageIcon::Warning);
      QVERIFY(launcher.box("txtOutput")->hasFocus());
      QCOMPARE(launcher.box("txtOutput")->selectedText(), QString::fromStdString(c.output));
      QCOMPARE(launcher.model.shown, 0);
    }
  }

  // The table has 22 rows and 25 columns against the 3 by 3 the window starts with. Both
  // complaints come in one message, the found sizes go into the window, and the columns bar gets
  // the focus because the columns are wrong too.
  void aWrongSizeOffersTheSizeFoundAndFocusesTheColumnsBar() {
    Launcher launcher;
    launcher.box("txtInput0")
        ->setText(QString::fromStdString(WriteTable(launcher.folder, "big.txt", 22, 25)));
    launcher.box("txtOutput")->setText(QString::fromStdString(launcher.folder.File("out")));
    launcher.window.RunRequest();
    QCOMPARE(launcher.messages.shown.size(), size_t{1});
    QCOMPARE(launcher.messages.shown[0].text,
             std::string("Data are inconsistent with the indicated number of rows.\r Found 22 "
                         "rows.\rData are inconsistent with the indicated number of columns.\r "
                         "Found 25 columns."));
    QCOMPARE(launcher.window.rows().value(), 22);
    QCOMPARE(launcher.window.columns().value(), 25);
    QCOMPARE(launcher.box("txtColumns")->text(), QString("25"));
    QVERIFY(launcher.window.columns().bar()->hasFocus());
    QCOMPARE(launcher.model.shown, 0);

    // Nothing is changed between the two runs: the sizes filled in by the first are enough for the
    // second to reach the model.
    launcher.window.RunRequest();
    QCOMPARE(launcher.model.shown, 1);
    QCOMPARE(launcher.model.rows, 22);
  }

  // A file that cannot be read is reported once: no size was found, so none is offered.
  void aRefusedReadSaysSoOnceAndOffersNoSize() {
    Launcher launcher;
    // Sizes unlike the starting ones, so that both a reset and an offered size would show up in
    // the checks at the end.
    launcher.SetSize(5, 6);
    const std::string name = launcher.folder.File("bad.wk1");
    // The length is given because the bytes begin with a zero; a string built from the pointer
    // alone would end there and be empty.
    corvane::testing::WriteFileBytes(name,
                                     std::string("\x00\x00\x02\x00\x07\x04\x01\x00\x00\x00", 10));
    launcher.box("txtInput0")->setText(QString::fromStdString(name));
    launcher.box("txtOutput")->setText(QString::fromStdString(launcher.folder.File("out")));
    launcher.window.RunRequest();
    QCOMPARE(launcher.messages.Texts(),
             std::vector<std::string>{"File: " + name +
                                      " is not a Lotus v. 1.0 or 2.2 file.\rFile: " + name +
                                      ", record at byte 0."});
    QCOMPARE(launcher.messages.shown[0].title, std::string("Corvane - File Error"));
    QCOMPARE(launcher.window.rows().value(), 5);
    QCOMPARE(launcher.window.columns().value(), 6);
    QCOMPARE(launcher.model.shown, 0);
  }

  // The counterpart of the test with both sizes wrong: 12 rows differ from the starting 3 but the
  // 3 columns agree, so the focus goes to the rows bar.
  void aWrongRowCountAloneFocusesTheRowsBar() {
    Launcher launcher;
    launcher.box("txtInput0")
        ->setText(QString::fromStdString(WriteTable(launcher.folder, "tall.txt", 12, 3)));
    launcher.box("txtOutput")->setText(QString::fromStdString(launcher.folder.File("out")));
    launcher.window.RunRequest();
    QCOMPARE(launcher.window.rows().value(), 12);
    QVERIFY(launcher.window.rows().bar()->hasFocus());
  }

  // The state starts with C2 at width 14. During the run the dialog must see F6 at width 9, and
  // afterwards the state must equal the copy taken before, though multipliersOnly stays set.
  // Checking Check4 also changes the caption of Check2 and disables Check3, and unchecking it
  // undoes both.
  void multipliersOnlyUsesSixDecimalsForTheRunAndRestoresTheFormat() {
    Launcher launcher;
    launcher.state.numberFormat.Set("C2", 14);
    const corvane::NumberFormat before = launcher.state.numberFormat;
    launcher.box("txtInput0")
        ->setText(QString::fromStdString(WriteTable(launcher.folder, "t.txt", 3, 3)));
    launcher.box("txtOutput")->setText(QString::fromStdString(launcher.folder.File("out")));
    launcher.button("Check4")->setChecked(true);
    QCOMPARE(launcher.button("Check2")->text(), QString("Output to &WK1 file"));
    QVERIFY(!launcher.button("Check3")->isEnabled());
    launcher.window.RunRequest();
    QCOMPARE(launcher.model.shown, 1);
    QCOMPARE(launcher.model.format.code, std::string("F6"));
    QCOMPARE(launcher.model.format.width, 9);
    QVERIFY(!launcher.model.format.pattern.empty());
    QVERIFY(launcher.state.numberFormat == before);
    QVERIFY(launcher.state.multipliersOnly);
    launcher.button("Check4")->setChecked(false);
    QCOMPARE(launcher.button("Check2")->text(), QString("Output to print &file"));
    QVERIFY(launcher.button("Check3")->isEnabled());
  }

  // A matrix of multipliers may go to CSV and XLSX; reports may not, so the
  // boxes wait for "Multipliers only" and count only while it is checked.
  void csvAndXlsxAreForMultipliersOnly() {
    Launcher launcher;
    QAbstractButton* csv = launcher.button("CheckCsv");
    QAbstractButton* xlsx = launcher.button("CheckXlsx");
    QCOMPARE(csv->text(), QString("CSV file"));
    QCOMPARE(xlsx->text(), QString("XLSX workbook"));
    QVERIFY(!csv->isEnabled() && !xlsx->isEnabled());
    launcher.box("txtInput0")
        ->setText(QString::fromStdString(WriteTable(launcher.folder, "t.txt", 3, 3)));
    // Only the workbook exists beforehand, so the run asks about that one file although both
    // outputs are chosen.
    corvane::testing::WriteFileBytes(launcher.folder.File("OUT.xlsx"), "old");
    launcher.box("txtOutput")->setText(QString::fromStdString(launcher.folder.File("OUT")));
    launcher.button("Check4")->setChecked(true);
    QVERIFY(csv->isEnabled() && xlsx->isEnabled());
    csv->setChecked(true);
    xlsx->setChecked(true);
    launcher.window.RunRequest();
    QCOMPARE(launcher.messages.Texts(),
             std::vector<std::string>{"File " + launcher.folder.File("OUT.xlsx") +
                                      " exists.\rReplace existing file?"});
    QCOMPARE(launcher.model.shown, 1);
    QVERIFY(launcher.state.outputOptions.csv && launcher.state.outputOptions.xlsx);

    launcher.button("Check4")->setChecked(false);
    QVERIFY(!csv->isEnabled() && !xlsx->isEnabled());
    // The test never unchecks the CSV and XLSX boxes itself; unchecking Check4 must be enough to
    // keep both out of the options of this run.
    launcher.window.RunRequest();
    QCOMPARE(launcher.model.shown, 2);
    QVERIFY(!launcher.state.outputOptions.csv && !launcher.state.outputOptions.xlsx);
  }

  // OK is enabled at the start because kIoActivities has a dialog, and disabled once Option4 turns
  // the task into kSamActivities, which has none. The later clicks end in kIoPrices and must also
  // ask for the lists to be refilled.
  void okIsOfferedOnlyForModelsWithADialog() {
    Launcher launcher;
    QVERIFY(launcher.button("butOK")->isEnabled());
    launcher.button("Option4")->click();
    QCOMPARE(launcher.state.taskCode, corvane::task::kSamActivities);
    QVERIFY(!launcher.button("butOK")->isEnabled());
    launcher.button("Option3")->click();
    launcher.button("Option6")->click();
    QCOMPARE(launcher.state.taskCode, corvane::task::kIoPrices);
    QVERIFY(launcher.state.refillLists);
  }

  // Builds its own window, since the menus need a registry with a tool in it. OneFile is the only
  // one registered, so entries served by it, such as Invert, are enabled and Add is not.
  void menusCarryTheTaskCodes() {
    corvane::ProgramState state;
    RecordingMessages messages;
    corvane::DialogRegistry dialogs;
    RecordingTool oneFile;
    dialogs.tools[corvane::ToolWindow::OneFile] = &oneFile;
    IoWindow window(state, messages, dialogs);
    window.SetAlgebraCaptions();
    QMap<QString, QAction*> entries;
    for (QMenu* menu : window.Menus()) {
      for (QAction* action : menu->actions()) {
        // Keyed by caption over the menus and one level of submenus; of two entries with the same
        // caption, the later one would replace the earlier.
        entries[action->text()] = action;
        if (action->menu()) {
          for (QAction* inner : action->menu()->actions()) entries[inner->text()] = inner;
        }
      }
    }
    // The ampersands belong to the captions: QAction::text returns the text with its mnemonic
    // marks.
    const QStringList captions = {"&New Spreadsheet",
                                  "File &Translation",
                                  "Make &Small Files",
                                  "CSV/XLSX &Layout...",
                                  "E&xit",
                                  "&Compute coefficients",
                                  "[&I-A]",
                                  "Final Demand &Leakage",
                                  "&Production Technology",
                                  "&Mixed Technology",
                                  "&RAS adjustment",
                                  "&One matrix only",
                                  "&Make and Use",
                                  "Producti&vity Change",
                                  "&Add",
                                  "&Diagonalize",
                                  "&Invert",
                                  "&Multiply",
                                  "&Rescale",
                                  "&Solve equations",
                                  "S&ubtract",
                                  "&Transpose",
                                  "Ro&w sum Ai",
                                  "&Column sum i'A",
                                  QString("A") + QChar(0xEA),
                                  QString(QChar(0xEA)) + "A",
                                  "&Help on Help",
                                  "&Contents",
                                  "Estimate &Problem Size",
                                  "&About..."};
    // Has to come before the lookups below. QMap's operator[] inserts a null pointer for a missing
    // key, so a changed caption would otherwise crash the test instead of being named in its
    // failure.
    for (const QString& caption : captions)
      QVERIFY2(entries.contains(caption), qPrintable(caption));
    QVERIFY(entries["&Invert"]->isEnabled());
    QVERIFY(!entries["&Add"]->isEnabled());
    QVERIFY(!entries["&New Spreadsheet"]->isEnabled());
    QCOMPARE(entries["&Contents"]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    entries["[&I-A]"]->trigger();
    QCOMPARE(state.taskCode, corvane::task::kLeontiefMatrix);
    entries["File &Translation"]->trigger();
    QCOMPARE(state.taskCode, corvane::task::kFileTranslation);
    // Both entries open the same tool, which makes two openings; only the task code tells the jobs
    // apart.
    QCOMPARE(oneFile.opened, 2);
  }

  // Puts values into the state and the title that another task could have left there, then expects
  // Activate to replace all four. The task code returns to the one for the model options as they
  // stand, kIoActivities at the start.
  void activationRestoresTheLaunchersState() {
    Launcher launcher;
    launcher.state.taskCode = corvane::task::kInvert;
    launcher.state.errorTitle = "Spreadsheet Error";
    launcher.state.refillLists = false;
    launcher.window.setWindowTitle("Scanning memory. Wait...");
    launcher.window.Activate();
    QCOMPARE(launcher.window.windowTitle(), QString("Corvane"));
    QCOMPARE(launcher.state.errorTitle, std::string("Corvane Error"));
    QCOMPARE(launcher.state.taskCode, corvane::task::kIoActivities);
    QVERIFY(launcher.state.refillLists);
  }

  void droppingOneNumberOnAnotherSwapsTheirBoxes() {
    Launcher launcher;
    launcher.box("txtInput0")->setText("first.txt");
    launcher.box("txtInput3")->setText("last.txt");
    QCOMPARE(launcher.window.findChild<QLabel*>("lblInput3")->toolTip(),
             QString("Drag numbers to change the order of files."));
    auto* inputs = launcher.window.findChild<corvane::InputFileBoxes*>("Frame1");
    QVERIFY(inputs != nullptr);
    // The numbers count from zero, matching txtInput3 and txtInput0. The two names change places
    // and the boxes between them are not shifted.
    inputs->DropNumber(3, 0);
    QCOMPARE(launcher.box("txtInput0")->text(), QString("last.txt"));
    QCOMPARE(launcher.box("txtInput3")->text(), QString("first.txt"));
    // "last.txt" has 8 characters, so position 8 is just past its end.
    QCOMPARE(launcher.box("txtInput0")->cursorPosition(), 8);
  }
};

// Supplies the main function with a QApplication, which widgets need. The moc file is included
// below it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(IoWindowTest)
#include "io_window_test.moc"
