// A model run works off the window's thread: the window keeps running its
// events and shows the run's progress bar, its Cancel stops the run with
// every old file intact, and a question the run asks is asked on the
// window's thread and its answer goes back to the run.
#include <QApplication>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <string>
#include <vector>

#include "core/values/task_code.h"
#include "gui/dialogs/io_projection_dialog.h"
#include "gui/dialogs/two_files_dialog.h"
#include "tests/gui/dialogs/model_dialog_fixture.h"
#include "tests/support/synthetic_table.h"
#include "tests/support/test_context.h"
#include "tests/support/text_matrix_file.h"

namespace {

using corvane::Message;
using corvane::MessageAnswer;
using corvane::testing::WriteFileBytes;
namespace task = corvane::task;

// Long enough on any machine for the test to catch the run at work.
constexpr int kRegions = 15;
constexpr int kSectors = 100;
constexpr int kAccounts = kRegions * kSectors;

// The IO model's multipliers-only run on a large table: it inverts I - A
// and saves the inverse as MULT.txt and MULT.csv.
struct Multipliers : corvane::testing::ModelDialogFixture<corvane::IOProjectionDialog> {
  Multipliers()
      : ModelDialogFixture(task::kIoActivities, "MULT.OUT",
                           corvane::testing::SyntheticTable({kRegions, kSectors, 7})) {
    state.accountLimit = kAccounts + 10;
    state.multipliersOnly = true;
    state.outputOptions.Choose(true, false, true);
  }

  // Marks every account a sector (the first, then Shift and the last) and
  // clicks OK.
  void Run() {
    QListWidget* sectors = dialog.lists().list(0);
    corvane::testing::MarkItems(sectors, {0});
    sectors->scrollToItem(sectors->item(kAccounts - 1));
    QTest::mouseClick(sectors->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      sectors->visualItemRect(sectors->item(kAccounts - 1)).center());
    dialog.okButton()->click();
  }
};

// Answers the questions of a run from a script and notes, for each message,
// whether it came on the window's thread while the run was working.
class WindowWatch final : public corvane::Messages {
 public:
  explicit WindowWatch(std::vector<MessageAnswer> answers) : answers_(std::move(answers)) {}

  MessageAnswer Show(const Message& message) override {
    const bool onWindowThread = QThread::currentThread() == qApp->thread();
    const bool working = ok != nullptr && !ok->isEnabled();
    seen.push_back(message.title + (onWindowThread ? ", window thread" : ", run's thread") +
                   (working ? ", while working" : ""));
    if (message.buttons == corvane::MessageButtons::Ok || answers_.empty()) {
      return MessageAnswer::Ok;
    }
    const MessageAnswer answer = answers_.front();
    answers_.erase(answers_.begin());
    return answer;
  }

  const QPushButton* ok = nullptr;
  std::vector<std::string> seen;

 private:
  std::vector<MessageAnswer> answers_;
};

}  // namespace

class RunOffWindowThreadTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowRunsItsEventsAndShowsTheBarWhileTheRunWorks() {
    Multipliers t;
    int ticksWhileWorking = 0;
    bool barShown = false;
    QTimer tick;
    tick.setInterval(10);
    connect(&tick, &QTimer::timeout, [&] {
      if (t.dialog.okButton()->isEnabled()) return;
      ++ticksWhileWorking;
      barShown = barShown || t.Find<QProgressBar>("ProgressBar1")->isVisible();
    });
    tick.start();
    t.WhileShown([&] { t.Run(); });
    tick.stop();
    QVERIFY2(ticksWhileWorking >= 3, QByteArray::number(ticksWhileWorking));
    QVERIFY(barShown);
    QVERIFY(t.Find<QProgressBar>("ProgressBar1")->isHidden());
    // The run went on to its end: the inverse is saved.
    QVERIFY(std::filesystem::file_size(t.folder.File("MULT.txt")) > 1000000);
  }

  void cancelStopsTheRunAndKeepsEveryOldFile() {
    Multipliers t;
    for (const char* name : {"MULT.txt", "MULT.csv"}) {
      WriteFileBytes(t.folder.File(name), std::string("old ") + name);
    }
    bool clicked = false;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, [&] {
      if (clicked || t.dialog.okButton()->isEnabled()) return;
      clicked = true;
      t.Find<QPushButton>("butCancel")->click();
    });
    watch.start();
    t.WhileShown([&] { t.Run(); });
    watch.stop();
    QVERIFY(clicked);
    QCOMPARE(t.messages.shown.size(), size_t{1});
    QCOMPARE(t.messages.shown[0].text, std::string("Cancelled."));
    QCOMPARE(t.messages.shown[0].title, std::string("Projections Error"));
    QCOMPARE(t.messages.shown[0].icon, corvane::MessageIcon::Information);
    for (const char* name : {"MULT.txt", "MULT.csv"}) {
      QCOMPARE(corvane::testing::ReadFileBytes(t.folder.File(name)), std::string("old ") + name);
    }
    for (const auto& entry : std::filesystem::directory_iterator(t.folder.path())) {
      const std::string name = entry.path().filename().string();
      QVERIFY2(name.find(".corvane-") == std::string::npos, name.c_str());
    }
  }

  void aQuestionMidRunIsAskedOnTheWindowThreadAndAnsweredBack() {
    // Whether the files end in totals: Cancel ends the run with nothing
    // written, Yes goes on to the solution.
    const struct {
      MessageAnswer answer;
      std::vector<std::string> seen;
      bool written;
    } cases[] = {
        {MessageAnswer::Cancel,
         {"Mixed Technology - File Description, window thread, while working"},
         false},
        {MessageAnswer::Yes,
         {"Mixed Technology - File Description, window thread, while working",
          "Corvane - Solution, window thread, while working"},
         true},
    };
    for (const auto& c : cases) {
      corvane::testing::TempFolder folder;
      corvane::ProgramState state;
      state.programFolder = folder.path().string();
      state.taskCode = task::kMixedTechnology;
      WindowWatch watch({c.answer});
      corvane::TwoFilesDialog dialog(state, watch);
      watch.ok = dialog.okButton();
      const corvane::testing::MatrixRows v1 = {{5, 0, 6}, {0, 7, 8}, {6, 8, 14}};
      const corvane::testing::MatrixRows v2 = {{1, 1, 2}, {1, 1, 2}, {2, 2, 4}};
      WriteFileBytes(folder.File("A.txt"), corvane::testing::TaggedMatrixFile(v1, "A"));
      WriteFileBytes(folder.File("B.txt"), corvane::testing::TaggedMatrixFile(v2, "B"));
      corvane::testing::WhileShown(
          dialog, [&] { dialog.Open(); },
          [&] {
            dialog.filesA().box(0)->setText(QString::fromStdString(folder.File("A.txt")));
            dialog.filesB().box(4)->setText(QString::fromStdString(folder.File("B.txt")));
            dialog.output().box()->setText(QString::fromStdString(folder.File("C")));
            for (corvane::SizeFrame* sizes : {&dialog.sizesA(), &dialog.sizesB()}) {
              sizes->rows().setValue(3);
              sizes->columns().setValue(3);
            }
            dialog.okButton()->click();
          });
      QCOMPARE(watch.seen, c.seen);
      QCOMPARE(std::filesystem::exists(folder.File("C.txt")), c.written);
    }
  }
};

QTEST_MAIN(RunOffWindowThreadTest)
#include "run_off_window_thread_test.moc"
