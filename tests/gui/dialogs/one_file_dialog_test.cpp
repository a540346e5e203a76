/*
 * Drives one modal dialog that serves many matrix tasks through its real widgets, then checks the
 * messages, focus, captions and output files that follow. Loaded holds a temporary folder with the
 * system A.TXT, the program state, a message recorder and the dialog. Its WhileShown stores the
 * task code, opens the dialog and runs the test's steps while it is up; within them Name states
 * the files and size, and a click on OK starts the request. Files can be checked after WhileShown
 * returns, but whether the dialog stayed open must be read inside the steps. The later tests tie
 * the dialog to the main window's menus, the help file and the batch runner.
 */
#include "gui/dialogs/one_file_dialog.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/cli/batch_run.h"
#include "core/values/task_code.h"
#include "gui/shell/io_window.h"
#include "tests/gui/dialogs/same_batch_files.h"
#include "tests/gui/dialogs/while_shown.h"
#include "tests/support/test_context.h"

namespace {

using corvane::MessageAnswer;
using corvane::MessageButtons;
using corvane::MessageIcon;
using corvane::OneFileDialog;
using corvane::testing::ReadFileBytes;
using corvane::testing::RecordingMessages;
using corvane::testing::TempFolder;
using corvane::testing::WriteFileBytes;
namespace task = corvane::task;

// A 2 x 3 system: the equations 2x + y = 5 and x + 3y = 10 and their
// right-hand side; as a matrix, its first two columns are regular.
constexpr const char* kSystem =
    " 1 , 0 ,First\r\n 2 , 0 ,Second\r\n 0 , 1 ,x\r\n1,1,2\r\n2,1,1\r\n 0 , 2 ,y\r\n1,2,1\r\n"
    "2,2,3\r\n 0 , 3 ,b\r\n1,3,5\r\n2,3,10\r\n";

// The dialog as the program loads it, with the system A.TXT in its folder.
struct Loaded {
  // The dialog gets the state and the recorder in its constructor, so a test can read back from
  // both what a run did.
  Loaded() : dialog(state, messages) {
    WriteFileBytes(folder.File("A.TXT"), kSystem);
    state.programFolder = folder.path().string();
  }

  // Opens the dialog for `code` and runs `steps` while it is up; whatever
  // is still open afterwards is cancelled.
  void WhileShown(int16_t code, const std::function<void()>& steps) {
    // Open takes no task argument, so the code has to be in the state before the dialog is shown.
    state.taskCode = code;
    // The call must be qualified: inside the struct the plain name finds this member, which hides
    // the free function.
    corvane::testing::WhileShown(
        dialog, [this] { dialog.Open(); }, steps);
  }

  // Puts both names into the temporary folder and states the size. The output name carries no
  // ending; the run adds one for each file type chosen, so OUT becomes OUT.txt, OUT.wk1, OUT.csv
  // or OUT.xlsx. For Solve, `columns` is the number of right-hand sides, not of columns in the
  // file.
  void Name(const std::string& input, const std::string& output, int rows, int columns) {
    dialog.inputs().box(0)->setText(QString::fromStdString(folder.File(input)));
    dialog.output().box()->setText(QString::fromStdString(folder.File(output)));
    dialog.sizes().rows().setValue(rows);
    dialog.sizes().columns().setValue(columns);
  }

  // Looks a control up by object name and type, at any depth below the dialog. The callers use the
  // result at once, so both the name and T have to match.
  template <typename T>
  T* Find(const char* name) {
    return dialog.findChild<T*>(name);
  }
  QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }
  // QAbstractButton covers push buttons, check boxes and radio buttons alike; labels and group
  // boxes do not derive from it and go through Find.
  QString Caption(const char* name) { return Find<QAbstractButton>(name)->text(); }

  // The dialog is declared last, so the state and messages it was given are built before it and
  // destroyed after it.
  TempFolder folder;
  corvane::ProgramState state;
  RecordingMessages messages;
  OneFileDialog dialog;
};

}  // namespace

// Qt Test runs each private slot as a separate test. Each makes its own Loaded, so none needs
// another to have run first.
class OneFileDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // The dialog is never opened here, so these are the values it has from its construction, before
  // a task's setup changes captions or choices.
  void theLoadedDialogHasItsControls() {
    Loaded t;
    QCOMPARE(t.dialog.windowTitle(), QString("Linear Algebra"));
    const std::pair<const char*, const char*> frames[] = {
        {"Frame1", "Input Filenames"}, {"Frame2", "Output to"}, {"Frame3", "Matrix Size"}};
    for (const auto& [name, title] : frames) QCOMPARE(t.Find<QGroupBox>(name)->title(), title);
    QCOMPARE(t.Find<QLabel>("lblInput0")->text(), QString("&1:"));
    QCOMPARE(t.Find<QLabel>("lblInput3")->text(), QString("&4:"));
    QCOMPARE(t.Caption("butInput"), QString("Browse..."));
    QCOMPARE(t.Caption("Check1"), QString("&ASCII text file"));
    QVERIFY(t.Find<QCheckBox>("Check1")->isChecked());
    QCOMPARE(t.Caption("Check2"), QString("&WK1 file(s)"));
    QVERIFY(!t.Find<QCheckBox>("Check2")->isChecked());
    QCOMPARE(t.Find<QLabel>("Label4")->text(), QString("F&ilename"));
    QCOMPARE(t.Text("txtRows"), QString("3"));
    QCOMPARE(t.Text("txtColumns"), QString("3"));
    QScrollBar* rows = t.Find<QScrollBar>("hsbRows");
    QCOMPARE(std::make_pair(rows->minimum(), rows->maximum()), std::make_pair(1, 1024));
    QCOMPARE(rows->pageStep(), 10);
    QCOMPARE(t.Caption("Option1"), QString("&Largest element in row"));
    QVERIFY(t.Find<QRadioButton>("Option1")->isChecked());
    QCOMPARE(t.Caption("Option2"), QString("Co&nstant:"));
    // isHidden, not isVisible: with the dialog itself not shown, isVisible is false for every
    // control, while isHidden tells those that would stay out of sight when it opens.
    QVERIFY(t.Find<QGroupBox>("Frame4")->isHidden());
    QCOMPARE(t.Caption("butOK"), QString("O&K"));
    QVERIFY(t.Find<QPushButton>("butOK")->isDefault());
    QCOMPARE(t.Caption("butCancel"), QString("Cancel"));
    QCOMPARE(t.Find<QMenu>("mnuFile")->title(), QString("&File"));
    QCOMPARE(t.Find<QAction>("mnuCancel")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QVERIFY(t.Find<QProgressBar>("ProgressBar1")->isHidden());
    QVERIFY(!t.Find<QLabel>("Image1")->pixmap().isNull());
  }

  // Opens the same dialog once for each task code and compares it with a table row. The error
  // title is read from the state, since it is there that an opening leaves it for later messages.
  void eachTaskSetsUpTheDialogWhenItOpens() {
    struct Case {
      int16_t code;
      QString caption;
      std::string title;
      QString rows, columns;
      bool rowsEnabled;
      QString frame4;  // empty: hidden
      QString option1, option2;
    };
    // The order of the rows tests the undoing. Invert disables the row controls and Transpose must
    // enable them again; Solve titles Frame4 "Rescale" with Yes and No, Rescale must turn that
    // into "Scale by" with its own two options, and the row sums after it must hide the frame.
    const Case cases[] = {
        {task::kInvert, "Invert", "Inversion Error", "&Rows:", "&Columns:", false, "", "", ""},
        {task::kTranspose, "Transpose", "Transposition Error", "&Rows:", "&Columns:", true, "", "",
         ""},
        {task::kDiagonalise, "Diagonalize", "Diagonalize Error", "&Rows:", "&Columns:", true, "",
         "", ""},
        {task::kSolve, "Solve linear equations", "Solver Error", "&Equations",
         "&Right-hand sides:", true, "Rescale", "Yes", "No"},
        {task::kRescale, "Rescale", "Rescale Error", "&Rows:", "&Columns:", true, "Scale by",
         "Largest in row", "Constant:"},
        {task::kRowSum, "Row sums c = Ai", "Row sums Error", "&Rows:", "&Columns:", true, "", "",
         ""},
        {task::kColumnSum, "Column sums c' = i'A", "Column sum Error", "&Rows:", "&Columns:", true,
         "", "", ""},
        {task::kBalanceOneMatrix, "Make a Balanced Input-Output Table", "IO Balancing Error",
         "&Rows:", "&Columns:", true, "", "", ""},
        {task::kLeontiefMatrix, "Create a Leontief Matrix", "Leontief Matrix Error",
         "&Rows:", "&Columns:", true, "", "", ""},
        {task::kCoefficients, "Convert to coefficients", "Coefficients Error",
         "&Rows:", "&Columns:", true, "", "", ""},
        {task::kFinalDemandLeakage, "Competitive FD Leakages", "FD Leakages Error",
         "&Rows:", "&Columns:", true, "", "", ""},
        {task::kSmallFiles, "Make Small Files", "Small Files Error", "&Rows:", "&Columns:", true,
         "", "", ""},
        {task::kFileTranslation, "File Translation", "Translation Error",
         "&Rows:", "&Columns:", true, "", "", ""},
    };
    Loaded t;
    // One dialog for all tasks, in turn: each opening undoes the last one's setup.
    for (const Case& c : cases) {
      // A failed check returns from this lambda only: the failure is recorded and the loop still
      // goes on to the next task.
      t.WhileShown(c.code, [&] {
        QCOMPARE(t.dialog.windowTitle(), c.caption);
        QCOMPARE(t.state.errorTitle, c.title);
        QCOMPARE(t.dialog.sizes().rowsLabel()->text(), c.rows);
        QCOMPARE(t.dialog.sizes().columnsLabel()->text(), c.columns);
        // Only Invert has its rows disabled. It reads a matrix of columns x columns, so the number
        // of columns alone gives the order.
        for (const char* name : {"txtRows", "hsbRows"}) {
          QCOMPARE(t.Find<QWidget>(name)->isEnabled(), c.rowsEnabled);
        }
        QCOMPARE(t.dialog.sizes().rowsLabel()->isEnabled(), c.rowsEnabled);
        QCOMPARE(t.Find<QGroupBox>("Frame4")->isVisible(), !c.frame4.isEmpty());
        // Leaves the steps of this case, not the test; what follows looks at the contents of a
        // visible Frame4.
        if (c.frame4.isEmpty()) return;
        QCOMPARE(t.Find<QGroupBox>("Frame4")->title(), c.frame4);
        QCOMPARE(t.Caption("Option1"), c.option1);
        QCOMPARE(t.Caption("Option2"), c.option2);
        // Solve and Rescale share the frame and its two radio buttons, but only Rescale has a
        // constant to enter.
        QCOMPARE(t.Find<QLineEdit>("txtConstant")->isVisible(), c.code == task::kRescale);
        // The dialog is loaded with Option1 chosen, so opening it for Solve has to move the choice
        // to No.
        if (c.code == task::kSolve) QVERIFY(t.Find<QRadioButton>("Option2")->isChecked());
      });
    }
  }

  // Each case starts from A.TXT, OUT and a stated 3 x 3, applies its change and presses OK. The
  // file really holds 2 x 3, so the one message expected also shows that these refusals come
  // before the file's size is compared with the stated one.
  void refusedRequestsAreShownAndFocusTheirControl() {
    struct Case {
      const char* what;
      int16_t code;
      std::function<void(Loaded&)> change;
      std::string message;
      std::string title;
      MessageIcon icon;
      const char* focus;
    };
    // Two cases change nothing. Diagonalize wants a vector, so 3 x 3 is already wrong for it; File
    // Translation finds Check1 still chosen from loading, which with A.TXT asks for text to text.
    const Case cases[] = {
        {"3 x 3 vector", task::kDiagonalise, [](Loaded&) {}, "Set dimensions of a vector.",
         "Diagonalize Error", MessageIcon::Warning, "txtRows"},
        {"one column", task::kRowSum, [](Loaded& t) { t.dialog.sizes().columns().setValue(1); },
         "Set dimensions of a matrix.", "Row sums Error", MessageIcon::Warning, "txtColumns"},
        {"one row", task::kCoefficients, [](Loaded& t) { t.dialog.sizes().rows().setValue(1); },
         "Set dimensions of a matrix.", "Coefficients Error", MessageIcon::Warning, "txtRows"},
        {"order 1", task::kInvert, [](Loaded& t) { t.dialog.sizes().columns().setValue(1); },
         "Set dimensions of a matrix.", "Inversion Error", MessageIcon::Warning, "txtColumns"},
        {"no input", task::kTranspose, [](Loaded& t) { t.dialog.inputs().box(0)->clear(); },
         "Enter input-file name(s).", "Transposition Error", MessageIcon::Warning, "txtInput0"},
        {"mixed types", task::kTranspose,
         [](Loaded& t) {
           // The file is empty, so only its name can tell the dialog that its type differs from
           // that of A.TXT in the first box.
           WriteFileBytes(t.folder.File("B.WK1"), "");
           t.dialog.inputs().box(1)->setText(QString::fromStdString(t.folder.File("B.WK1")));
         },
         "Can not mix input files of *.TXT, *.DIF and *.WK1 types.", "Transposition Error",
         MessageIcon::Warning, "txtInput1"},
        {"no output type", task::kTranspose,
         [](Loaded& t) { t.Find<QCheckBox>("Check1")->setChecked(false); },
         "Choose output file type.", "Transposition Error", MessageIcon::Warning, "Check1"},
        {"text to text", task::kFileTranslation, [](Loaded&) {},
         "No conversion is necessary when input and output files are of the same type.",
         "Translation Error", MessageIcon::Warning, "Check1"},
        {"no output name", task::kTranspose, [](Loaded& t) { t.dialog.output().box()->clear(); },
         "Enter an output-file name.", "Transposition Error", MessageIcon::Warning, "txtOutput"},
        {"balancing 1000 + 25", task::kBalanceOneMatrix,
         [](Loaded& t) {
           // Each number lies within the range 1 to 1024 of its box, but together they make 1025.
           // This is the only case here that is shown with the Error icon.
           t.dialog.sizes().rows().setValue(1000);
           t.dialog.sizes().columns().setValue(25);
         },
         "The problem is too large.", "IO Balancing Error", MessageIcon::Error, "txtRows"},
    };
    for (const Case& c : cases) {
      Loaded t;
      t.WhileShown(c.code, [&] {
        // Name has to come first, as it would overwrite the names and sizes that the case changes.
        t.Name("A.TXT", "OUT", 3, 3);
        c.change(t);
        t.dialog.okButton()->click();
        // Comparing the whole list also catches a second message, and it guards the next lines:
        // with no message recorded the steps end here, before shown[0] is read.
        QCOMPARE(t.messages.Texts(), std::vector<std::string>{c.message});
        QCOMPARE(t.messages.shown[0].title, c.title);
        QCOMPARE(t.messages.shown[0].icon, c.icon);
        auto* focused = t.dialog.findChild<QWidget*>(c.focus);
        QVERIFY2(focused->hasFocus(), c.what);
        // A box that holds text must have it selected, so that typing replaces it. The cleared
        // name boxes have nothing to select, and Check1 is no line edit.
        if (auto* edit = qobject_cast<QLineEdit*>(focused); edit && !edit->text().isEmpty()) {
          QVERIFY2(edit->hasSelectedText(), c.what);
        }
        QVERIFY(t.dialog.isVisible());
      });
      QVERIFY2(!std::filesystem::exists(t.folder.File("OUT.txt")), c.what);
    }
  }

  // A constant of 0 is allowed but has to be confirmed. The answer No must bring the user back to
  // the constant, with its text selected, and write nothing.
  void aRescaleByZeroAsksAndNoFocusesTheConstant() {
    Loaded t;
    // The answer has to be ready beforehand, because click() returns only after the request,
    // including its question, is over.
    t.messages.Answer(MessageAnswer::No);
    t.WhileShown(task::kRescale, [&] {
      // The stated size is that of A.TXT, so the zero constant is all there is to ask about.
      t.Name("A.TXT", "OUT", 2, 3);
      t.Find<QRadioButton>("Option2")->setChecked(true);
      t.Find<QLineEdit>("txtConstant")->setText("0");
      t.dialog.okButton()->click();
      QVERIFY(t.Find<QLineEdit>("txtConstant")->hasFocus());
      QVERIFY(t.Find<QLineEdit>("txtConstant")->hasSelectedText());
    });
    QCOMPARE(t.messages.shown.size(), size_t{1});
    QCOMPARE(t.messages.shown[0].text,
             std::string("Will set all matrix elements to zeros.\rIs this the intention?"));
    QCOMPARE(t.messages.shown[0].title, std::string("ReScale - Value Confirm"));
    QCOMPARE(t.messages.shown[0].icon, MessageIcon::Question);
    QCOMPARE(t.messages.shown[0].buttons, MessageButtons::YesNoCancel);
    QVERIFY(!std::filesystem::exists(t.folder.File("OUT.txt")));
  }

  // Follows a successful run to its end: the message, the file, the restored caption and cursor,
  // and the flag left in the state.
  void aTaskWritesItsResultAndTheDialogStaysOpen() {
    Loaded t;
    bool open = false;
    t.WhileShown(task::kRowSum, [&] {
      t.Name("A.TXT", "OUT", 2, 3);
      t.dialog.okButton()->click();
      // Read here because WhileShown cancels a dialog that is still open, after which it would
      // look closed in either case.
      open = t.dialog.isVisible();
      QCOMPARE(t.dialog.windowTitle(), QString("Row sums c = Ai"));
      // An override cursor applies to the whole application until it is restored, so the run must
      // not leave one behind.
      QVERIFY(!QApplication::overrideCursor());
    });
    QVERIFY(open);
    QCOMPARE(
        t.messages.Texts(),
        std::vector<std::string>{
            "Corvane has arrived at a solution.\rThe solution is in matrix A(2,1) filed as:\r" +
            t.folder.File("OUT.txt") + "\r"});
    // The sums run over the whole row, the right-hand side included: 2 + 1 + 5 = 8 and 1 + 3 + 10
    // = 14. A line with 0 as its second number titles a row, one with 0 as its first titles a
    // column, and the others give row, column and value.
    QCOMPARE(
        ReadFileBytes(t.folder.File("OUT.txt")),
        std::string(" 1 , 0 ,First\r\n 2 , 0 ,Second\r\n 0 , 1 ,TOTAL\r\n1,1,8\r\n2,1,14\r\n"));
    // A run asks for the lists of sectors to be filled anew; the productivity dialog clears this
    // flag once it has filled its own.
    QVERIFY(t.state.refillLists);
  }

  // Unlike the row sums, a translation closes the dialog when it succeeds, and it empties the
  // output box so that the name does not stand there at the next opening.
  void aTranslationClearsTheOutputNameAndCloses() {
    Loaded t;
    bool closed = false;
    t.WhileShown(task::kFileTranslation, [&] {
      t.Name("A.TXT", "OUT", 2, 3);
      // Text has to be switched off, since A.TXT is text itself and a translation to the same type
      // is refused.
      t.Find<QCheckBox>("Check1")->setChecked(false);
      t.Find<QCheckBox>("Check2")->setChecked(true);
      t.dialog.okButton()->click();
      closed = !t.dialog.isVisible();
    });
    QVERIFY(closed);
    QVERIFY(std::filesystem::exists(t.folder.File("OUT.wk1")));
    QCOMPARE(t.dialog.output().box()->text(), QString());
  }

  void csvAndXlsxBoxesFollowTheWk1BoxAndWriteOnlyWhenChecked() {
    Loaded t;
    auto* wk1 = t.Find<QCheckBox>("Check2");
    auto* csv = t.Find<QCheckBox>("CheckCsv");
    auto* xlsx = t.Find<QCheckBox>("CheckXlsx");
    QCOMPARE(csv->text(), QString("CSV file"));
    QCOMPARE(xlsx->text(), QString("XLSX workbook"));
    QVERIFY(!csv->isChecked() && !xlsx->isChecked());
    // The focus chain is the order of the Tab key: WK1, CSV, XLSX. The cast gives both sides of
    // QCOMPARE the same type.
    QCOMPARE(wk1->nextInFocusChain(), static_cast<QWidget*>(csv));
    QCOMPARE(csv->nextInFocusChain(), static_cast<QWidget*>(xlsx));

    t.WhileShown(task::kFileTranslation, [&] {
      t.Name("A.TXT", "OUT", 2, 3);
      // Check2 stays off as well, so this also shows that CSV and XLSX count as output types by
      // themselves.
      t.Find<QCheckBox>("Check1")->setChecked(false);
      csv->setChecked(true);
      xlsx->setChecked(true);
      t.dialog.okButton()->click();
    });
    // The corner cell is empty, titles are quoted and numbers are not; column b is the right-hand
    // side.
    QCOMPARE(ReadFileBytes(t.folder.File("OUT.csv")),
             std::string(",\"x\",\"y\",\"b\"\r\n\"First\",2,1,5\r\n\"Second\",1,3,10\r\n"));
    QVERIFY(std::filesystem::exists(t.folder.File("OUT.xlsx")));
    QVERIFY(!std::filesystem::exists(t.folder.File("OUT.txt")));

    // A later run without them writes neither again.
    std::filesystem::remove(t.folder.File("OUT.csv"));
    // The same dialog is opened again, so the boxes still stand as the first run left them. Check1
    // has to be set once more, or the request would be refused for want of an output type.
    t.WhileShown(task::kTranspose, [&] {
      t.Name("A.TXT", "T", 2, 3);
      csv->setChecked(false);
      xlsx->setChecked(false);
      t.Find<QCheckBox>("Check1")->setChecked(true);
      t.dialog.okButton()->click();
    });
    QVERIFY(std::filesystem::exists(t.folder.File("T.txt")));
    QVERIFY(!std::filesystem::exists(t.folder.File("T.csv")));
    QVERIFY(!std::filesystem::exists(t.folder.File("T.xlsx")));
  }

  // When the stated size does not fit the file, OK puts the size found into the boxes and moves
  // the focus to a scroll bar. The user can then accept the size with another OK.
  void aFileOfAnotherSizeOffersItsSizeByTask() {
    struct Case {
      int16_t code;
      int rows, columns;  // stated
      QString rowsShown, columnsShown;
      const char* focus;
    };
    // A.TXT has 2 rows and 3 columns. Solve is offered 2 equations and 3 - 2 = 1 right-hand side.
    // For Transpose the focus shows which number was wrong: the rows when 3 x 3 was stated, the
    // columns when 2 x 2 was.
    const Case cases[] = {
        // Invert reads columns x columns: the columns found are offered.
        {task::kInvert, 3, 2, "3", "3", "hsbColumns"},
        // Solve: the rows are the equations, the rest of the columns the right-hand sides.
        {task::kSolve, 3, 1, "2", "1", "hsbColumns"},
        {task::kTranspose, 3, 3, "2", "3", "hsbRows"},
        {task::kTranspose, 2, 2, "2", "3", "hsbColumns"},
    };
    for (const Case& c : cases) {
      Loaded t;
      t.WhileShown(c.code, [&] {
        t.Name("A.TXT", "OUT", c.rows, c.columns);
        t.dialog.okButton()->click();
        QCOMPARE(t.Text("txtRows"), c.rowsShown);
        QCOMPARE(t.Text("txtColumns"), c.columnsShown);
        QVERIFY2(t.Find<QWidget>(c.focus)->hasFocus(), c.focus);
      });
      // An offered size is not a run: nothing is written until OK is pressed again.
      QVERIFY(!std::filesystem::exists(t.folder.File("OUT.txt")));
    }
  }

  // For these two tasks the dialog only reads the matrix and passes it to a function set for the
  // code; until SetHandOff has been called, Serves denies the task.
  void theBalancingAndTheLeakagesTakeTheMatrixRead() {
    for (const int16_t code : {task::kBalanceOneMatrix, task::kFinalDemandLeakage}) {
      Loaded t;
      QVERIFY(!t.dialog.Serves(code));
      // Starts at 0, so the 10 expected below proves that the function ran and got the matrix
      // read: entry 2,3 of A.TXT is 10.
      double seen = 0;
      t.dialog.SetHandOff(
          code, [&seen](corvane::LabeledMatrix& workspace) { seen = workspace.at(2, 3); });
      QVERIFY(t.dialog.Serves(code));
      bool open = false;
      t.WhileShown(code, [&] {
        t.Name("A.TXT", "OUT", 2, 3);
        t.dialog.okButton()->click();
        open = t.dialog.isVisible();
      });
      QCOMPARE(seen, 10.0);
      // The balancing leaves the dialog open and the leakages close it. Neither shows a message
      // here, as the function set above reports nothing.
      QCOMPARE(open, code == task::kBalanceOneMatrix);
      QVERIFY(t.messages.shown.empty());
    }
  }

  // The window is given this dialog as its only tool. No hand-off is set on it, so the leakages
  // and the balancing of one matrix must stay disabled.
  void theMainWindowOffersEveryTaskButThoseWaitingForTheirDialog() {
    Loaded t;
    corvane::DialogRegistry dialogs;
    dialogs.tools[corvane::ToolWindow::OneFile] = &t.dialog;
    corvane::IoWindow window(t.state, t.messages, dialogs);
    std::map<QString, QAction*> entries;
    // Collects the entries of each menu and of its submenus one level down, by caption. The
    // captions keep their "&", so the names looked up below need it too.
    for (QMenu* menu : window.Menus()) {
      for (QAction* action : menu->actions()) {
        entries[action->text()] = action;
        if (action->menu()) {
          for (QAction* inner : action->menu()->actions()) entries[inner->text()] = inner;
        }
      }
    }
    for (const char* caption : {"File &Translation", "Make &Small Files", "&Compute coefficients",
                                "[&I-A]", "&Diagonalize", "&Invert", "&Rescale", "&Solve equations",
                                "&Transpose", "Ro&w sum Ai", "&Column sum i'A"}) {
      // at() throws for a caption that is not in the menus, where [] would add a null entry.
      QVERIFY2(entries.at(caption)->isEnabled(), caption);
    }
    QVERIFY(!entries.at("Final Demand &Leakage")->isEnabled());
    QVERIFY(!entries.at("&One matrix only")->isEnabled());
  }

  // Presses F1 under each task and looks for the emitted topic as an id in the help file. If the
  // file cannot be read, `html` stays empty and every search fails.
  void f1OpensTheTasksTopicOfTheHelpFile() {
    std::ifstream file(CORVANE_SOURCE_DIR "/data/help/corvane.html");
    std::stringstream html;
    html << file.rdbuf();
    // The two tasks that need a hand-off are not among these.
    const int16_t codes[] = {task::kInvert,     task::kTranspose,      task::kDiagonalise,
                             task::kSolve,      task::kRescale,        task::kRowSum,
                             task::kColumnSum,  task::kLeontiefMatrix, task::kCoefficients,
                             task::kSmallFiles, task::kFileTranslation};
    for (const int16_t code : codes) {
      Loaded t;
      QStringList topics;
      QObject::connect(&t.dialog, &OneFileDialog::helpRequested,
                       [&topics](const QString& topic) { topics << topic; });
      t.WhileShown(code, [&] { QTest::keyClick(&t.dialog, Qt::Key_F1); });
      // Checked before topics[0] is read; it also fails when one key press asks for help twice.
      QCOMPARE(topics.size(), 1);
      const std::string anchor = "id=\"" + topics[0].toStdString() + "\"";
      QVERIFY2(html.str().find(anchor) != std::string::npos, anchor.c_str());
    }
  }

  // Runs each task once through the dialog and once through the batch runner, on the same input
  // and with equal settings. A change to only one of the two paths shows up here.
  void aWindowRunAndTheSameBatchRunWriteIdenticalFiles() {
    struct Case {
      int16_t code;
      int rows, columns;
      std::vector<std::string> words;
    };
    // The words must state what Name states: 2 equations and 1 right-hand side for Solve, whose
    // result is x = 1 and y = 3, and 2 x 3 for the others.
    const Case cases[] = {
        {task::kSolve, 2, 1, {"solve", "--equations", "2", "--right-hand-sides", "1"}},
        {task::kTranspose, 2, 3, {"transpose", "--rows", "2", "--columns", "3"}},
        {task::kColumnSum, 2, 3, {"column-sums", "--rows", "2", "--columns", "3"}},
    };
    for (const Case& c : cases) {
      Loaded t;
      t.WhileShown(c.code, [&] {
        t.Name("A.TXT", "OUT", c.rows, c.columns);
        // Check1 is on from loading, so the window writes text and WK1, matching --text and --wk1
        // below.
        t.Find<QCheckBox>("Check2")->setChecked(true);
        t.dialog.okButton()->click();
      });
      // The batch run uses the same file names in a folder of its own, so it does not overwrite
      // the window's files.
      std::filesystem::create_directory(t.folder.File("batch"));
      std::vector<std::string> words = c.words;
      words.insert(words.end(), {"--input", t.folder.File("A.TXT"), "--text", "--wk1", "--output",
                                 t.folder.File("batch/OUT")});
      std::ostringstream out, err;
      QCOMPARE(corvane::cli::RunBatch(words, out, err), 0);
      QCOMPARE(err.str(), std::string());
      CheckSameBatchFiles(t.folder, {"OUT.txt", "OUT.wk1"});
    }
  }
};

// Supplies main with a QApplication. The class is defined in this .cpp, so the code that moc
// generates for it has to be included after it.
QTEST_MAIN(OneFileDialogTest)
#include "one_file_dialog_test.moc"
