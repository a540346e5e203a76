// Tables past the default account limit, once the Options setting raised
// it: the size boxes reach the setting and a model dialog lists and runs
// more than 1024 accounts.
#include <QRadioButton>
#include <QtTest>
#include <string>
#include <vector>

#include "core/values/task_code.h"
#include "gui/dialogs/io_projection_dialog.h"
#include "gui/dialogs/one_file_dialog.h"
#include "tests/gui/dialogs/model_dialog_fixture.h"
#include "tests/gui/dialogs/sam_dialog_kinds.h"
#include "tests/gui/dialogs/while_shown.h"
#include "tests/support/synthetic_table.h"
#include "tests/support/test_context.h"
#include "tests/support/text_matrix_file.h"
#include "tests/support/written_matrix.h"

namespace {

using corvane::OneFileDialog;
using corvane::testing::MatrixRows;
using corvane::testing::RecordingMessages;
using corvane::testing::TempFolder;
namespace task = corvane::task;

constexpr int kRaisedLimit = 2000;
constexpr int kAccounts = 1100;  // past the default limit, small enough to run quickly

// 2 I with a 1 in the top right corner: its inverse is I / 2 with -1/4 in
// that corner, so a result cut at any smaller order shows.
MatrixRows CornerMatrix(int n) {
  MatrixRows rows(static_cast<size_t>(n), std::vector<double>(static_cast<size_t>(n), 0.0));
  for (int i = 0; i < n; ++i) rows[static_cast<size_t>(i)][static_cast<size_t>(i)] = 2;
  rows[0][static_cast<size_t>(n - 1)] = 1;
  return rows;
}

struct OneFile {
  OneFile() : dialog(state, messages) { state.programFolder = folder.path().string(); }

  // Opens the dialog for `code` and runs `steps` while it is up.
  void WhileShown(int16_t code, const std::function<void()>& steps) {
    state.taskCode = code;
    corvane::testing::WhileShown(
        dialog, [this] { dialog.Open(); }, steps);
  }

  TempFolder folder;
  corvane::ProgramState state;
  RecordingMessages messages;
  OneFileDialog dialog;
};

struct Projection : corvane::testing::ModelDialogFixture<corvane::IOProjectionDialog> {
  Projection()
      : ModelDialogFixture(task::kIoActivities, "PROJ.OUT",
                           corvane::testing::SyntheticTable({10, kAccounts / 10, 3})) {
    state.accountLimit = kRaisedLimit;
  }
};

// The same table as a SAM: accounts 1..n+2, the last (surplus) exogenous,
// investment (column n+3) the injection.
struct Sam : corvane::testing::ModelDialogFixture<
                 corvane::testing::SamDialogOf<corvane::SamDialog::Model::Accounts>> {
  Sam()
      : ModelDialogFixture(task::kSamActivities, "SAM.OUT",
                           corvane::testing::SyntheticTable({10, kAccounts / 10, 3})) {
    state.accountLimit = kRaisedLimit;
  }
};

// Clicks the last item of a list after scrolling to it.
void ClickLastItem(QListWidget* list) {
  list->scrollToItem(list->item(list->count() - 1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(list->item(list->count() - 1)).center());
}

}  // namespace

class LargeTableDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void theSizeBoxesReachTheAccountLimitAndNoFurther() {
    const struct {
      int limit;
      int asked;
      int shown;
    } cases[] = {{1024, kAccounts, 1024},
                 {kRaisedLimit, kAccounts, kAccounts},
                 {kRaisedLimit, 2500, kRaisedLimit}};
    for (const auto& c : cases) {
      OneFile t;
      t.state.accountLimit = c.limit;
      int rows = 0;
      int columns = 0;
      t.WhileShown(task::kInvert, [&] {
        t.dialog.sizes().rows().setValue(c.asked);
        t.dialog.sizes().columns().setValue(c.asked);
        rows = t.dialog.sizes().rows().value();
        columns = t.dialog.sizes().columns().value();
      });
      QCOMPARE(rows, c.shown);
      QCOMPARE(columns, c.shown);
    }
  }

  void anInverseOfMoreThan1024AccountsIsWrittenWhole() {
    OneFile t;
    t.state.accountLimit = kRaisedLimit;
    corvane::testing::WriteFileBytes(
        t.folder.File("A.TXT"), corvane::testing::TaggedMatrixFile(CornerMatrix(kAccounts), "A"));
    t.WhileShown(task::kInvert, [&] {
      t.dialog.inputs().box(0)->setText(QString::fromStdString(t.folder.File("A.TXT")));
      t.dialog.output().box()->setText(QString::fromStdString(t.folder.File("INV")));
      t.dialog.sizes().rows().setValue(kAccounts);
      t.dialog.sizes().columns().setValue(kAccounts);
      t.dialog.okButton()->click();
    });
    const std::string size = std::to_string(kAccounts);
    QCOMPARE(t.messages.Texts(),
             std::vector<std::string>{
                 "Corvane has arrived at a solution.\rThe solution is in matrix A(" + size + "," +
                 size + ") filed as:\r" + t.folder.File("INV.txt") + "\r"});
    const corvane::LabeledMatrix inverse =
        corvane::testing::ReadWrittenMatrix(t.folder.File("INV.txt"), kAccounts, kAccounts);
    QCOMPARE(inverse.at(1, 1), 0.5);
    QCOMPARE(inverse.at(1, kAccounts), -0.25);
    QCOMPARE(inverse.at(kAccounts, kAccounts), 0.5);
    QCOMPARE(inverse.at(kAccounts, 1), 0.0);
    QCOMPARE(QString::fromStdString(inverse.columnLabel(kAccounts)).trimmed(),
             QString("AC%1").arg(kAccounts));
  }

  void theProjectionListsEveryAccountAndRunsToItsReport() {
    Projection t;
    t.WhileShown([&] {
      corvane::SelectionLists& lists = t.dialog.lists();
      // Sectors, final demands and the exogenous demand list the columns;
      // value added the rows.
      for (int list : {0, 1, 3}) QCOMPARE(lists.list(list)->count(), kAccounts + 3);
      QCOMPARE(lists.list(2)->count(), kAccounts + 2);
      // The sectors as a block: the first, then Shift and the last.
      corvane::testing::MarkItems(lists.list(0), {0});
      QListWidget* sectors = lists.list(0);
      sectors->scrollToItem(sectors->item(kAccounts - 1));
      QTest::mouseClick(sectors->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                        sectors->visualItemRect(sectors->item(kAccounts - 1)).center());
      QCOMPARE(t.Block(0), std::make_pair(1, kAccounts));
      t.Find<QRadioButton>("Option1")->click();
      t.dialog.okButton()->click();
    });
    QCOMPARE(t.messages.shown.size(), size_t{1});
    QCOMPARE(t.messages.shown[0].title, std::string("IO Projection Model - Solution"));
    const std::string report = corvane::testing::ReadFileBytes(t.folder.File("PROJ.txt"));
    QVERIFY(report.find("R10S110") != std::string::npos);
  }

  void theSamListsEveryAccountAndRunsToItsReport() {
    Sam t;
    t.WhileShown([&] {
      corvane::SelectionLists& lists = t.dialog.lists();
      QCOMPARE(lists.list(0)->count(), kAccounts + 2);
      QCOMPARE(lists.list(2)->count(), kAccounts + 3);
      for (int list : {0, 1, 2}) ClickLastItem(lists.list(list));
      t.dialog.okButton()->click();
    });
    QCOMPARE(t.messages.shown.size(), size_t{1});
    QCOMPARE(t.messages.shown[0].title, std::string("SAM Projection Model - Solution"));
    const std::string report = corvane::testing::ReadFileBytes(t.folder.File("SAM.txt"));
    QVERIFY(report.find("R10S110") != std::string::npos);
    QVERIFY(report.find("Households") != std::string::npos);
  }
};

QTEST_MAIN(LargeTableDialogsTest)
#include "large_table_dialogs_test.moc"
