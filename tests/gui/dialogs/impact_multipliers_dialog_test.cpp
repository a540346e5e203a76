/*
 * Checks what the multipliers dialog lists when it opens, which requests it refuses, and that a
 * window run writes the same files as the batch command. Loaded builds on a shared fixture that
 * supplies the dialog, the state, the recorded messages and a temporary folder; a test marks
 * blocks and sets the household boxes inside WhileShown. Two ways of counting meet here: list
 * marks count from 0, while the index of a household box is the row or column number itself,
 * because its entry 0 is "(none)".
 */
#include "gui/dialogs/impact_multipliers_dialog.h"

#include <QtTest>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/batch_run.h"
#include "core/values/task_code.h"
#include "tests/gui/dialogs/model_dialog_fixture.h"
#include "tests/gui/dialogs/same_batch_files.h"
#include "tests/support/impact_table.h"
#include "tests/support/labeled_table.h"

namespace {

using corvane::ImpactMultipliersDialog;
using corvane::MessageIcon;

// Puts the dialog on a table of 7 rows and 5 columns, the size that the batch words state too. OUT
// is the stem of the output files, and each format adds its own extension.
struct Loaded : corvane::testing::ModelDialogFixture<ImpactMultipliersDialog> {
  Loaded()
      : ModelDialogFixture(corvane::task::kImpactMultipliers, "OUT",
                           corvane::testing::ImpactHandTable()) {}

  // The table's blocks as the batch run below names them: sectors 1:3,
  // final demands 4:5, value added 4:5.
  void MarkBlocks() {
    // {0, 2} is sectors 1 to 3 and {3, 4} is 4 to 5, columns in list 1 and rows in list 2. The
    // effect rows, list 3, are left to each test.
    Mark(0, {0, 2});
    Mark(1, {3, 4});
    Mark(2, {3, 4});
  }
};

}  // namespace

class ImpactMultipliersDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void theDialogListsTheTableAndOffersNoHouseholdsAtFirst() {
    Loaded t;
    t.WhileShown([&] {
      ImpactMultipliersDialog& dialog = t.dialog;
      QCOMPARE(dialog.windowTitle(), QString("Impact Multipliers"));
      const QStringList captions = {"Select Sectors", "Final Demands", "Value Added",
                                    "Effect Rows"};
      for (int i = 0; i < 4; ++i) QCOMPARE(dialog.lists().frame(i)->title(), captions[i]);
      // The effect list offers all 7 rows, sectors included; a marked sector row is refused when
      // OK is pressed.
      QCOMPARE(dialog.lists().list(3)->count(), 7);
      QCOMPARE(dialog.householdRow()->currentText(), QString("(none)"));
      QCOMPARE(dialog.householdRow()->itemText(4), QString("4 Wages"));
      QCOMPARE(dialog.householdColumn()->itemText(4), QString("4 Households"));
      QCOMPARE(t.state.errorTitle, std::string("Multipliers Error"));
    });
  }

  void refusalsFocusTheListOrBoxAtFault() {
    struct Case {
      int effect;        // the effect row marked (from 0)
      int householdRow;  // the household box's index: its workspace row
      const char* message;
      const char* focus;
    };
    // Each case has a single fault. Effect item 1 is row 2, inside sectors 1 to 3. Effect item 5
    // is row 6 and allowed, but household row 6 lies outside value added rows 4 to 5.
    const Case cases[] = {
        {1, 0,
         "Effect row 2 (Manu) is a sector row.\rEffects are measured on rows other than "
         "the sectors.",
         "List1_3"},
        {5, 6, "The household income row must be one of the value added rows.", "HouseholdRow"},
    };
    for (const Case& c : cases) {
      Loaded t;
      t.WhileShown([&] {
        t.MarkBlocks();
        t.Mark(3, {c.effect});
        t.dialog.householdRow()->setCurrentIndex(c.householdRow);
        // Column 4 is set whenever a household row is, so that the row is the sole reason for the
        // refusal; without a row both boxes stay at "(none)".
        t.dialog.householdColumn()->setCurrentIndex(c.householdRow > 0 ? 4 : 0);
        t.dialog.okButton()->click();
        QCOMPARE(t.messages.shown.size(), size_t{1});
        QCOMPARE(t.messages.shown[0].text, std::string(c.message));
        QCOMPARE(t.messages.shown[0].icon, MessageIcon::Warning);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString(c.focus));
      });
      QVERIFY(!std::filesystem::exists(t.folder.File("OUT.txt")));
    }
  }

  // Both runs use the stem OUT, the window in the folder itself and the batch run in its batch
  // subfolder, so neither overwrites the files of the other.
  void aWindowRunAndTheSameBatchRunWriteIdenticalFiles() {
    Loaded t;
    t.state.outputOptions.print = true;
    // The reports name the table that both runs read.
    t.state.inputFileLists[0].names[0] = t.folder.File("TABLE.TXT");
    t.WhileShown([&] {
      t.MarkBlocks();
      t.Mark(3, {5, 3});  // jobs and wages: the report takes them top down
      // Index 4 is row 4, Wages, and in the next box column 4, Households: the same numbers as in
      // the batch words.
      t.dialog.householdRow()->setCurrentIndex(4);
      t.dialog.householdColumn()->setCurrentIndex(4);
      t.dialog.wk1File()->setChecked(true);
      t.dialog.csvFile()->setChecked(true);
      t.dialog.okButton()->click();
      QVERIFY(t.dialog.isVisible());
    });
    // Looks at the last message, so messages that come before the solution do not matter.
    QCOMPARE(t.messages.shown.back().title, std::string("Impact Multipliers - Solution"));
    std::filesystem::create_directory(t.folder.File("batch"));
    // The window had its table in memory, so the file is needed only from here on, by the batch
    // run. It has to hold the same table, or the results would differ.
    corvane::testing::WriteFileBytes(
        t.folder.File("TABLE.TXT"),
        corvane::testing::TextMatrixBytes(corvane::testing::ImpactHandTable()));
    std::ostringstream out, err;
    const std::vector<std::string> words = {"multipliers",
                                            "--input",
                                            t.folder.File("TABLE.TXT"),
                                            "--rows",
                                            "7",
                                            "--columns",
                                            "5",
                                            "--sectors",
                                            "1:3",
                                            "--final-demands",
                                            "4:5",
                                            "--value-added",
                                            "4:5",
                                            "--effects",
                                            "4,6",
                                            "--household-row",
                                            "4",
                                            "--household-column",
                                            "4",
                                            "--text",
                                            "--print",
                                            "--wk1",
                                            "--csv",
                                            "--output",
                                            t.folder.File("batch/OUT")};
    const int status = corvane::cli::RunBatch(words, out, err);
    // Compared before the status, so that a failing batch run shows its error text and not just a
    // number.
    QCOMPARE(QString::fromStdString(err.str()), QString());
    QCOMPARE(status, 0);
    CheckSameBatchFiles(t.folder, {"OUT.txt", "OUT.wk1", "OUT.csv"});
    CheckSameBatchReports(t.folder, {"OUT.rpt", "OUT.prn"});
  }
};

QTEST_MAIN(ImpactMultipliersDialogTest)
#include "impact_multipliers_dialog_test.moc"
