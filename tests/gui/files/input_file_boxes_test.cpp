/*
 * Tests the lists of input-file names and the output-file box: numbering, reordering by drag and
 * drop, browsing, and the focus after a failed check. Drops are sent as events by SendDrop. For
 * browsing, a test first registers with WhenFileDialogOpens what to do in the file dialog and then
 * clicks, because the click does not return until that dialog closes. Look copies the dialog's
 * settings for comparison afterwards. Box numbers are shared by a dialog's two lists, 0 to 3 and 4
 * to 7.
 */
#include "gui/widgets/input_file_boxes.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

#include "core/files/fill_input_list.h"
#include "gui/widgets/dialog_file_boxes.h"
#include "gui/widgets/output_file_box.h"
#include "tests/gui/files/when_file_dialog_opens.h"
#include "tests/support/recording_messages.h"
#include "tests/support/test_context.h"

using namespace corvane;

namespace {

using testing::WhenFileDialogOpens;

// Works on Qt's own file dialog, whose name field has this object name; a native one has no such
// child. accept is protected in QFileDialog, so it is called by name.
void TypeAndAccept(QFileDialog* dialog, const QString& typed) {
  dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
  QMetaObject::invokeMethod(dialog, "accept");
}

// A copy of what a file dialog showed, since the dialog has closed by the time a test compares it.
// `multiple` tells whether several existing files could be chosen.
struct DialogSeen {
  QString title;
  QStringList filters;
  QString selectedFilter;
  QString suffix;
  QString folder;
  bool multiple = false;
};

// The values stand in the order of the fields of DialogSeen. Most are strings, so two swapped by
// mistake would still compile.
DialogSeen Look(QFileDialog* dialog) {
  return {dialog->windowTitle(),
          dialog->nameFilters(),
          dialog->selectedNameFilter(),
          dialog->defaultSuffix(),
          dialog->directory().absolutePath(),
          dialog->fileMode() == QFileDialog::ExistingFiles};
}

// Plays a drag without a mouse. As in a real one, the drop follows only if the label accepted the
// enter event, so a refused number leaves the boxes as they were.
void SendDrop(FileNumberLabel* from, FileNumberLabel* onto) {
  QMimeData* data = from->DragData();
  const QPoint centre = onto->rect().center();
  QDragEnterEvent enter(centre, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(onto, &enter);
  if (enter.isAccepted()) {
    QDropEvent drop(QPointF(centre), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto, &drop);
  }
  // The events merely point to the data, so it is freed here, after both have been handled.
  delete data;
}

}  // namespace

// Tests that need a program state or a message recorder build their own, so no name or folder
// carries over to the next test.
class InputFileBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void numbersAndTagsFollowTheirBoxes() {
    ProgramState state;
    testing::RecordingMessages messages;
    InputFileBoxes first(state, messages, 1, "Input Filenames (Old)");
    InputFileBoxes second(state, messages, 2, "Input Filenames (Controls)");
    // List 1 starts at box 0 and list 2 at box 4, and box() and number() take these running
    // numbers, not a place within the list.
    QCOMPARE(first.firstBox(), 0);
    QCOMPARE(second.firstBox(), 4);
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(first.number(i)->text(), QString("&%1:").arg(i + 1));
      QCOMPARE(second.number(4 + i)->text(), QString("&%1:").arg(i + 1));
      QCOMPARE(first.number(i)->tag(), i);
      // Tags run backwards in the second list: box 4 has tag 3 and box 7 has tag 0.
      QCOMPARE(second.number(4 + i)->tag(), 3 - i);
    }
    QCOMPARE(first.number(3)->toolTip(), QString("Drag numbers to change the order of files."));
    QCOMPARE(first.browseButton()->text(), QString("Browse..."));
  }

  void droppingANumberSwapsTheTwoNamesWithCaretsAtTheEnds() {
    ProgramState state;
    testing::RecordingMessages messages;
    InputFileBoxes boxes(state, messages, 0, "Input Filenames");
    const QStringList names = {"a.txt", "bb.txt", "ccc.txt", ""};
    for (int i = 0; i < 4; ++i) boxes.box(i)->setText(names[i]);
    boxes.box(3)->setCursorPosition(0);
    SendDrop(boxes.number(0), boxes.number(3));
    // An empty name takes part in the swap like any other, so box 0 ends up empty.
    QCOMPARE(boxes.box(0)->text(), QString());
    QCOMPARE(boxes.box(3)->text(), QString("a.txt"));
    // The caret stands behind the last character: "a.txt" has 5, and below "ccc.txt" has 7 and
    // "bb.txt" has 6.
    QCOMPARE(boxes.box(3)->cursorPosition(), 5);
    // Drags upwards this time, from box 2 to box 1, where the first drop went down the list.
    SendDrop(boxes.number(2), boxes.number(1));
    QCOMPARE(boxes.box(1)->text(), QString("ccc.txt"));
    QCOMPARE(boxes.box(2)->text(), QString("bb.txt"));
    QCOMPARE(boxes.box(1)->cursorPosition(), 7);
    QCOMPARE(boxes.box(2)->cursorPosition(), 6);
  }

  void theSecondListSwapsItsOwnBoxes() {
    ProgramState state;
    testing::RecordingMessages messages;
    InputFileBoxes first(state, messages, 1, "A");
    InputFileBoxes second(state, messages, 2, "B");
    for (int i = 0; i < 4; ++i) {
      first.box(i)->setText(QString("a%1").arg(i));
      second.box(4 + i)->setText(QString("b%1").arg(i));
    }
    SendDrop(second.number(4), second.number(6));
    QCOMPARE(second.box(4)->text(), QString("b2"));
    QCOMPARE(second.box(6)->text(), QString("b0"));
    // A number dropped into the other list is not taken.
    SendDrop(first.number(0), second.number(5));
    // The foreign number has tag 0, which in the second list belongs to box 7. Had the drop been
    // taken by its tag alone, boxes 5 and 7 would have changed places, so both are checked.
    QCOMPARE(second.box(5)->text(), QString("b1"));
    QCOMPARE(second.box(7)->text(), QString("b3"));
    QCOMPARE(first.box(0)->text(), QString("a0"));
  }

  void theTagRuleOfDroppedNumbers() {
    // A tag alone is ambiguous: 2 belongs to box 2 and to box 5. The box it is dropped on settles
    // the list, so tag 2 on box 6 means box 7 - 2 = 5, while tag 1 on box 2 means box 1.
    QCOMPARE(FileNumberLabel::DraggedBox(FileNumberLabel::TagOf(5), 6), 5);
    QCOMPARE(FileNumberLabel::DraggedBox(FileNumberLabel::TagOf(1), 2), 1);
    QCOMPARE(FileNumberLabel::TagOf(4), 3);
    QCOMPARE(FileNumberLabel::TagOf(7), 0);
  }

  void browseSpreadsTheChosenFilesOverTheList() {
    testing::TempFolder folder;
    // The files must exist, because the dialog accepts existing files only. There are five, one
    // more than the list has boxes.
    for (const char* name : {"m1.wk1", "m2.wk1", "m3.wk1", "m4.wk1", "m5.wk1"}) {
      testing::WriteFileBytes(folder.File(name), "x");
    }
    ProgramState state;
    state.inputFolder = folder.path().string();
    // An old entry in list 0, although the boxes belong to list 2; the browse is expected to clear
    // it.
    state.inputFileLists[0].names[0] = "/old/list0.txt";
    testing::RecordingMessages messages;
    InputFileBoxes boxes(state, messages, 2, "B");
    // Filter numbers count from 1, so 3 selects the .wk1 entry, which also sets the default
    // suffix.
    boxes.setFilterIndex([] { return 3; });
    DialogSeen seen;
    WhenFileDialogOpens([&seen](QFileDialog* dialog) {
      seen = Look(dialog);
      // Several names are typed in quotes, out of alphabetical order, to show that the list keeps
      // the order given.
      TypeAndAccept(dialog, "\"m3.wk1\" \"m1.wk1\" \"m2.wk1\" \"m5.wk1\" \"m4.wk1\"");
    });
    boxes.browseButton()->click();
    QCOMPARE(seen.title, QString("Open File(s) ..."));
    // The wide tables come after the old entries, so that the old filter numbers hold.
    QCOMPARE(seen.filters, QStringList({"ASCII text (*.txt)", "Data Interchange (*dif)",
                                        "Spreadsheet file (*.wk1)", "All files (*)",
                                        "Comma-separated values (*.csv)",
                                        "Tab-separated values (*.tsv)", "XLSX workbook (*.xlsx)"}));
    QCOMPARE(seen.selectedFilter, QString("Spreadsheet file (*.wk1)"));
    QCOMPARE(seen.suffix, QString("wk1"));
    QCOMPARE(seen.folder, QString::fromStdString(folder.path().string()));
    QVERIFY(seen.multiple);
    // Index of the last name taken: four names fill places 0 to 3, and the fifth, m4.wk1, is left
    // out.
    QCOMPARE(state.inputFileLists[2].last, 3);
    QCOMPARE(state.inputFileLists[0].names[0], std::string());
    QCOMPARE(boxes.box(4)->text(), QString::fromStdString(folder.File("m3.wk1")));
    // m5.wk1 was typed fourth, so it lands in the fourth box of the second list, box 7.
    QCOMPARE(boxes.box(7)->text(), QString::fromStdString(folder.File("m5.wk1")));
    QCOMPARE(boxes.box(7)->cursorPosition(), boxes.box(7)->text().size());
    QCOMPARE(state.inputFolder, folder.path().string());
    QVERIFY(messages.shown.empty());
  }

  void aCancelledBrowseChangesNothingAndSaysNothing() {
    ProgramState state;
    testing::RecordingMessages messages;
    InputFileBoxes boxes(state, messages, 0, "Input Filenames");
    boxes.box(0)->setText("kept.txt");
    // Rejecting the dialog is what its Cancel button does.
    WhenFileDialogOpens([](QFileDialog* dialog) { dialog->reject(); });
    boxes.Browse();
    QCOMPARE(boxes.box(0)->text(), QString("kept.txt"));
    QVERIFY(messages.shown.empty());
  }

  // The wide tables' filters start the dialogs on their own ending.
  void wideTableFiltersGiveTheirOwnSuffix() {
    // One number means different filters in the two dialogs: 5 is CSV for input but XLSX for
    // output, whose list has no "All files" and no TSV entry.
    const struct {
      bool output;
      int filter;
      const char* selected;
      const char* suffix;
    } cases[] = {
        {false, 5, "Comma-separated values (*.csv)", "csv"},
        {false, 6, "Tab-separated values (*.tsv)", "tsv"},
        {false, 7, "XLSX workbook (*.xlsx)", "xlsx"},
        {true, 4, "Comma-separated values (*.csv)", "csv"},
        {true, 5, "XLSX workbook (*.xlsx)", "xlsx"},
    };
    for (const auto& c : cases) {
      ProgramState state;
      testing::RecordingMessages messages;
      InputFileBoxes boxes(state, messages, 0, "Input Filenames");
      OutputFileBox output(state, messages);
      // Both widgets get the number of the case, but only the one named by `output` is browsed.
      // The functions refer to `c`, which lasts for the whole pass.
      boxes.setFilterIndex([&c] { return c.filter; });
      output.setFilterIndex([&c] { return c.filter; });
      DialogSeen seen;
      WhenFileDialogOpens([&seen](QFileDialog* dialog) {
        seen = Look(dialog);
        // The settings at opening are all that counts here, so no file is chosen.
        dialog->reject();
      });
      (c.output ? output.browseButton() : boxes.browseButton())->click();
      QCOMPARE(seen.selectedFilter, QString(c.selected));
      QCOMPARE(seen.suffix, QString(c.suffix));
    }
  }

  void outputBrowseSetsTheNameAndTheFolder() {
    testing::TempFolder folder;
    ProgramState state;
    state.outputFolder = folder.path().string();
    testing::RecordingMessages messages;
    OutputFileBox output(state, messages);
    output.setFilterIndex([] { return 2; });
    QCOMPARE(output.label()->text(), QString("F&ilename"));
    DialogSeen seen;
    WhenFileDialogOpens([&seen](QFileDialog* dialog) {
      seen = Look(dialog);
      // Typed without an ending: filter 2 sets the suffix dif, so the name becomes result.dif.
      TypeAndAccept(dialog, "result");
    });
    output.browseButton()->click();
    QCOMPARE(seen.title, QString("Save Output As ..."));
    QCOMPARE(seen.filters, QStringList({"ASCII text (*.txt)", "Data Interchange (*.dif)",
                                        "Lotus worksheet (*.wk1)", "Comma-separated values (*.csv)",
                                        "XLSX workbook (*.xlsx)"}));
    QCOMPARE(seen.selectedFilter, QString("Data Interchange (*.dif)"));
    QCOMPARE(seen.suffix, QString("dif"));
    QVERIFY(!seen.multiple);
    // The chosen name has to reach both the program state and the box, each with its full path.
    QCOMPARE(state.outputOptions.name, folder.File("result.dif"));
    QCOMPARE(output.box()->text(), QString::fromStdString(folder.File("result.dif")));
    QCOMPARE(output.box()->cursorPosition(), output.box()->text().size());
    QCOMPARE(state.outputFolder, folder.path().string());
  }

  void theChecksFocusAndSelectTheFailingBox() {
    testing::TempFolder folder;
    testing::TestContext test;
    test.state.programFolder = folder.path().string();
    QWidget dialog;
    // The dialog is the parent and deletes these widgets, so they are not freed here.
    auto* first = new InputFileBoxes(test.state, test.messages, 1, "A", &dialog);
    auto* second = new InputFileBoxes(test.state, test.messages, 2, "B", &dialog);
    auto* output = new OutputFileBox(test.state, test.messages, "F&ilename", &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(output);
    // A widget has the focus only in the active window, so the dialog must be shown and activated
    // before the checks below.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    DialogFileBoxes boxes(first, second, output);
    // Put in the third box with leading blanks, so that closing the gaps and trimming can both be
    // seen.
    second->box(6)->setText("  missing.txt");
    QVERIFY(!FillInputList(test.context, boxes, 2));
    // The name moves up to the first box of the list before the check fails, so box 4 and not box
    // 6 gets the focus.
    QCOMPARE(second->box(4)->text(), QString("missing.txt"));
    QCOMPARE(second->box(6)->text(), QString());
    QVERIFY(second->box(4)->hasFocus());
    QCOMPARE(second->box(4)->selectedText(), QString("missing.txt"));
    // Box number -1 stands for the output file, beside 0 to 7 for the inputs.
    QCOMPARE(boxes.Text(-1), std::string());
    boxes.SetText(-1, "out.txt");
    QCOMPARE(output->box()->text(), QString("out.txt"));
  }
};

// Supplies main with the application object that the widgets need, then runs the private slots as
// tests.
QTEST_MAIN(InputFileBoxesTest)
#include "input_file_boxes_test.moc"
