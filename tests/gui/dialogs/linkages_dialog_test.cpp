/*
 * Checks the linkages dialog on a small hand-made table, mainly by holding its output against the
 * command-line batch run. A test marks the blocks and clicks OK in the window, which writes OUT
 * files to the fixture's folder; RunBatch then repeats the job under batch/, and the two sets of
 * files are compared. The marks in MarkBlocks and the options in RunBatch describe the same
 * blocks, so a change to one needs the same change in the other.
 */
#include "gui/dialogs/linkages_dialog.h"

#include <QtTest>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/batch_run.h"
#include "core/values/task_code.h"
#include "tests/gui/dialogs/model_dialog_fixture.h"
#include "tests/gui/dialogs/same_batch_files.h"
#include "tests/support/labeled_table.h"
#include "tests/support/linkage_table.h"

namespace {

using corvane::LinkagesDialog;
using corvane::MessageIcon;

struct Loaded : corvane::testing::ModelDialogFixture<LinkagesDialog> {
  Loaded()
      : ModelDialogFixture(corvane::task::kLinkages, "OUT", corvane::testing::LinkageHandTable()) {}

  // Sectors 1:2, final demand 3, value added 3, as the batch runs name them.
  void MarkBlocks() {
    // Mark counts items from 0 and the batch options count from 1, so {0, 1} here is 1:2 there.
    Mark(0, {0, 1});
    Mark(1, {2});
    Mark(2, {2});
  }
};

// The batch run of the same table under batch/OUT, with the command's words.
void RunBatch(Loaded& t, std::vector<std::string> words) {
  // A separate folder keeps the batch files from overwriting the window's, which have the same
  // names.
  std::filesystem::create_directory(t.folder.File("batch"));
  corvane::testing::WriteFileBytes(
      t.folder.File("TABLE.TXT"),
      corvane::testing::TextMatrixBytes(corvane::testing::LinkageHandTable()));
  const std::vector<std::string> table = {"--input",         t.folder.File("TABLE.TXT"),
                                          "--rows",          "3",
                                          "--columns",       "3",
                                          "--sectors",       "1:2",
                                          "--final-demands", "3",
                                          "--value-added",   "3",
                                          "--output",        t.folder.File("batch/OUT")};
  // The command word and its own options stay in front; the table options shared by both commands
  // follow.
  words.insert(words.end(), table.begin(), table.end());
  std::ostringstream out, err;
  const int status = corvane::cli::RunBatch(words, out, err);
  // Compared before the status, so that a failing run shows its error text and not just a number.
  QCOMPARE(QString::fromStdString(err.str()), QString());
  QCOMPARE(status, 0);
}

}  // namespace

class LinkagesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void theDialogListsTheTableWithLinkagesChosen() {
    Loaded t;
    t.WhileShown([&] {
      LinkagesDialog& dialog = t.dialog;
      QCOMPARE(dialog.windowTitle(), QString("Linkages and Key Sectors"));
      const QStringList captions = {"Select Sectors", "Final Demands", "Value Added",
                                    "Supply Rows"};
      for (int i = 0; i < 4; ++i) QCOMPARE(dialog.lists().frame(i)->title(), captions[i]);
      QCOMPARE(dialog.lists().list(3)->count(), 3);
      // Linkages is the choice the dialog opens with; the Ghosh tests have to switch away from it.
      QVERIFY(dialog.linkages()->isChecked());
      QCOMPARE(t.state.errorTitle, std::string("Linkages Error"));
    });
  }

  void projectionsWithoutSupplyRowsAreRefused() {
    Loaded t;
    t.WhileShown([&] {
      t.MarkBlocks();
      // This choice needs a fourth block, the supply rows, which MarkBlocks leaves unmarked.
      t.dialog.ghoshProjections()->setChecked(true);
      t.dialog.okButton()->click();
      QCOMPARE(t.messages.shown.size(), size_t{1});
      QCOMPARE(t.messages.shown[0].text, std::string("Select supply rows."));
      QCOMPARE(t.messages.shown[0].icon, MessageIcon::Warning);
      // The refusal moves the focus to the list that needs a selection, index 3.
      QCOMPARE(QApplication::focusWidget()->objectName(), QString("List1_3"));
    });
    QVERIFY(!std::filesystem::exists(t.folder.File("OUT.txt")));
  }

  void aWindowRunAndTheSameBatchRunWriteIdenticalFiles() {
    Loaded t;
    t.state.outputOptions.print = true;
    // Gives the window run the input name that RunBatch later passes as --input, so both runs
    // agree on it. The window itself works from the fixture's table.
    t.state.inputFileLists[0].names[0] = t.folder.File("TABLE.TXT");
    t.WhileShown([&] {
      t.MarkBlocks();
      t.dialog.csvFile()->setChecked(true);
      t.dialog.okButton()->click();
      QVERIFY(t.dialog.isVisible());
    });
    QCOMPARE(t.messages.shown.back().title, std::string("Linkages and Key Sectors - Solution"));
    // The options repeat the window's output choices: print from the state, CSV from the check
    // box.
    RunBatch(t, {"linkages", "--text", "--print", "--csv"});
    CheckSameBatchFiles(t.folder, {"OUT.txt", "OUT.csv"});
    CheckSameBatchReports(t.folder, {"OUT.rpt", "OUT.prn"});
  }

  void aGhoshProjectionInTheWindowMatchesTheBatchRun() {
    Loaded t;
    t.state.outputOptions.print = true;
    t.state.inputFileLists[0].names[0] = t.folder.File("TABLE.TXT");
    t.WhileShown([&] {
      t.MarkBlocks();
      t.dialog.ghoshProjections()->setChecked(true);
      // Item 2 is row 3, matching --supply-rows 3 in the batch run below.
      t.Mark(3, {2});
      t.dialog.okButton()->click();
    });
    // The solution title follows the chosen model, so it also shows that the Ghosh run took place
    // and not the linkages.
    QCOMPARE(t.messages.shown.back().title, std::string("Ghosh Supply-Side Model - Solution"));
    RunBatch(t, {"ghosh", "--supply-rows", "3", "--text", "--print"});
    CheckSameBatchFiles(t.folder, {"OUT.txt"});
    CheckSameBatchReports(t.folder, {"OUT.rpt", "OUT.prn"});
  }
};

QTEST_MAIN(LinkagesDialogTest)
#include "linkages_dialog_test.moc"
