/*
 * Drives the Input Files and File Out dialogs through their own controls and checks what they
 * show, what they refuse and what they leave in the shared program state. A test builds a Shared
 * with its own folder, state and message recorder, then a dialog working on them. Where the dialog
 * has to be open, WhileShown gets two functions: one that calls Ask, and the steps to take while
 * the dialog is up. What a dialog should show goes into the state before Ask, and results are read
 * after Ask returns. The answer to a question has to be set before the click that raises it.
 */
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>
#include <string>
#include <utility>

#include "gui/sheet/file_in_dialog.h"
#include "gui/sheet/file_out_dialog.h"
#include "tests/gui/dialogs/while_shown.h"
#include "tests/gui/files/when_file_dialog_opens.h"
#include "tests/support/test_context.h"

using corvane::FileInDialog;
using corvane::FileOutDialog;
using corvane::MessageIcon;
using corvane::ProgramState;
using corvane::SizeBox;
using corvane::testing::RecordingMessages;
using corvane::testing::TempFolder;
using corvane::testing::WhileShown;
using corvane::testing::WriteFileBytes;

namespace {

// Declared ahead of the dialog in each test, so the state and the messages outlive the dialog that
// works on them.
struct Shared {
  Shared() {
    // The folder member is constructed before this body runs, so its path is ready here. Program,
    // input and output folder are all this one temporary folder.
    state.programFolder = folder.path().string();
    state.inputFolder = state.programFolder;
    state.outputFolder = state.programFolder;
  }
  // Writes the file before giving back its path, so a dialog handed that path meets a file that
  // exists. Without bytes the file is empty, which is enough where only the name matters.
  QString File(const std::string& name, const std::string& bytes = "") {
    WriteFileBytes(folder.File(name), bytes);
    return QString::fromStdString(folder.File(name));
  }
  TempFolder folder;
  ProgramState state;
  RecordingMessages messages;
};

}  // namespace

// Qt Test runs the private slots one after another. Each builds its own Shared, so none depends on
// what another left behind.
class SheetFileDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void inputFilesShowsItsControlsAndTheSheetSize() {
    Shared t;
    FileInDialog dialog(t.state, t.messages);
    QVERIFY(dialog.openButton()->isDefault());
    // Set after the dialog was built, so the values seen below show that Ask itself loads the
    // boxes from the state. The 40 rows are shown as they are, while 0 columns are raised to 1.
    t.state.sheetSize = {40, 0};
    t.state.sheetInputNames = {"/out/M1.wk1", "/out/M2.wk1", "", ""};
    // Starts as true, so the check after the dialog passes only if Ask really returned false.
    bool accepted = true;
    WhileShown(
        dialog, [&] { accepted = dialog.Ask(); },
        [&] {
          QCOMPARE(dialog.windowTitle(), QString("Input Files"));
          QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
          QCOMPARE(dialog.findChild<QGroupBox*>("Frame1")->title(), QString("Input Filenames"));
          QCOMPARE(dialog.findChild<QGroupBox*>("Frame2")->title(), QString("Matrix Size"));
          QCOMPARE(dialog.findChild<QLabel*>("lblInput0")->text(), QString("&1:"));
          QCOMPARE(dialog.openButton()->text(), QString("&Open"));
          QCOMPARE(QApplication::focusWidget(), dialog.inputs().browseButton());
          QCOMPARE(dialog.sizes().rows().text()->text(), QString("40"));
          QCOMPARE(dialog.sizes().columns().text()->text(), QString("1"));  // at least 1
          QCOMPARE(dialog.inputs().box(1)->text(), QString("/out/M2.wk1"));
        });
    // The steps press no button, so the dialog ends by being cancelled: Ask returns false and the
    // shared flag goes up.
    QVERIFY(!accepted);
    QVERIFY(t.state.dialogCancelled);
    QVERIFY(t.state.sheetInputNames[0].empty());  // offered once
  }

  void inputFilesSizeBoxesKeepToTheirRange() {
    Shared t;
    FileInDialog dialog(t.state, t.messages);
    const struct {
      const char* typed;
      const char* shown;
    } cases[] = {{"", "1"}, {"2000", "1024"}, {"99999", "1024"}, {"0", "1"}, {"250", "250"}};
    // Empty text and 0 both settle at 1, 2000 and 99999 both come down to 1024, and 250 stays as
    // typed.
    for (const auto& c : cases) {
      dialog.sizes().rows().text()->setText(c.typed);
      dialog.sizes().rows().Settle();  // as leaving the box does
      QCOMPARE(dialog.sizes().rows().text()->text(), QString(c.shown));
    }
    // The account limit was left as a new state has it, and the bar ends at the same 1024 the text
    // is held to.
    QCOMPARE(dialog.sizes().rows().bar()->maximum(), 1024);
    QCOMPARE(dialog.sizes().rows().bar()->pageStep(), 10);
  }

  void inputFilesBarsReachTheAccountLimit() {
    const struct {
      int limit;
      const char* shown;   // for 3500 typed
      const char* capped;  // for 99999 typed
    } cases[] = {{1024, "1024", "1024"}, {5000, "3500", "5000"}};
    // The 3500 comes in through the shared size. Under a limit of 1024 it is shown as 1024; under
    // 5000 it fits and stays 3500, while 99999 is cut to 5000.
    for (const auto& c : cases) {
      Shared t;
      t.state.accountLimit = c.limit;
      t.state.sheetSize = {3500, 3500};
      FileInDialog dialog(t.state, t.messages);
      WhileShown(
          dialog, [&] { dialog.Ask(); },
          [&] {
            QCOMPARE(dialog.sizes().rows().text()->text(), QString(c.shown));
            QCOMPARE(dialog.sizes().columns().bar()->value(), QString(c.shown).toInt());
            for (SizeBox* box : {&dialog.sizes().rows(), &dialog.sizes().columns()}) {
              QCOMPARE(box->bar()->maximum(), c.limit);
              // Read back without a Settle: a number over the limit is cut as soon as the text
              // changes, not only on leaving the box.
              box->text()->setText("99999");
              QCOMPARE(box->text()->text(), QString(c.capped));
            }
          });
    }
  }

  void inputFilesRefusesMissingAndMixedNames() {
    Shared t;
    FileInDialog dialog(t.state, t.messages);
    const QString a = t.File("A.TXT", "0,1,x\r\n");
    const QString b = t.File("B.WK1");
    const struct {
      QString first, second;
      std::string text;
      const char* focus;
    } cases[] = {
        {"", "", "Enter input-file name(s).", "txtInput0"},
        {a, b, "Can not mix input files of *.TXT, *.DIF or *.WK1 types.", "txtInput1"},
    };
    // With no names the focus goes to the first box. With a .TXT and a .WK1 it goes to the second,
    // whose type disagrees with the first.
    for (const auto& c : cases) {
      // The same recorder serves both cases and exactly one message is expected, so the one from
      // the case before has to go.
      t.messages.shown.clear();
      WhileShown(
          dialog, [&] { dialog.Ask(); },
          [&] {
            dialog.inputs().box(0)->setText(c.first);
            dialog.inputs().box(1)->setText(c.second);
            dialog.openButton()->click();
            // A refusal leaves the dialog open, so the name can be corrected and Open pressed
            // again.
            QVERIFY(dialog.isVisible());
            QCOMPARE(t.messages.shown.size(), size_t{1});
            QCOMPARE(t.messages.shown[0].text, c.text);
            QCOMPARE(t.messages.shown[0].title, std::string("File Error"));
            QVERIFY(t.messages.shown[0].icon == MessageIcon::Warning);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString(c.focus));
          });
    }
    // A good name: the size boxes become the shared size and the list is input list 0.
    bool accepted = false;
    WhileShown(
        dialog, [&] { accepted = dialog.Ask(); },
        [&] {
          // With box 0 empty the only name stands in box 1, yet it becomes names[0] with a count
          // of 1: blank boxes are passed over and leave no gap in the list.
          dialog.inputs().box(0)->clear();
          dialog.inputs().box(1)->setText(a);
          dialog.sizes().rows().setValue(5);
          dialog.openButton()->click();
        });
    QVERIFY(accepted);
    QCOMPARE(t.state.inputFileLists[0].count(), 1);
    QCOMPARE(t.state.inputFileLists[0].names[0], a.toStdString());
    QCOMPARE(t.state.sheetSize.rows, int16_t{5});
  }

  // Browse starts on the filter of the first name's type, the wide tables' too.
  void inputFilesBrowseStartsOnTheFirstNamesType() {
    Shared t;
    FileInDialog dialog(t.state, t.messages);
    const std::pair<const char*, const char*> cases[] = {
        {"t.csv", "Comma-separated values (*.csv)"},
        {"t.TSV", "Tab-separated values (*.tsv)"},
        {"t.xlsx", "XLSX workbook (*.xlsx)"},
        {"t.wk1", "Spreadsheet file (*.wk1)"},
    };
    // None of these files is created, so the filter follows from the name alone. Upper and lower
    // case make no difference: t.TSV selects the *.tsv filter.
    for (const auto& [name, filter] : cases) {
      QString selected;
      WhileShown(
          dialog, [&] { dialog.Ask(); },
          [&] {
            dialog.inputs().box(0)->setText(name);
            // Has to be waiting before the click, because the file dialog opens during it.
            // Rejecting the dialog lets the click finish without choosing a file.
            corvane::testing::WhenFileDialogOpens([&selected](QFileDialog* files) {
              selected = files->selectedNameFilter();
              files->reject();
            });
            dialog.inputs().browseButton()->click();
          });
      QCOMPARE(selected, QString(filter));
    }
  }

  void fileOutShowsTheOptionsAndRefusesWhatCannotBeSaved() {
    Shared t;
    FileOutDialog dialog(t.state, t.messages);
    // Clears every option first, so that DIF is the one type the dialog should show as checked.
    t.state.outputOptions = {};
    t.state.outputOptions.dif = true;
    t.state.outputOptions.name = t.folder.File("sheet.txt");
    WhileShown(
        dialog, [&] { dialog.Ask(); },
        [&] {
          QCOMPARE(dialog.windowTitle(), QString("File Out"));
          QCOMPARE(dialog.findChild<QGroupBox*>("Frame1")->title(), QString("Output to"));
          QCOMPARE(dialog.textBox()->text(), QString("&ASCII text file"));
          QCOMPARE(dialog.difBox()->toolTip(), QString("Choose DIF for export to EXCEL"));
          QCOMPARE(dialog.wk1Box()->toolTip(), QString("Use this for backwards compatibility"));
          QCOMPARE(dialog.output().label()->text(), QString("&Filename"));
          QVERIFY(!dialog.textBox()->isChecked() && dialog.difBox()->isChecked());
          QCOMPARE(dialog.output().box()->text(),
                   QString::fromStdString(t.folder.File("sheet.txt")));
          QCOMPARE(QApplication::focusWidget(), dialog.output().box());
          QCOMPARE(dialog.saveButton()->text(), QString("&Save"));

          // DIF was the only type checked, so now none is. Save reports that before it looks at
          // the name, and puts the focus on the first type box.
          dialog.difBox()->setChecked(false);
          dialog.saveButton()->click();
          // Messages pile up over the steps of this test, so the latest is read from the back.
          QCOMPARE(t.messages.shown.back().text, std::string("Choose output file type"));
          QCOMPARE(t.messages.shown.back().title, std::string("File Error"));
          QCOMPARE(QApplication::focusWidget(), dialog.textBox());

          // With a type chosen, Save gets as far as the name. Two blanks count as no name at all.
          dialog.wk1Box()->setChecked(true);
          dialog.output().box()->setText("  ");
          dialog.saveButton()->click();
          QCOMPARE(t.messages.shown.back().text, std::string("Enter an output-file name."));
          QVERIFY(t.messages.shown.back().icon == MessageIcon::Warning);
          QCOMPARE(QApplication::focusWidget(), dialog.output().box());
          QVERIFY(dialog.isVisible());
        });
    QVERIFY(t.state.dialogCancelled);
  }

  void fileOutChecksEveryTypeAndNamesTheLastOne() {
    Shared t;
    FileOutDialog dialog(t.state, t.messages);
    t.File("out.dif");  // exists: replacing it is asked, and refused here
    t.state.outputOptions = {};
    // The name ends in .txt while the file in the way is out.dif: each checked type is tried under
    // the same name with its own ending.
    t.state.outputOptions.name = t.folder.File("out.txt");
    t.messages.Answer(corvane::MessageAnswer::No);
    bool accepted = true;
    WhileShown(
        dialog, [&] { accepted = dialog.Ask(); },
        [&] {
          dialog.textBox()->setChecked(true);
          dialog.difBox()->setChecked(true);
          dialog.saveButton()->click();
          QCOMPARE(t.messages.shown.back().title, std::string("File Confirm"));
          QVERIFY(dialog.isVisible());
          // After a refused replacement the whole name is selected, ready to be typed over.
          QCOMPARE(dialog.output().box()->selectedText(), dialog.output().box()->text());
          t.messages.Answer(corvane::MessageAnswer::Yes);
          dialog.saveButton()->click();
        });
    QVERIFY(accepted);
    QVERIFY(t.state.outputOptions.text && t.state.outputOptions.dif &&
            !t.state.outputOptions.print);
    // Both types were saved for, and the path left behind is the text file's rather than the DIF
    // file's.
    QCOMPARE(t.state.reportPath, t.folder.File("out.txt"));
  }

  // CSV and XLSX come after the old types; each checked name is checked, the
  // workbook's first, and the last one checked is the report path.
  void fileOutOffersCsvAndXlsx() {
    Shared t;
    FileOutDialog dialog(t.state, t.messages);
    t.File("out.xlsx");  // exists: replacing it is asked
    t.state.outputOptions = {};
    t.state.outputOptions.csv = true;
    t.state.outputOptions.name = t.folder.File("out.txt");
    t.messages.Answer(corvane::MessageAnswer::Yes);
    bool accepted = false;
    WhileShown(
        dialog, [&] { accepted = dialog.Ask(); },
        [&] {
          QCOMPARE(dialog.findChild<QCheckBox*>("CheckCsv")->text(), QString("CSV file"));
          QCOMPARE(dialog.findChild<QCheckBox*>("CheckXlsx")->text(), QString("XLSX workbook"));
          QVERIFY(dialog.csvBox()->isChecked() && !dialog.xlsxBox()->isChecked());
          QVERIFY(!dialog.textBox()->isChecked());
          // CSV was the only type on, so switching it off must bring the same refusal as for the
          // older types.
          dialog.csvBox()->setChecked(false);
          dialog.saveButton()->click();
          QCOMPARE(t.messages.shown.back().text, std::string("Choose output file type"));
          QVERIFY(dialog.isVisible());
          dialog.csvBox()->setChecked(true);
          dialog.xlsxBox()->setChecked(true);
          dialog.saveButton()->click();
        });
    QVERIFY(accepted);
    // Only out.xlsx exists, so the question is about that name, made from out.txt by changing the
    // ending. The \r is the line break inside the message.
    QCOMPARE(t.messages.shown.back().text,
             "File " + t.folder.File("out.xlsx") + " exists.\rReplace existing file?");
    const corvane::OutputOptions& options = t.state.outputOptions;
    QVERIFY(options.csv && options.xlsx && !options.text && !options.dif && !options.print);
    QCOMPARE(t.state.reportPath, t.folder.File("out.csv"));
  }
};

// Supplies a main with a QApplication, which widgets need. The .moc file is included below because
// a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(SheetFileDialogsTest)
#include "sheet_file_dialogs_test.moc"
