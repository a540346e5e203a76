/*
 * Drives the dialog for two-matrix tasks through its real widgets and checks its texts, refusals,
 * results, hand-offs and help topics. Most tests build a Loaded, which keeps a temporary folder,
 * the program state and a message recorder around one dialog. Its WhileShown stores the task code,
 * opens the modal dialog and runs the test's steps inside it, so what can be seen only while the
 * dialog is up is copied to locals and compared after it closes. Name supplies a consistent
 * request, which a test may then spoil before it clicks OK.
 */
#include "gui/dialogs/two_files_dialog.h"

#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <sstream>

#include "app/cli/batch_run.h"
#include "core/values/task_code.h"
#include "gui/shell/io_window.h"
#include "tests/gui/dialogs/dialog_buttons.h"
#include "tests/gui/dialogs/same_batch_files.h"
#include "tests/gui/dialogs/while_shown.h"
#include "tests/gui/results/results_fixture.h"
#include "tests/support/test_context.h"
#include "tests/support/text_matrix_file.h"
#include "tests/support/written_matrix.h"

namespace {

using corvane::MessageAnswer;
using corvane::MessageIcon;
using corvane::TwoFilesDialog;
using corvane::testing::MatrixRows;
using corvane::testing::ReadFileBytes;
using corvane::testing::RecordingMessages;
using corvane::testing::TaggedMatrixFile;
using corvane::testing::TempFolder;
using corvane::testing::WriteFileBytes;
namespace task = corvane::task;

// The letter e with a circumflex, built from its code point so that the expected texts do not
// depend on the encoding of this source file.
const QString kE = QString(QChar(0xEA));

// The dialog as the program loads it, with matrix files to name.
struct Loaded {
  explicit Loaded(corvane::ResultsTable* results = nullptr) : dialog(state, messages, results) {
    // Runs after all members are built, so the dialog's constructor has already seen the state
    // without a program folder.
    state.programFolder = folder.path().string();
  }

  // Opens the dialog for `code` and runs `steps` while it is up; whatever
  // is still open afterwards is cancelled.
  void WhileShown(int16_t code, const std::function<void()>& steps) {
    // Open takes no argument here, so the task reaches the dialog through the state and must be
    // stored first.
    state.taskCode = code;
    corvane::testing::WhileShown(
        dialog, [this] { dialog.Open(); }, steps);
  }

  // Writes A and B, names them and the output, and states their sizes.
  void Name(const MatrixRows& a, const MatrixRows& b, const std::string& output = "C") {
    // Both matrices need at least one row, because the column counts below come from a[0] and
    // b[0]. A second call overwrites the same two files.
    WriteFileBytes(folder.File("A.txt"), TaggedMatrixFile(a, "A"));
    WriteFileBytes(folder.File("B.txt"), TaggedMatrixFile(b, "B"));
    dialog.filesA().box(0)->setText(QString::fromStdString(folder.File("A.txt")));
    // The second list numbers its boxes from 4 to 7, so its first box is 4.
    dialog.filesB().box(4)->setText(QString::fromStdString(folder.File("B.txt")));
    // The name has no ending. The ticked file types supply it, so "C" becomes C.txt, C.csv or
    // C.xlsx.
    dialog.output().box()->setText(QString::fromStdString(folder.File(output)));
    // The stated sizes match the files just written. A test that wants a mismatch has to change
    // them after this call.
    dialog.sizesA().rows().setValue(int(a.size()));
    dialog.sizesA().columns().setValue(int(a[0].size()));
    dialog.sizesB().rows().setValue(int(b.size()));
    dialog.sizesB().columns().setValue(int(b[0].size()));
  }

  // findChild gives null when the name or the type does not match, and callers use the result at
  // once, so `name` must be the exact object name of a child of type T.
  template <typename T>
  T* Find(const char* name) {
    return dialog.findChild<T*>(name);
  }
  QString Title(const char* frame) { return Find<QGroupBox>(frame)->title(); }

  TempFolder folder;
  corvane::ProgramState state;
  RecordingMessages messages;
  // Declared last because members are built in order of declaration and the dialog is constructed
  // from the state and the messages. It is also destroyed before them.
  TwoFilesDialog dialog;
};

// Being square, it conforms with itself for sums and products alike, so a refusal case that uses
// it on both sides fails for the one thing that case is about.
const MatrixRows k2x2 = {{1, 2}, {3, 4}};

}  // namespace

// Each slot builds its own dialog, so nothing carries over between tests. A failing QVERIFY or
// QCOMPARE normally returns from the function around it; inside the steps lambda that ends the
// steps alone, and the code after the dialog closes still runs.
class TwoFilesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void theLoadedDialogHasItsControls() {
    Loaded t;
    TwoFilesDialog& dialog = t.dialog;
    QCOMPARE(dialog.windowTitle(), QString("Linear Algebra"));
    QVERIFY(!dialog.windowIcon().isNull());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    // The ampersand marks the access key. Both size frames stand in one dialog, so B's labels use
    // o and u where A's use R and C.
    QCOMPARE(dialog.sizesA().rowsLabel()->text(), QString("&Rows:"));
    QCOMPARE(dialog.sizesA().columnsLabel()->text(), QString("&Columns:"));
    QCOMPARE(dialog.sizesB().rowsLabel()->text(), QString("R&ows:"));
    QCOMPARE(dialog.sizesB().columnsLabel()->text(), QString("Col&umns:"));
    for (const char* box : {"Txtrows0", "TxtColumns0", "Txtrows1", "TxtColumns1"}) {
      QCOMPARE(t.Find<QLineEdit>(box)->text(), QString("3"));
    }
    for (const char* bar : {"hsbRows0", "hsbColumns0", "hsbRows1", "hsbColumns1"}) {
      QScrollBar* scroll = t.Find<QScrollBar>(bar);
      // Comparing a pair checks both ends at once: a size runs from 1 to 1024, so a bar cannot
      // state an empty matrix.
      QCOMPARE(std::make_pair(scroll->minimum(), scroll->maximum()), std::make_pair(1, 1024));
      QCOMPARE(scroll->pageStep(), 10);
    }
    QCOMPARE(t.Find<QLabel>("lblInput0")->text(), QString("&1:"));
    // Box numbers run on through both lists while the labels start again: box 7 is the fourth of
    // the second list, hence "&4:".
    QCOMPARE(t.Find<QLabel>("lblInput7")->text(), QString("&4:"));
    QCOMPARE(t.Find<QPushButton>("butInput0")->text(), QString("Browse..."));
    QCOMPARE(t.Find<QPushButton>("butInput1")->text(), QString("Browse..."));
    QCOMPARE(t.Find<QCheckBox>("Check1")->text(), QString("&ASCII file"));
    QVERIFY(t.Find<QCheckBox>("Check1")->isChecked());
    QCOMPARE(t.Find<QCheckBox>("Check2")->text(), QString("&WK1 file(s)"));
    QVERIFY(!t.Find<QCheckBox>("Check2")->isChecked());
    QCOMPARE(t.Find<QLabel>("Label4")->text(), QString("F&ilename"));
    CheckDialogButtons(dialog, "O&K");
  }

  void eachTaskHasItsCaptionTitleAndFrames() {
    struct Case {
      int16_t code;
      QString caption;
      std::string title;
      QString inputA, inputB, sizeA, sizeB, output;  // an empty sizeB: hidden
    };
    const QString a = "Input Filenames for Matrix A", b = "Input Filenames for Matrix B";
    const QString sizeA = "Size of Matrix A", sizeB = "Size of Matrix B";
    const QString toC = "&Output Matrix C to";
    // The two vector tasks mirror each other: the vector is the second input when it scales
    // columns and the first when it scales rows, so the size titles change sides with it. The two
    // cases with an empty sizeB state one size for both files.
    const Case cases[] = {
        {task::kAdd, "Add: C = A + B", "Addition Error", a, b, sizeA, sizeB, toC},
        {task::kSubtract, "Subtract: C = A - B", "Subtraction Error", a, b, sizeA, sizeB, toC},
        {task::kMultiply, "Multiply: C = AB", "Multiplication Error", a, b, sizeA, sizeB, toC},
        {task::kScaleColumns, "Multiply: A" + kE + " = C", "Column multiply Error", a,
         "Filename for Vector e", sizeA, "Size of Vector e", toC},
        {task::kScaleRows, "Multiply: " + kE + "A = C", "Row multiply Error",
         "Filename for Vector e", b, "Size of Vector e", sizeB, toC},
        {task::kMixedTechnology, "Mixed Technology Assumption", "Mixed Technology Error",
         "Filename for Matrix V1", "Filename for Matrix V2", "Size of V = V1 + V2", "",
         "&Output Mixed Matrix to:"},
        {task::kBalanceMakeAndUse, "Balance Make and Use Tables", "Input-Output Balancing Error",
         "Use file name", "Make file name", "Size of Use", "Size of Make", "Send balanced IO to:"},
        {task::kProductivityChange, "Productivity Change", "Productivity Change Error",
         "File name for Year 0", "File name for Year 1", "Size of Files 0 and 1", "",
         "&Output results to:"},
    };
    // One dialog serves all cases in turn, so a title or a hidden frame left over from the task
    // before would fail the next case.
    Loaded t;
    for (const Case& c : cases) {
      QString caption, inputA, inputB, frameA, frameB, output;
      bool sizeBShown = false;
      t.WhileShown(c.code, [&] {
        caption = t.dialog.windowTitle();
        inputA = t.Title("Frame1_0");
        inputB = t.Title("Frame1_1");
        frameA = t.Title("Frame3_0");
        frameB = t.Title("Frame3_1");
        // Must be read while the dialog is up, since a child of a hidden window never counts as
        // visible.
        sizeBShown = t.Find<QGroupBox>("Frame3_1")->isVisible();
        output = t.Title("Frame2");
      });
      const QByteArray what = QByteArray::number(c.code);
      QVERIFY2(caption == c.caption, what);
      QVERIFY2(t.state.errorTitle == c.title, what);
      QVERIFY2(inputA == c.inputA && inputB == c.inputB, what);
      QVERIFY2(frameA == c.sizeA, what);
      QVERIFY2(sizeBShown == !c.sizeB.isEmpty(), what);
      // The title of a hidden size frame is not compared, as nobody can see it.
      if (sizeBShown) QVERIFY2(frameB == c.sizeB, what);
      QVERIFY2(output == c.output, what);
    }
  }

  void refusedRequestsAreShownAndFocusTheirControl() {
    // One refusal: `a` and `b` go through Name, `change` then spoils the request, and `message` is
    // the one warning expected. `focus` is the object name of the control that must get the focus,
    // or null where the case makes no claim about it.
    struct Case {
      const char* what;
      int16_t code;
      MatrixRows a, b;
      std::function<void(Loaded&)> change;
      std::string message;
      const char* focus;
    };
    const auto none = [](Loaded&) {};
    // The sizes are chosen to break one rule each. A 3 x 2 Make table has 3 rows against the 2
    // columns of Use, and a 1 x 3 one has 3 columns against its 2 rows. Sums need equal sizes,
    // which 3 x 4 and 4 x 4 are not. In the product, the 3 columns of A meet just 2 rows of B. A 2
    // x 2 matrix is neither a row nor a column vector.
    const Case cases[] = {
        {"no A", task::kAdd, k2x2, k2x2, [](Loaded& t) { t.dialog.filesA().box(0)->clear(); },
         "Enter input-file name(s).", "txtInput0"},
        {"no B", task::kAdd, k2x2, k2x2, [](Loaded& t) { t.dialog.filesB().box(4)->clear(); },
         "Enter input-file name(s).", "txtInput4"},
        {"mixed types in B", task::kAdd, k2x2, k2x2,
         [](Loaded& t) {
           // An empty file will do: the expected refusal is about the ending .wk1 beside B.txt,
           // not about the contents.
           WriteFileBytes(t.folder.File("B2.wk1"), "");
           t.dialog.filesB().box(5)->setText(QString::fromStdString(t.folder.File("B2.wk1")));
         },
         "Can not mix input files of *.TXT, *.DIF and *.WK1 types.", "txtInput5"},
        {"no output type", task::kAdd, k2x2, k2x2,
         [](Loaded& t) { t.Find<QCheckBox>("Check1")->setChecked(false); },
         "Choose output file type.", "Check1"},
        {"no output name", task::kAdd, k2x2, k2x2,
         [](Loaded& t) { t.dialog.output().box()->setText(" "); }, "Enter an output-file name.",
         "txtOutput"},
        {"make rows",
         task::kBalanceMakeAndUse,
         k2x2,
         {{1, 1}, {1, 1}, {1, 1}},
         none,
         "The Make matrix cannot have more industry rows than the number of industry and final "
         "demand columns in the Use matrix.",
         "Txtrows1"},
        {"make columns",
         task::kBalanceMakeAndUse,
         k2x2,
         {{1, 1, 1}},
         none,
         "The Make matrix cannot have more commodity columns than the number of rows in the Use "
         "matrix.",
         "TxtColumns1"},
        {"3 x 4 plus 4 x 4",
         task::kAdd,
         {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}},
         {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}},
         none,
         "Incompatible matrix dimensions.",
         nullptr},
        {"2 x 2 less 2 x 3",
         task::kSubtract,
         k2x2,
         {{1, 1, 1}, {1, 1, 1}},
         none,
         "Incompatible matrix dimensions.",
         nullptr},
        {"2 x 3 by 2 x 2",
         task::kMultiply,
         {{1, 2, 3}, {4, 5, 6}},
         k2x2,
         none,
         "Non-conforming matrices.",
         nullptr},
        {"2 x 2 e for Ae", task::kScaleColumns, k2x2, k2x2, none, "Enter a row vector.",
         "Txtrows1"},
        {"2 x 2 e for eA", task::kScaleRows, k2x2, k2x2, none, "Enter a column vector.",
         "Txtrows0"},
    };
    for (const Case& c : cases) {
      Loaded t;
      // The balancing task is not served until it has a hand-off. An empty function is enough,
      // since its two cases expect a refusal.
      t.dialog.SetHandOff(task::kBalanceMakeAndUse, [](auto&, auto&) {});
      // `open` and `focused` start false, so steps that never ran fail the case. `selected` starts
      // true because an empty box, or a control that is no text box, has nothing to select.
      bool open = false, focused = false, selected = true;
      t.WhileShown(c.code, [&] {
        t.Name(c.a, c.b);
        // Comes after Name, which would otherwise fill in again the names that some cases clear.
        c.change(t);
        t.dialog.okButton()->click();
        open = t.dialog.isVisible();
        if (c.focus == nullptr) return;
        QWidget* control = t.dialog.findChild<QWidget*>(c.focus);
        focused = control->hasFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(control); edit && !edit->text().isEmpty()) {
          selected = edit->hasSelectedText();
        }
      });
      QVERIFY2(open, c.what);
      // Comparing the whole list also rules out a second message after the first.
      QVERIFY2(t.messages.Texts() == std::vector<std::string>{c.message}, c.what);
      QCOMPARE(t.messages.shown[0].title, t.state.errorTitle);
      QCOMPARE(t.messages.shown[0].icon, MessageIcon::Warning);
      if (c.focus != nullptr) QVERIFY2(focused && selected, c.what);
      QVERIFY2(!std::filesystem::exists(t.folder.File("C.txt")), c.what);
    }
  }

  void aProductWritesItsFileAndTheDialogStaysOpen() {
    Loaded t;
    bool open = false;
    t.WhileShown(task::kMultiply, [&] {
      // B has one row more than the 3 columns of A, and the task accepts it. The product uses the
      // first three rows: 1*1 + 2*0 + 3*1 = 4 and 1*0 + 2*1 + 3*1 = 5, then 4 + 6 = 10 and 5 + 6 =
      // 11. Had the row of 1000s entered the sums, the values would be far larger.
      t.Name({{1, 2, 3}, {4, 5, 6}}, {{1, 0}, {0, 1}, {1, 1}, {1000, 1000}});
      t.dialog.okButton()->click();
      open = t.dialog.isVisible();
    });
    QVERIFY(open);
    QCOMPARE(t.messages.shown.size(), size_t{1});
    QCOMPARE(t.messages.shown[0].icon, MessageIcon::Information);
    // The size is that of the product, the rows of A by the columns of B, and the path shows the
    // ending that was added to "C".
    QCOMPARE(t.messages.shown[0].text,
             "Corvane has arrived at a solution.\rThe solution is in matrix A(2,2) filed as:\r" +
                 t.folder.File("C.txt") + "\r");
    const std::string text = ReadFileBytes(t.folder.File("C.txt"));
    // Entries are written as row, column, value. The line end belongs to the search text so that a
    // 4 cannot match the start of a longer number.
    for (const char* line : {"1,1,4\r\n", "1,2,5\r\n", "2,1,10\r\n", "2,2,11\r\n"}) {
      QVERIFY2(text.find(line) != std::string::npos, text.c_str());
    }
    // The product takes its row labels from A and its column labels from B, which the tags given
    // in Name make visible.
    QVERIFY2(text.find("AR2") != std::string::npos && text.find("BC2") != std::string::npos,
             text.c_str());
  }

  // The shared output frame: CSV and XLSX beside text and WK1, written and read back.
  void aProductGoesToCsvAndXlsx() {
    Loaded t;
    QCOMPARE(t.Find<QCheckBox>("CheckCsv")->text(), QString("CSV file"));
    QCOMPARE(t.Find<QCheckBox>("CheckXlsx")->text(), QString("XLSX workbook"));
    QVERIFY(!t.Find<QCheckBox>("CheckCsv")->isChecked());
    t.WhileShown(task::kMultiply, [&] {
      t.Name({{1, 2, 3}, {4, 5, 6}}, {{1, 0}, {0, 1}, {1, 1}, {1000, 1000}});
      // Text output is ticked by default; switching it off is what makes the missing C.txt below a
      // real check.
      t.Find<QCheckBox>("Check1")->setChecked(false);
      t.Find<QCheckBox>("CheckCsv")->setChecked(true);
      t.Find<QCheckBox>("CheckXlsx")->setChecked(true);
      t.dialog.okButton()->click();
    });
    QVERIFY(!std::filesystem::exists(t.folder.File("C.txt")));
    for (const char* name : {"C.csv", "C.xlsx"}) {
      // The same product as in the test above, so the same four values are expected. Rows and
      // columns count from 1.
      const corvane::LabeledMatrix c =
          corvane::testing::ReadWrittenMatrix(t.folder.File(name), 2, 2);
      QCOMPARE(c.at(1, 1), 4.0);
      QCOMPARE(c.at(1, 2), 5.0);
      QCOMPARE(c.at(2, 1), 10.0);
      QCOMPARE(c.at(2, 2), 11.0);
      QVERIFY2(c.rowLabel(2).starts_with("AR2"), name);
      QVERIFY2(c.columnLabel(2).starts_with("BC2"), name);
    }
  }

  void aFileOfAnotherSizeOffersItsSizeInItsOwnFrame() {
    Loaded t;
    bool rowsBarFocused = false;
    t.WhileShown(task::kAdd, [&] {
      t.Name(k2x2, k2x2);
      // Set after Name, which has just stated the true 2 rows, so that the file and the stated
      // size disagree.
      t.dialog.sizesB().rows().setValue(3);
      t.dialog.okButton()->click();
      rowsBarFocused = t.Find<QScrollBar>("hsbRows1")->hasFocus();
    });
    QCOMPARE(t.messages.Texts(),
             std::vector<std::string>{
                 "Data are inconsistent with the indicated number of rows.\r Found 2 rows.\r"});
    // The bar going from 3 to 2 shows that the size found in the file was put into the frame of B,
    // the matrix at fault.
    QCOMPARE(t.dialog.sizesB().rows().value(), 2);
    QCOMPARE(t.dialog.sizesA().rows().value(), 2);
    QVERIFY(rowsBarFocused);
  }

  // Both runs answer No to the totals question, so the variant follows from the tables: the 4 x 4
  // pair gives the traditional caption and the 4 x 3 pair the alternative one, within a single
  // opening of the dialog.
  void mixedTechnologyChoosesItsVariantAtEveryOk() {
    Loaded t;
    const MatrixRows v1 = {{5, 0, 0, 0}, {0, 7, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 4}};
    const MatrixRows v2 = {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
    QStringList captions;
    t.WhileShown(task::kMixedTechnology, [&] {
      t.Name(v1, v2);
      // Queued before the click, because the click returns only when the run and its messages are
      // over.
      t.messages.Answer(MessageAnswer::No);
      t.dialog.okButton()->click();
      captions << t.dialog.windowTitle();
      // Writes a second pair of files but keeps the output name, which is why the next run first
      // asks about replacing C.txt.
      t.Name({{5, 0, 0}, {0, 7, 0}, {0, 0, 2}, {1, 1, 1}},
             {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
      t.messages.Answer(MessageAnswer::Yes);  // replace the first run's file
      // Answers are queued in the order of the messages: replace the file, totals question,
      // closing message.
      t.messages.Answer(MessageAnswer::No);
      t.messages.Answer(MessageAnswer::Ok);
      t.dialog.okButton()->click();
      captions << t.dialog.windowTitle();
    });
    QCOMPARE(captions, (QStringList{"Traditional Mixed Technology Assumption",
                                    "Alternative Mixed Technology Assumption"}));
    const auto& shown = t.messages.shown;
    // The totals question and the closing message, then the same after the replace question.
    QCOMPARE(shown.size(), size_t{5});
    QCOMPARE(shown[0].title, std::string("Mixed Technology - File Description"));
    QCOMPARE(shown[0].icon, MessageIcon::Question);
    QCOMPARE(shown[3].title, std::string("Mixed Technology - File Description"));
    QCOMPARE(shown[4].text,
             "Corvane has arrived at a solution.\rThe solution is in matrix A(4,3) filed as:\r" +
                 t.folder.File("C.txt") + "\r");
  }

  void productivityChangeSwitchesTheScreenOnWithinTheWindowLimit() {
    corvane::testing::ResultsFixture f;
    // Fills the table with results windows first, so that the dialog finds no room for another.
    // What the files hold does not matter here.
    for (int i = 0; i < 8; ++i) QVERIFY(f.Show("r.txt", "x\r\n"));
    TwoFilesDialog dialog(f.state, f.messages, &f.table);
    dialog.SetHandOff(task::kProductivityChange, [](auto&, auto&) {});
    f.state.taskCode = task::kProductivityChange;
    // No input files are named, so OK ends in the usual refusal. That second message shows that
    // the full table did not keep the dialog from opening.
    corvane::testing::WhileShown(
        dialog, [&] { dialog.Open(); }, [&] { dialog.okButton()->click(); });
    QCOMPARE(f.messages.Texts(), (std::vector<std::string>{"Close Results windows and try again.",
                                                           "Enter input-file name(s)."}));
    QCOMPARE(f.messages.shown[0].title, std::string("Out of Memory for Results"));
    QCOMPARE(f.messages.shown[0].icon, MessageIcon::Information);
    // With the windows used up, screen output has to end switched off.
    QVERIFY(!f.state.outputOptions.screen);
  }

  void balancingAndProductivityHandTheirTablesOnOnceTheirDialogIsThere() {
    Loaded t;
    for (const int16_t code : {task::kBalanceMakeAndUse, task::kProductivityChange}) {
      // Holds for both passes, since setting the hand-off of one task must not make the other one
      // served.
      QVERIFY(!t.dialog.Serves(code));
      std::vector<int> sizes;
      // The function refers to `sizes`, which lives for one pass of the loop, so it may be called
      // only within that pass. Each pass sets the function of its own task.
      t.dialog.SetHandOff(code, [&](corvane::LabeledMatrix& a, corvane::LabeledMatrix& b) {
        sizes = {a.rows(), a.columns(), b.rows(), b.columns()};
      });
      QVERIFY(t.dialog.Serves(code));
      QString caption;
      t.WhileShown(code, [&] {
        t.Name({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {{1, 1}, {1, 1}});
        if (code == task::kProductivityChange) {
          // This task states one size for both files, so the 2 x 2 file is replaced by a 3 x 3
          // one. The bars of B still say 2 x 2, yet 3 x 3 is expected below.
          WriteFileBytes(t.folder.File("B.txt"),
                         TaggedMatrixFile({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, "B"));
        }
        const QString before = t.dialog.windowTitle();
        t.dialog.okButton()->click();
        // The dialog keeps its task's caption, not the reading's.
        QCOMPARE(t.dialog.windowTitle(), before);
      });
      // Use comes first and Make second, so balancing hands on 3 x 3 and then 2 x 2.
      QCOMPARE(sizes, (code == task::kProductivityChange ? std::vector<int>{3, 3, 3, 3}
                                                         : std::vector<int>{3, 3, 2, 2}));
    }
    // These six are served without any hand-off.
    for (const int16_t code : {task::kAdd, task::kSubtract, task::kMultiply, task::kScaleColumns,
                               task::kScaleRows, task::kMixedTechnology}) {
      QVERIFY(t.dialog.Serves(code));
    }
    QVERIFY(!t.dialog.Serves(task::kInvert));
  }

  // Make stands left of Use, as in the technology dialog; other tasks keep A on the left.
  void theMakeTableStandsLeftOfTheUseTable() {
    Loaded t;
    // Balancing comes first so that the second pass also checks that the frames move back.
    for (const int16_t code : {task::kBalanceMakeAndUse, task::kAdd}) {
      bool aLeft = false;
      t.WhileShown(code, [&] {
        for (const char* frames : {"Frame1_", "Frame3_"}) {
          const QString name(frames);
          // x() counts from the parent widget and is read while the dialog is up, when its layout
          // has placed the frames.
          aLeft = t.Find<QGroupBox>(qPrintable(name + "0"))->x() <
                  t.Find<QGroupBox>(qPrintable(name + "1"))->x();
          QCOMPARE(aLeft, code != task::kBalanceMakeAndUse);
        }
      });
      // Only the place on the screen changes: Make is still the second input, with the frame and
      // boxes of B.
      QCOMPARE(t.Title("Frame1_1"), code == task::kBalanceMakeAndUse
                                        ? QString("Make file name")
                                        : QString("Input Filenames for Matrix B"));
    }
  }

  void theMainWindowOffersTheTasksThatTheDialogServes() {
    corvane::ProgramState state;
    RecordingMessages messages;
    // Has no hand-offs, which is why the last two entries checked below must be disabled. It is
    // declared before the window, so it outlives the window that reaches it through the registry.
    TwoFilesDialog dialog(state, messages);
    corvane::DialogRegistry dialogs;
    dialogs.tools[corvane::ToolWindow::TwoFiles] = &dialog;
    corvane::IoWindow window(state, messages, dialogs);
    window.SetAlgebraCaptions();
    // Maps the text of an entry to whether it is enabled, for the menus and one level of submenus.
    QMap<QString, bool> enabled;
    for (QMenu* menu : window.Menus()) {
      for (QAction* action : menu->actions()) {
        enabled[action->text()] = action->isEnabled();
        if (action->menu()) {
          for (QAction* inner : action->menu()->actions())
            enabled[inner->text()] = inner->isEnabled();
        }
      }
    }
    for (const QString& entry : {QString("&Add"), QString("S&ubtract"), QString("&Multiply"),
                                 "A" + kE, kE + "A", QString("&Mixed Technology")}) {
      // An entry that is missing from the map yields false, so a renamed one fails as well.
      QVERIFY2(enabled.value(entry), qPrintable(entry));
    }
    // Here the default is true, so that a missing entry cannot pass for a disabled one.
    QVERIFY(!enabled.value("&Make and Use", true));
    QVERIFY(!enabled.value("Producti&vity Change", true));
  }

  void f1OpensTheTasksTopicOfTheHelpFile() {
    QFile help(QString(CORVANE_SOURCE_DIR) + "/data/help/corvane.html");
    QVERIFY(help.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(help.readAll());
    Loaded t;
    QSignalSpy asked(&t.dialog, &TwoFilesDialog::helpRequested);
    for (const int16_t code : {task::kAdd, task::kSubtract, task::kMultiply, task::kScaleColumns,
                               task::kScaleRows, task::kMixedTechnology}) {
      // The key needs an active window, which WhileShown waits for before it runs the steps.
      t.WhileShown(code, [&] { QTest::keyClick(&t.dialog, Qt::Key_F1); });
    }
    QCOMPARE(asked.count(), 6);
    QStringList topics;
    for (const QList<QVariant>& signal : asked) topics << signal[0].toString();
    // Still six afterwards means that no two tasks share a topic.
    topics.removeDuplicates();
    QCOMPARE(topics.size(), 6);
    for (const QString& topic : topics) {
      QVERIFY2(html.contains("id=\"" + topic + "\""), qPrintable(topic));
    }
  }

  void aWindowRunAndTheSameBatchRunWriteIdenticalFiles() {
    struct Case {
      int16_t code;
      MatrixRows a, b;
      std::vector<std::string> words;
    };
    // The words state the same sizes that Name sets in the dialog. The product again has a surplus
    // row in B, this time of sevens.
    const Case cases[] = {
        {task::kMultiply,
         {{1.5, 2, 3}, {4, 5, 6.25}},
         {{1, 0}, {0, 1}, {1, 1}, {7, 7}},
         {"multiply", "--rows", "2", "--columns", "3", "--rows-b", "4", "--columns-b", "2"}},
        // The alternative variant with totals on file: a 3 x 5 make table.
        {task::kMixedTechnology,
         {{50, 4, 1, 3, 0}, {3, 40, 2, 0, 6}, {2, 1, 30, 2, 2}},
         {{5, 2, 1, 9, 1}, {1, 6, 2, 1, 8}, {2, 1, 4, 3, 3}},
         {"mixed-technology", "--rows", "3", "--columns", "5", "--totals-on-file"}},
    };
    for (const Case& c : cases) {
      Loaded t;
      t.WhileShown(c.code, [&] {
        t.Name(c.a, c.b, "OUT");
        // Text is already ticked, so this run writes both types, matching --text and --wk1 below.
        t.Find<QCheckBox>("Check2")->setChecked(true);
        t.dialog.okButton()->click();
      });
      std::filesystem::create_directory(t.folder.File("batch"));
      std::vector<std::string> words = c.words;
      // The batch run reads the very files that the window run read, but writes to a folder of its
      // own, so neither output overwrites the other.
      words.insert(words.end(),
                   {"--input", t.folder.File("A.txt"), "--input-b", t.folder.File("B.txt"),
                    "--text", "--wk1", "--output", t.folder.File("batch/OUT")});
      std::ostringstream out, err;
      QCOMPARE(corvane::cli::RunBatch(words, out, err), 0);
      QCOMPARE(err.str(), std::string());
      CheckSameBatchFiles(t.folder, {"OUT.txt", "OUT.wk1"});
      // A failed check inside the helper returns from the helper alone, so the loop has to be
      // stopped here.
      if (QTest::currentTestFailed()) return;
    }
  }
};

// The class with Q_OBJECT stands in a .cpp file, so the .moc file has to be included after it for
// the test slots to be found.
QTEST_MAIN(TwoFilesDialogTest)
#include "two_files_dialog_test.moc"
