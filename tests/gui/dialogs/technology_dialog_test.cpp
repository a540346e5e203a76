/*
 * Exercises the dialog that turns a Make and a Use matrix into a symmetric table, from its
 * controls as built to the files a run writes. The Loaded fixture holds the dialog, the projection
 * dialog it opens to have the Use matrix described, and the program state and message recorder
 * that both share. A run happens inside the click on OK, and the projection dialog comes up in the
 * middle of it, so steps for that dialog must be queued with OnDescription or Describe before the
 * click. Results are then read from the recorded messages, the shared state, the widgets and the
 * temporary folder.
 */
#include "gui/dialogs/technology_dialog.h"

#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <sstream>

#include "app/cli/batch_run.h"
#include "core/models/use_matrix_description.h"
#include "core/values/task_code.h"
#include "tests/gui/dialogs/mark_items.h"
#include "tests/gui/dialogs/same_batch_files.h"
#include "tests/gui/dialogs/while_shown.h"
#include "tests/support/labeled_table.h"
#include "tests/support/make_use_tables.h"
#include "tests/support/test_context.h"

namespace {

using corvane::IOProjectionDialog;
using corvane::MessageAnswer;
using corvane::MessageIcon;
using corvane::TechnologyDialog;
using corvane::testing::MarkItems;
using corvane::testing::ReadFileBytes;
using corvane::testing::RecordingMessages;
using corvane::testing::TempFolder;

constexpr const char* kTitle = "Production Technology";

// The dialog as the program loads it, with the projection dialog that
// describes its Use matrix, and the example's files named.
struct Loaded {
  // Writes two pairs of matrices. MAKE.TXT and USE.TXT fit the sizes that Name() enters; MAKE3.TXT
  // and USE3.TXT have three industries, so a test that means to run them must change the sizes
  // after Name().
  Loaded() : describer(state, messages, nullptr), dialog(state, messages, describer) {
    using corvane::testing::TextMatrixBytes;
    corvane::testing::WriteFileBytes(folder.File("MAKE.TXT"),
                                     TextMatrixBytes(corvane::testing::MixedMake()));
    corvane::testing::WriteFileBytes(folder.File("USE.TXT"),
                                     TextMatrixBytes(corvane::testing::TwoByTwoUse()));
    corvane::testing::WriteFileBytes(folder.File("USE3.TXT"),
                                     TextMatrixBytes(corvane::testing::ThreeIndustryUse()));
    corvane::testing::WriteFileBytes(folder.File("MAKE3.TXT"),
                                     TextMatrixBytes(corvane::testing::ThreeIndustryMake()));
    state.programFolder = folder.path().string();
    // The run test checks that this code is in place after the projection dialog has been used,
    // since both dialogs work on the same state.
    state.taskCode = corvane::task::kIoActivities;
  }

  // Opens the dialog and runs `steps` while it is up; whatever is still
  // open afterwards is cancelled.
  void WhileShown(const std::function<void()>& steps) {
    // The qualified name is needed: inside this member, a plain WhileShown would find the member
    // itself and not the helper.
    corvane::testing::WhileShown(
        dialog, [this] { dialog.Open(); }, steps);
  }

  // When the projection dialog next shows, runs `steps` on it; then it is
  // cancelled unless the steps closed it. (The reads before it let events
  // run, so the steps wait until it is up.)
  void OnDescription(const std::function<void(IOProjectionDialog&)>& steps) {
    // Being a child of the projection dialog, a watch that never sees it shown is deleted along
    // with it.
    auto* watch = new QTimer(&describer);
    // The steps are captured by value because this function returns long before they run.
    QObject::connect(watch, &QTimer::timeout, &describer, [this, watch, steps] {
      if (!describer.isVisible()) return;
      // Stopped before the steps begin: they let events run, and a timer still ticking could start
      // them a second time.
      watch->stop();
      watch->deleteLater();
      corvane::testing::StepsWhenActive(describer, [this, steps] { steps(describer); });
    });
    // With an interval of 0 the timer fires whenever the event loop has no other events waiting,
    // so visibility is polled without holding up the run.
    watch->start(0);
  }

  // Marks industries 1..n and commodities 1..2 and presses OK.
  void Describe(int industries = 2) {
    // List items count from 0, so Describe(3) marks items 0 to 2, which are industries 1 to 3. The
    // primary inputs are items 2 and 3, the two Use rows that follow the two commodities.
    OnDescription([industries](IOProjectionDialog& d) {
      MarkItems(d.lists().list(corvane::kIndustryList), {0, industries - 1});
      MarkItems(d.lists().list(corvane::kCommodityList), {0, 1});
      MarkItems(d.lists().list(corvane::kPrimaryInputList), {2, 3});
      d.okButton()->click();
    });
  }

  // Enters a complete request that is accepted for MAKE.TXT and USE.TXT; tests then change single
  // fields. The input boxes are numbered through both frames, so the first Use file goes into box
  // 4. The Use size of 4 rows is 2 commodities plus 2 primary inputs. The output name is given
  // without an extension, and the run adds one for each file type chosen.
  void Name(const std::string& make, const std::string& use, const std::string& output) {
    dialog.makeFiles().box(0)->setText(QString::fromStdString(folder.File(make)));
    dialog.useFiles().box(4)->setText(QString::fromStdString(folder.File(use)));
    dialog.output().box()->setText(QString::fromStdString(folder.File(output)));
    dialog.makeSize().rows().setValue(2);
    dialog.makeSize().columns().setValue(2);
    dialog.useSize().rows().setValue(4);
    dialog.useSize().columns().setValue(4);
  }

  // Looks a control up by its object name. The result is null when no child of type T has that
  // name, and callers use it unchecked, so names and types here must match those the dialog sets.
  template <typename T>
  T* Find(const char* name) {
    return dialog.findChild<T*>(name);
  }
  QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }

  // The order of these members matters: the projection dialog is built from the state and
  // messages, and the dialog from all three. Destruction goes the other way, so both dialogs are
  // gone before the objects they were given.
  TempFolder folder;
  corvane::ProgramState state;
  RecordingMessages messages;
  IOProjectionDialog describer;
  TechnologyDialog dialog;
};

}  // namespace

// Qt Test runs each private slot as a test of its own. None depends on another, as they build a
// fresh Loaded, and with it a new temporary folder, for every request they try.
class TechnologyDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void theLoadedDialogHasItsControls() {
    Loaded t;
    TechnologyDialog& dialog = t.dialog;
    QCOMPARE(dialog.windowTitle(), QString(kTitle));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
    const std::pair<const char*, const char*> frames[] = {
        {"Frame4", "Technology Assumption"},       {"Frame5", "Symmetric Matrix Dimensions"},
        {"Frame1_0", "Make Matrix File Name(s) "}, {"Frame1_1", "Use Matrix File Name(s) "},
        {"Frame3_0", "Size of the Make Matrix "},  {"Frame3_1", "Size of the Use Matrix "},
        {"Frame2", "Output Symmetric Matrix to"}};
    // Titles are compared exactly, including the space that ends some of them.
    for (const auto& [name, title] : frames) QCOMPARE(t.Find<QGroupBox>(name)->title(), title);
    const std::pair<const char*, const char*> options[] = {{"Option1", "I&ndustry"},
                                                           {"Option2", "Co&mmodity"},
                                                           {"Option3", "Industr&y x industry"},
                                                           {"Option4", "Commo&dity x commodity"}};
    for (const auto& [name, caption] : options) {
      QCOMPARE(t.Find<QRadioButton>(name)->text(), QString(caption));
    }
    // Option1 and Option3 are checked at the same time, so the assumption and the table type must
    // be separate button groups.
    QVERIFY(t.Find<QRadioButton>("Option1")->isChecked());
    QVERIFY(t.Find<QRadioButton>("Option3")->isChecked());
    QCOMPARE(dialog.makeSize().rowsLabel()->text(), QString("&Industry Rows:"));
    QCOMPARE(dialog.makeSize().columnsLabel()->text(), QString("&Commodity Cols.:"));
    QCOMPARE(dialog.useSize().rowsLabel()->text(), QString("Inputs &Rows:"));
    QCOMPARE(dialog.useSize().columnsLabel()->text(), QString("&Activity Cols.:"));
    for (const char* box : {"Txtrows0", "TxtColumns0", "Txtrows1", "TxtColumns1"}) {
      QCOMPARE(t.Text(box), QString("3"));
      // A digit more than the limit has, so that a size typed too long is explained.
      QCOMPARE(t.Find<QLineEdit>(box)->maxLength(), 5);
    }
    QScrollBar* rows = t.Find<QScrollBar>("hsbRows1");
    QCOMPARE(std::make_pair(rows->minimum(), rows->maximum()), std::make_pair(1, 1024));
    QCOMPARE(rows->pageStep(), 10);
    QCOMPARE(t.Find<QLabel>("lblInput0")->text(), QString("&1:"));
    QCOMPARE(t.Find<QLabel>("lblInput7")->text(), QString("&4:"));
    QCOMPARE(t.Find<QPushButton>("butInput0")->text(), QString("Browse..."));
    QCOMPARE(t.Find<QPushButton>("butInput1")->text(), QString("Browse..."));
    QCOMPARE(t.Find<QCheckBox>("Check1")->text(), QString("A&SCII file"));
    QVERIFY(t.Find<QCheckBox>("Check1")->isChecked());
    QCOMPARE(t.Find<QCheckBox>("Check2")->text(), QString("&WK1 file(s)"));
    QVERIFY(!t.Find<QCheckBox>("Check2")->isChecked());
    QCOMPARE(t.Find<QLabel>("Label4")->text(), QString("F&ilename"));
    QCOMPARE(t.Find<QPushButton>("butOutput")->text(), QString("Browse..."));
    QCOMPARE(dialog.okButton()->text(), QString("O&K"));
    QVERIFY(dialog.okButton()->isDefault());
    QCOMPARE(t.Find<QPushButton>("butCancel")->text(), QString("Cancel"));
    QCOMPARE(t.Find<QMenu>("mnuFile")->title(), QString("&File"));
    QCOMPARE(dialog.cancelEntry()->text(), QString("&Cancel"));
    QCOMPARE(dialog.cancelEntry()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    // isHidden() is asked because the dialog has not been opened here: isVisible() would be false
    // for its other controls too and prove nothing.
    QVERIFY(t.Find<QProgressBar>("ProgressBar1")->isHidden());
  }

  void refusedRequestsAreShownAndFocusTheirBox() {
    // One refused request: `change` spoils the valid request from Name(), `message` is the exact
    // text expected, `focus` is the object name of the control to be corrected, and `what` labels
    // a failure.
    struct Case {
      const char* what;
      std::function<void(Loaded&)> change;
      std::string message;
      const char* focus;
    };
    const Case cases[] = {
        {"one industry row", [](Loaded& t) { t.dialog.makeSize().rows().setValue(1); },
         "Not enough industry rows in the Make matrix.", "Txtrows0"},
        // The rows come first, then the columns.
        {"two input rows and one commodity column",
         [](Loaded& t) {
           t.dialog.useSize().rows().setValue(2);
           t.dialog.makeSize().columns().setValue(1);
         },
         "Not enough input rows in the Use matrix.", "Txtrows1"},
        {"one commodity column", [](Loaded& t) { t.dialog.makeSize().columns().setValue(1); },
         "Not enough commodity columns in the Make matrix.", "TxtColumns0"},
        {"two activity columns", [](Loaded& t) { t.dialog.useSize().columns().setValue(2); },
         "Not enough activity columns in the Use matrix.", "TxtColumns1"},
        {"no make file", [](Loaded& t) { t.dialog.makeFiles().box(0)->clear(); },
         "Enter input-file name(s).", "txtInput0"},
        {"mixed use files",
         [](Loaded& t) {
           // The file is created so that it exists under that name; what is refused is its type
           // next to USE.TXT in box 4. The focus goes to box 5, the first that differs.
           corvane::testing::WriteFileBytes(t.folder.File("A.wk1"), "");
           t.dialog.useFiles().box(5)->setText(QString::fromStdString(t.folder.File("A.wk1")));
         },
         "Can not mix input files of *.TXT, *.DIF and *.WK1 types.", "txtInput5"},
        {"no output type", [](Loaded& t) { t.Find<QCheckBox>("Check1")->setChecked(false); },
         "Choose output file type.", "Check1"},
        {"no output name", [](Loaded& t) { t.dialog.output().box()->setText(" "); },
         "Enter an output-file name.", "txtOutput"},
    };
    for (const Case& c : cases) {
      // A new fixture for each case keeps the earlier messages and changes out of it.
      Loaded t;
      t.WhileShown([&] {
        t.Name("MAKE.TXT", "USE.TXT", "SYM");
        c.change(t);
        t.dialog.okButton()->click();
        // Comparing the whole list also proves that the checks stop at the first problem: with 2
        // input rows and 1 commodity column, only the message about the rows appears.
        QCOMPARE(t.messages.Texts(), std::vector<std::string>{c.message});
        QCOMPARE(t.messages.shown[0].title, std::string(kTitle));
        QCOMPARE(t.messages.shown[0].icon, MessageIcon::Warning);
        QWidget* focused = t.dialog.findChild<QWidget*>(c.focus);
        QVERIFY2(focused->hasFocus(), c.what);
        // Text is expected to be selected only where there is some. The cleared txtInput0 has none
        // and Check1 is no line edit, but the output name of one blank is not empty, so it must be
        // selected.
        if (auto* edit = qobject_cast<QLineEdit*>(focused); edit && !edit->text().isEmpty()) {
          QVERIFY2(edit->hasSelectedText(), c.what);
        }
        // A refused request leaves the dialog open for correction. Note that a check failing
        // inside these steps returns from the lambda only; the test function itself goes on.
        QVERIFY(t.dialog.isVisible());
      });
      QVERIFY(!std::filesystem::exists(t.folder.File("SYM.txt")));
    }
  }

  void aRunDescribesTheUseMatrixAndWritesTheSymmetricTable() {
    Loaded t;
    QString describedCaption, describedFrame;
    std::string describedTitle;
    bool open = false;
    t.WhileShown([&] {
      t.Name("MAKE.TXT", "USE.TXT", "SYM");
      // Queued before the click below, which does not return until the description has been given
      // and the run is over.
      t.OnDescription([&](IOProjectionDialog& d) {
        describedCaption = d.windowTitle();
        describedFrame = d.lists().frame(0)->title();
        // Copied while the projection dialog is up, to show that messages raised from there would
        // still carry this dialog's title.
        describedTitle = t.state.errorTitle;
        MarkItems(d.lists().list(corvane::kIndustryList), {0, 1});
        MarkItems(d.lists().list(corvane::kCommodityList), {0, 1});
        MarkItems(d.lists().list(corvane::kPrimaryInputList), {2, 3});
        MarkItems(d.lists().list(corvane::kUseFinalDemandList), {2, 3});
        d.okButton()->click();
      });
      t.dialog.okButton()->click();
      // A finished run does not close the dialog, so another can follow.
      open = t.dialog.isVisible();
      QCOMPARE(t.dialog.windowTitle(), QString(kTitle));
      // No override cursor may be left on the application once the run is over.
      QVERIFY(!QApplication::overrideCursor());
    });
    QVERIFY(open);
    QCOMPARE(describedCaption, QString("Describe the commodity \u00d7 industry Use matrix"));
    QCOMPARE(describedFrame, QString("Select Industries"));
    QCOMPARE(describedTitle, std::string(kTitle));
    QCOMPARE(t.state.taskCode, corvane::task::kIoActivities);
    QCOMPARE(
        t.messages.Texts(),
        std::vector<std::string>{
            "Corvane has arrived at a solution.\rThe solution is in matrix A(4,4) filed as:\r" +
            t.folder.File("SYM.txt") + "\r"});
    const std::string text = ReadFileBytes(t.folder.File("SYM.txt"));
    QVERIFY2(text.find(" 1 , 0 ,Farms") != std::string::npos, text.c_str());
    QVERIFY(t.state.refillLists);
  }

  void aCancelledDescriptionWritesNothing() {
    Loaded t;
    t.WhileShown([&] {
      t.Name("MAKE.TXT", "USE.TXT", "SYM");
      t.OnDescription([](IOProjectionDialog& d) {
        // Ctrl+C is sent to a list and not to the dialog, so it must work as Cancel even when a
        // list has the focus.
        QTest::keyClick(d.lists().list(0), Qt::Key_C, Qt::ControlModifier);
      });
      t.dialog.okButton()->click();
      QVERIFY(t.dialog.isVisible());
    });
    QVERIFY(t.messages.shown.empty());
    // Cancelling the inner dialog must not leave the shared flag set, or the outer dialog's state
    // would look cancelled while it is still open.
    QVERIFY(!t.state.dialogCancelled);
    QVERIFY(!std::filesystem::exists(t.folder.File("SYM.txt")));
  }

  // The commodity assumption (Option2) needs a square Make matrix, and this one has 3 industries
  // by 2 commodities, so the run asks first. Yes switches to the industry assumption (Option1) and
  // writes the table; No writes nothing, leaves Option2 chosen and puts the focus on Option1.
  void theNotSquareQuestionSwitchesToTheIndustryAssumptionOrStops() {
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
      Loaded t;
      // The answer is set ahead because the question comes up inside the click on OK.
      t.messages.Answer(answer);
      bool industry = false, assumptionFocused = false;
      t.WhileShown([&] {
        t.Name("MAKE3.TXT", "USE3.TXT", "SYM");
        // Only two sizes differ from those of Name(): 3 Make rows, and 5 Use columns in place of
        // 4. The 2 Make columns and 4 Use rows stay.
        t.dialog.makeSize().rows().setValue(3);
        t.dialog.useSize().columns().setValue(5);
        t.Find<QRadioButton>("Option2")->click();
        t.Describe(3);
        t.dialog.okButton()->click();
        // The focus shows once the dialog is active again after the description.
        QVERIFY(QTest::qWaitForWindowActive(&t.dialog));
        industry = t.Find<QRadioButton>("Option1")->isChecked();
        assumptionFocused = t.Find<QRadioButton>("Option1")->hasFocus();
      });
      const bool yes = answer == MessageAnswer::Yes;
      QCOMPARE(t.messages.shown[0].icon, MessageIcon::Question);
      QCOMPARE(t.messages.shown[0].title, std::string(kTitle));
      QCOMPARE(industry, yes);
      QCOMPARE(assumptionFocused, !yes);
      QCOMPARE(std::filesystem::exists(t.folder.File("SYM.txt")), yes);
    }
  }

  void aUseFileOfAnotherSizeOffersItsSize() {
    Loaded t;
    bool columnsBarFocused = false;
    t.WhileShown([&] {
      // Name() enters 4 Use columns but USE3.TXT has 5. No description is queued, as the run is
      // expected to stop when it reads this file.
      t.Name("MAKE.TXT", "USE3.TXT", "SYM");
      t.dialog.okButton()->click();
      columnsBarFocused = t.Find<QScrollBar>("hsbColumns1")->hasFocus();
    });
    QCOMPARE(t.messages.shown.size(), size_t{1});
    QCOMPARE(t.messages.shown[0].text,
             std::string("Data are inconsistent with the indicated number of columns.\r Found 5 "
                         "columns."));
    // Only the Use size takes over the 5 columns found; the Make size keeps its 2. The focus lands
    // on the scroll bar of the corrected size.
    QCOMPARE(t.Text("TxtColumns1"), QString("5"));
    QCOMPARE(t.Text("TxtColumns0"), QString("2"));
    QVERIFY(columnsBarFocused);
  }

  void aWindowRunAndTheSameBatchRunWriteIdenticalFiles() {
    Loaded t;
    t.WhileShown([&] {
      t.Name("MAKE.TXT", "USE.TXT", "SYM");
      // Adds the WK1 file to the text file, which is checked from the start, so the run writes
      // both SYM.txt and SYM.wk1.
      t.Find<QCheckBox>("Check2")->setChecked(true);
      t.Find<QRadioButton>("Option2")->click();
      t.Find<QRadioButton>("Option4")->click();
      t.Describe();
      t.dialog.okButton()->click();
    });
    // Made before the batch run, whose output goes there under the same base name;
    // CheckSameBatchFiles looks for the second copy in this folder.
    std::filesystem::create_directory(t.folder.File("batch"));
    std::ostringstream out, err;
    // The arguments must repeat the window's choices, or the files will differ for no good reason.
    // They count from 1 where the lists count from 0, so items 0 and 1 become 1:2 and the primary
    // inputs 2 and 3 become 3:4. Option2 and Option4 correspond to the two "commodity" values, and
    // the two check boxes to --text and --wk1.
    const int status = corvane::cli::RunBatch({"technology",
                                               "--make",
                                               t.folder.File("MAKE.TXT"),
                                               "--make-rows",
                                               "2",
                                               "--make-columns",
                                               "2",
                                               "--use",
                                               t.folder.File("USE.TXT"),
                                               "--rows",
                                               "4",
                                               "--columns",
                                               "4",
                                               "--industries",
                                               "1:2",
                                               "--commodities",
                                               "1:2",
                                               "--value-added",
                                               "3:4",
                                               "--final-demands",
                                               "4",
                                               "--assumption",
                                               "commodity",
                                               "--table",
                                               "commodity",
                                               "--text",
                                               "--wk1",
                                               "--output",
                                               t.folder.File("batch/SYM")},
                                              out, err);
    QCOMPARE(status, 0);
    // Checked before the files, so that a refused batch run shows its own message and not just a
    // missing file.
    QCOMPARE(err.str(), std::string());
    CheckSameBatchFiles(t.folder, {"SYM.txt", "SYM.wk1"});
  }

  void cancelHidesTheDialog() {
    for (const bool byMenu : {false, true}) {
      Loaded t;
      // Cleared first, so that finding it set afterwards proves that cancelling did it.
      t.state.refillLists = false;
      // Starts as true so that the test fails if the steps never run.
      bool open = true;
      t.WhileShown([&] {
        if (byMenu) {
          t.dialog.cancelEntry()->trigger();
        } else {
          t.Find<QPushButton>("butCancel")->click();
        }
        open = t.dialog.isVisible();
      });
      QVERIFY(!open);
      QVERIFY(t.state.refillLists);
      QCOMPARE(t.state.errorTitle, std::string(kTitle));
    }
  }
};

QTEST_MAIN(TechnologyDialogTest)
#include "technology_dialog_test.moc"
