/*
 * Tests sheet windows as the program uses them, inside a frame and a table of up to eight slots:
 * opening, layout, menus, closing, erasing, reading, saving and number formats. Each SheetFixture
 * brings a fresh folder, state, message recorder and frame. Commands that raise a dialog do not
 * return until it is closed, so WhenShown has to be called before the command; it polls for the
 * dialog, runs its steps there and cancels what they leave open. Answers to questions are likewise
 * set on the recorder beforehand. Cells are addressed by grid position, so matrix row 1, column 1
 * is grid cell 2, 2.
 */
#include "gui/sheet/sheet_table.h"

#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <filesystem>
#include <string>
#include <vector>

#include "gui/shell/twips.h"
#include "tests/gui/sheet/sheet_fixture.h"

using corvane::MessageAnswer;
using corvane::MessageButtons;
using corvane::MessageIcon;
using corvane::SheetWindow;
using corvane::testing::SheetFixture;
using corvane::testing::WhenShown;

namespace {

// Flattens a menu into lines that compare as one list, such as "&Undo Ctrl+U (off)" for a disabled
// entry. A submenu's entries follow their parent, indented by two blanks for each level through
// the recursion. Separators are left out, and only the first shortcut of an action appears, so
// further keys need a check of their own.
QStringList Entries(const QMenu* menu) {
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    QString entry = action->text();
    if (!action->shortcut().isEmpty()) entry += " " + action->shortcut().toString();
    if (!action->isEnabled()) entry += " (off)";
    entries << entry;
    if (action->menu()) {
      for (const QString& sub : Entries(action->menu())) entries << "  " + sub;
    }
  }
  return entries;
}

}  // namespace

class SheetTableTest : public QObject {
  Q_OBJECT

 private slots:
  void aNewSheetIsAnEmptyUntitledSixteenByTwoMatrix() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    QVERIFY(sheet != nullptr);
    QCOMPARE(sheet->windowTitle(), QString("Spreadsheet  0"));
    QCOMPARE(sheet->statusLabel()->text(), QString("Matrix size: 16 x 2"));
    QVERIFY(sheet->statusLabel()->frameShape() == QFrame::Box);
    QVERIFY(sheet->progressBar()->isHidden());
    // Activation entered the first cell, which the edit box shows: empty.
    QCOMPARE(sheet->editBox()->text(), QString());
    QCOMPARE(sheet->editBox()->toolTip(), QString("Shows what is in current cell"));
    QCOMPARE(sheet->closeButton()->text(), QString("&Close"));
    QVERIFY(sheet->calculatorButton()->isHidden());  // no calculator found
    QCOMPARE(sheet->calculatorButton()->toolTip(), QString("Click to open a calculator"));
    QVERIFY(!sheet->windowIcon().isNull());
    QVERIFY(!t.Host(0)->windowIcon().isNull());
    // The grid is two larger each way than the 16 x 2 matrix: row 0 and column 0 hold the
    // headings, row 1 and column 1 the labels. Only the headings are frozen at first.
    QCOMPARE(sheet->grid()->rows(), 18);
    QCOMPARE(sheet->grid()->columns(), 4);
    QCOMPARE(sheet->grid()->fixedRows(), 1);
    QCOMPARE(sheet->grid()->fixedColumns(), 1);
    const corvane::SheetState& state = t.table.state(0);
    QVERIFY(state.untitled && !state.changed && !state.closed && state.fileName.empty());
    // Activation: the shared size, the error title and the cursor on the first data cell.
    QCOMPARE(t.table.current(), 0);
    QCOMPARE(t.state.sheetSize.rows, int16_t{16});
    QCOMPARE(t.state.sheetSize.columns, int16_t{2});
    QCOMPARE(t.state.errorTitle, std::string("Spreadsheet Error"));
    QCOMPARE(sheet->grid()->currentRow(), 1);
    QCOMPARE(sheet->grid()->currentColumn(), 1);
    // 5835 twips high as loaded and wide enough for eight columns, held to 9000 x 4096.
    QCOMPARE(t.Host(0)->size(), QSize(sheet->OpeningWidth(), corvane::TwipsToPixels(5835, *sheet)));
    QVERIFY(sheet->OpeningWidth() >= corvane::TwipsToPixels(9000, *sheet));
    // Asks for far less than the smallest size, so the window has to stop at 9000 x 4096 twips.
    // The pixel of slack below allows for rounding.
    t.Host(0)->resize(100, 100);
    QVERIFY(t.Host(0)->width() >= corvane::TwipsToPixels(9000, *sheet) - 1);
    QVERIFY(t.Host(0)->height() >= corvane::TwipsToPixels(4096, *sheet) - 1);
  }

  void aSheetOpensShowingEightWholeColumnsAndKeepsItsFrameBesideAMaximisedOne() {
    SheetFixture t;
    SheetWindow* first = t.table.NewSheet();
    corvane::SheetGrid* grid = first->grid();
    // A new grid has only four columns; twenty make sure that there are eight to be seen.
    grid->Resize(18, 20);
    const QHeaderView* columns = grid->horizontalHeader();
    // Section 7 is the eighth column. Its left edge plus its width must not pass the right edge of
    // the viewport, or it would be cut off.
    QVERIFY(columns->sectionViewportPosition(7) + columns->sectionSize(7) <=
            grid->viewport()->width());
    t.Host(0)->showMaximized();
    // A Qt MDI area by default hands the maximised state on to the window activated next. Here the
    // first sheet must keep it and the second open at its usual size.
    t.table.NewSheet();
    QVERIFY(t.Host(0)->isMaximized());
    QVERIFY(!t.Host(1)->isMaximized());
    QCOMPARE(t.Host(1)->size(),
             QSize(t.Sheet(1)->OpeningWidth(), corvane::TwipsToPixels(5835, *t.Sheet(1))));
  }

  void aReadTableShowsEightColumnsBesideItsLabels() {
    SheetFixture t;
    // Each line is row, column and value. Column 0 carries the row labels and row 0 the column
    // labels, so three labelled rows and twelve labelled columns make a 3 x 12 matrix.
    std::string text;
    for (int r = 1; r <= 3; ++r)
      text += " " + std::to_string(r) + " , 0 ,Industry number " + std::to_string(r) + "\r\n";
    for (int c = 1; c <= 12; ++c) {
      text += " 0 , " + std::to_string(c) + " ,C" + std::to_string(c) + "\r\n";
      for (int r = 1; r <= 3; ++r)
        text += " " + std::to_string(r) + " , " + std::to_string(c) + " ,1234567.5\r\n";
    }
    const std::string table = t.folder.File("wide.txt");
    corvane::testing::WriteFileBytes(table, text);
    SheetWindow* sheet = t.table.NewSheet();
    WhenShown(t.table.fileIn(), [&] {
      t.table.fileIn().inputs().box(0)->setText(QString::fromStdString(table));
      t.table.fileIn().openButton()->click();
    });
    sheet->Open();
    QCOMPARE(sheet->statusLabel()->text(), QString("Matrix size: 3 x 12"));
    corvane::SheetGrid* grid = sheet->grid();
    const QHeaderView* columns = grid->horizontalHeader();
    // The long row labels must not take room from the columns: eight still fit beside them at the
    // width the sheet opened with.
    QVERIFY(columns->sectionViewportPosition(7) + columns->sectionSize(7) <=
            grid->viewport()->width());
  }

  void theControlsFollowTheWindowsSize() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    t.Host(0)->resize(corvane::TwipsToPixels(12000, *sheet), corvane::TwipsToPixels(7000, *sheet));
    // Converts with the sheet's own resolution, so the distances below can be written in twips as
    // the layout has them.
    const auto px = [sheet](int twips) { return corvane::TwipsToPixels(twips, *sheet); };
    QCOMPARE(sheet->grid()->geometry().topLeft(), QPoint(px(120), px(120)));
    // Within a pixel: twips and pixels round apart.
    const auto near = [](int actual, int expected) { return qAbs(actual - expected) <= 1; };
    QVERIFY(near(sheet->grid()->width(), px(12000 - 315)));
    // Of the host's 7000 twips in height the grid leaves 120 above it and 1000 below for the row
    // of controls.
    QVERIFY(near(sheet->grid()->height(), px(7000 - 120 - 1000)));
    QVERIFY(near(sheet->closeButton()->x(), px(12000 - 1575)));
    QVERIFY(near(sheet->calculatorButton()->x(), px(12000 - 2070)));
    QVERIFY(near(sheet->editBox()->width(), px(12000 - 4905)));
    for (QWidget* control :
         {static_cast<QWidget*>(sheet->statusLabel()), static_cast<QWidget*>(sheet->editBox()),
          static_cast<QWidget*>(sheet->closeButton())}) {
      // QRect::bottom is the last row of pixels inside the rectangle, so the 1 leads to the first
      // one below the grid. The controls start 120 twips under that.
      QVERIFY(near(control->y(), sheet->grid()->geometry().bottom() + 1 + px(120)));
    }
    // Both take the same place, so the progress bar can stand in for the status label while a file
    // is read.
    QCOMPARE(sheet->progressBar()->geometry(), sheet->statusLabel()->geometry());
    // The largest sheet's size is read in full.
    QLabel* status = sheet->statusLabel();
    QVERIFY(status->fontMetrics().horizontalAdvance("Matrix size: 1024 x 1024") <=
            status->contentsRect().width());
    // Past the default limit the label widens and the edit box gives way,
    // its right edge staying where it was.
    const int editRight = sheet->editBox()->geometry().right();
    status->setText("Matrix size: 16383 x 16383");
    t.Host(0)->resize(t.Host(0)->size());
    // One more pixel of height gives the sheet a real resize event, in which it can fit the label
    // to its longer text.
    sheet->resize(sheet->size() + QSize(0, 1));
    QVERIFY(status->fontMetrics().horizontalAdvance(status->text()) <=
            status->contentsRect().width());
    QVERIFY(sheet->editBox()->x() > status->geometry().right());
    QVERIFY(near(sheet->editBox()->geometry().right(), editRight));
  }

  void theMenusHoldEveryEntryWithItsShortcut() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    const QList<QMenu*> menus = sheet->Menus();
    QCOMPARE(menus.size(), 4);
    QCOMPARE(menus[0]->title(), QString("&File"));
    // Entries shows an action's first shortcut, so these lists hold the keys the menu itself
    // displays. The further ones are compared through shortcuts() below, where the order counts
    // too.
    QCOMPARE(Entries(menus[0]), (QStringList{"&New Ctrl+N", "&Open Ctrl+O", "&Save Ctrl+S",
                                             "Save &As Ctrl+A", "&Close", "E&xit"}));
    QCOMPARE(menus[1]->title(), QString("&Edit"));
    QCOMPARE(Entries(menus[1]),
             (QStringList{"&Copy Ctrl+C", "C&ut Ctrl+X", "&Paste Ctrl+V", "&Delete", "&Erase",
                          "Select A&ll", "&Undo Ctrl+U (off)", "&Redo Ctrl+Y (off)",
                          "&Go to Ctrl+G", "C&alculator F9"}));
    // Beside their own keys, the keys most desktop programs give these commands.
    const corvane::SheetActions& a = sheet->actions();
    QCOMPARE(a.saveAs->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_A),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}));
    QCOMPARE(a.undo->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_U),
                                                       QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    QCOMPARE(a.redo->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    QCOMPARE(menus[2]->title(), QString("&Options"));
    QCOMPARE(Entries(menus[2]),
             (QStringList{"&Freeze Titles", "  Column &Headings Ctrl+H", "  Row S&tubs Ctrl+T",
                          "  &Both Ctrl+B", "&Insert row(s) cols(s) Ctrl+I",
                          "&Delete row(s) col(s) Ctrl+D", "&Resize Ctrl+R", "&Number Format",
                          "  &Scientific", "  &Decimal", "  &No formatting", "Disable &Undo"}));
    QCOMPARE(menus[3]->title(), QString("&Help"));
    // Without the help file there are no contents to show.
    QVERIFY(!sheet->actions().contents->isVisible());
    // The shortcut is there even while the entry is hidden.
    QCOMPARE(sheet->actions().contents->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    QCOMPARE(sheet->actions().helpOnHelp->text(), QString("&Help on Help"));
    QCOMPARE(sheet->actions().about->text(), QString("&About"));
    // The frame shows them, with its Window menu before Help.
    QStringList bar;
    // Read from the frame's own menu bar, since the sheet only hands over its four menus and the
    // Window menu is added among them.
    for (QAction* menu : t.frame.menuBar()->actions()) bar << menu->text();
    QCOMPARE(bar, (QStringList{"&File", "&Edit", "&Options", "&Window", "&Help"}));
  }

  void newSheetsTakeTheNextSlotAndReuseOnlyAFullTable() {
    SheetFixture t;
    for (int i = 0; i < 3; ++i) t.table.NewSheet();
    // Slot 1 is closed, yet the next sheet goes to slot 3: while the table has fewer than eight
    // slots it grows, and a closed slot waits.
    t.Sheet(1)->closeWindow();
    QVERIFY(t.table.state(1).closed);
    SheetWindow* fourth = t.table.NewSheet();
    QCOMPARE(fourth->slot(), 3);
    QCOMPARE(fourth->windowTitle(), QString("Spreadsheet  3"));
    for (int i = 4; i < 8; ++i) QCOMPARE(t.table.NewSheet()->slot(), i);
    // Eight slots, slot 1 closed: it is reused, afresh.
    SheetWindow* reused = t.table.NewSheet();
    QCOMPARE(reused->slot(), 1);
    QCOMPARE(reused->windowTitle(), QString("Spreadsheet  1"));
    QVERIFY(!t.table.state(1).closed && t.table.state(1).untitled);
    // Eight open: nothing happens, and nothing is said.
    QVERIFY(t.table.NewSheet() == nullptr);
    QCOMPARE(t.table.openCount(), 8);
    QVERIFY(t.messages.shown.empty());
    // With none open the table starts again from one slot.
    for (int slot = 0; slot < 8; ++slot) t.Sheet(slot)->closeWindow();
    QCOMPARE(t.table.openCount(), 0);
    QCOMPARE(t.table.NewSheet()->slot(), 0);
    QCOMPARE(t.table.size(), 1);
  }

  void theNewEntryOfASheetOpensAnotherSheet() {
    SheetFixture t;
    // The sheet opened by the entry takes slot 1 and becomes the current one.
    t.table.NewSheet()->actions().newSheet->trigger();
    QCOMPARE(t.table.openCount(), 2);
    QCOMPARE(t.table.current(), 1);
  }

  void closingAChangedSheetAsksFirst() {
    SheetFixture t;
    // Unchanged: closes without a word.
    t.table.NewSheet()->closeWindow();
    QVERIFY(t.messages.shown.empty());
    QVERIFY(t.table.state(0).closed);

    // No sheet was open, so the table starts again and this one is in slot 0, the slot that
    // state(0) refers to from here on.
    SheetWindow* sheet = t.table.NewSheet();
    sheet->MarkChanged();
    t.messages.Answer(MessageAnswer::Cancel);
    // Cancel answers the question about saving, and the sheet stays open.
    sheet->closeWindow();
    QVERIFY(!t.table.state(0).closed);
    QCOMPARE(t.messages.shown.size(), size_t{1});
    // Refers into the recorder's list, so it is read here, before further messages are added.
    const corvane::Message& asked = t.messages.shown[0];
    QCOMPARE(asked.text, std::string("Spreadsheet  0 has changed.\r\rSave it now?"));
    QCOMPARE(asked.title, std::string("Exit Confirm"));
    QVERIFY(asked.icon == MessageIcon::Question);
    QVERIFY(asked.buttons == MessageButtons::YesNoCancel);

    // Yes, then Cancel in File Out: the window stays open and changed.
    t.messages.Answer(MessageAnswer::Yes);
    bool fileOutShown = false;
    // The steps only note that File Out came up. They press nothing, so it is cancelled
    // afterwards, and a cancelled save must stop the closing too.
    WhenShown(t.table.fileOut(), [&] { fileOutShown = true; });
    sheet->actions().close->trigger();
    QVERIFY(fileOutShown);
    QVERIFY(!t.table.state(0).closed);
    QVERIFY(t.table.state(0).changed);

    // No: closes without saving.
    t.messages.Answer(MessageAnswer::No);
    // The button asks the same question as the menu entry used above.
    sheet->closeButton()->click();
    QVERIFY(t.table.state(0).closed);
  }

  void exitAsksEveryChangedSheetAndStopsAtCancel() {
    SheetFixture t;
    t.table.NewSheet()->MarkChanged();
    t.table.NewSheet();
    t.messages.Answer(MessageAnswer::Cancel);
    // Sheet 1 is unchanged and starts the exit, but the question is raised by sheet 0. Cancel
    // there keeps the frame and both sheets open.
    t.Sheet(1)->actions().exit->trigger();
    QVERIFY(t.frame.isVisible());
    QCOMPARE(t.table.openCount(), 2);
    QCOMPARE(t.messages.shown.back().title, std::string("Exit Confirm"));
  }

  void eraseAsksForAChangedSheetThenEmptiesIt() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    sheet->grid()->cells().SetText(1, 2, "Output");
    sheet->grid()->cells().SetText(3, 3, "12.5");
    sheet->MarkChanged();
    t.messages.Answer(MessageAnswer::Cancel);
    // Erase reports a cancelled question in two ways: it returns false and raises the shared flag.
    // The cells must be untouched.
    QVERIFY(!sheet->Erase());
    QVERIFY(t.state.dialogCancelled);
    QCOMPARE(sheet->grid()->cells().Text(3, 3), std::string_view("12.5"));
    QCOMPARE(t.messages.shown[0].text, std::string("The file has changed.\r\rSave it now?"));
    QCOMPARE(t.messages.shown[0].title, std::string("Confirm"));
    QVERIFY(t.messages.shown[0].buttons == MessageButtons::YesNoCancel);

    // No means erase without saving, so the entry goes on and empties the sheet.
    t.messages.Answer(MessageAnswer::No);
    // Gives the edit box some text, so that finding it empty below shows that erasing cleared it.
    sheet->editBox()->setText("12.5");
    sheet->actions().erase->trigger();
    QCOMPARE(sheet->grid()->cells().Text(3, 3), std::string_view());
    QCOMPARE(sheet->grid()->cells().Text(1, 2), std::string_view());  // labels row not frozen
    QCOMPARE(sheet->grid()->rows(), 18);                              // the size stays
    QCOMPARE(sheet->editBox()->text(), QString());
    QCOMPARE(sheet->windowTitle(), QString("Spreadsheet  0"));
    QVERIFY(!t.table.state(0).changed && t.table.state(0).untitled);
  }

  void saveOfAnUntitledSheetOpensFileOut() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    bool shown = false;
    WhenShown(t.table.fileOut(), [&] {
      shown = true;
      QCOMPARE(t.table.fileOut().windowTitle(), QString("File Out"));
      QCOMPARE(QApplication::focusWidget(), t.table.fileOut().output().box());
    });
    // The steps leave File Out open, so it is cancelled and nothing is saved. Save returns false,
    // but the shared flag is down again by the time it returns.
    QVERIFY(!sheet->Save());
    QVERIFY(shown);
    QVERIFY(!t.state.dialogCancelled);
  }

  void saveOfAOneFileSheetWritesItBackOrAsksWhatToSave() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    const std::string name = t.folder.File("table.txt");
    corvane::SheetState& state = sheet->sheet();
    // Makes the sheet look as if it had been read from one text file, which lets Save write to
    // that name without going through File Out.
    state.untitled = false;
    state.fileName = name;
    t.state.outputOptions.text = true;
    sheet->grid()->cells().SetText(2, 2, "7");
    sheet->MarkChanged();
    // One cell selected: written at once under the sheet's own name.
    QVERIFY(sheet->Save());
    QVERIFY(std::filesystem::exists(name));
    QVERIFY(!state.changed && !state.scopeChosen);

    // A block: What to save first; its default, Selected Range, goes on to File Out.
    sheet->grid()->SetCurrentCell(2, 2);
    // The block runs from 2, 2 to 4, 3. More than one selected cell is what brings up the question
    // of what to save.
    sheet->grid()->SetSelectionEnd(4, 3);
    bool asked = false;
    bool fileOut = false;
    WhenShown(t.table.whatToSave(), [&] {
      asked = true;
      QCOMPARE(t.table.whatToSave().windowTitle(), QString("What to save"));
      QVERIFY(t.table.whatToSave().rangeOption()->isChecked());
      QCOMPARE(t.table.whatToSave().wholeOption()->text(), QString("Whole Spreadsheet"));
      t.table.whatToSave().okButton()->click();
    });
    // Both waits are started before Save, as the two dialogs open one after the other inside the
    // same call. This one only notes that File Out came up and leaves it to be cancelled, so Save
    // returns false.
    WhenShown(t.table.fileOut(), [&] { fileOut = true; });
    QVERIFY(!sheet->Save());
    QVERIFY(asked && fileOut);
    QCOMPARE(sheet->grid()->currentRow(), 2);  // back on the remembered cell
  }

  void openReadsTheNamedFilesAndNamesTheSheetAfterTheFirst() {
    SheetFixture t;
    const std::string a = t.folder.File("A.txt");
    const std::string b = t.folder.File("B.txt");
    // A line holds row, column and value, with 0 for a label. Here matrix cell 1, 1 is 12.5, in a
    // row named Food and a column named Output.
    corvane::testing::WriteFileBytes(a, " 0 , 1 ,Output\r\n 1 , 0 ,Food\r\n 1 , 1 ,12.5\r\n");
    corvane::testing::WriteFileBytes(b, " 0 , 1 ,Wages\r\n 1 , 1 ,3\r\n");
    struct Case {
      std::vector<std::string> names;
      bool saveEnabled;
      bool untitled;
      QString size;
    };
    // One file gives a sheet that can be saved back. Two files are joined side by side into 1 x 2;
    // the sheet still shows the first name, but it counts as untitled and its Save entry is off.
    const Case cases[] = {{{a}, true, false, "Matrix size: 1 x 1"},
                          {{a, b}, false, true, "Matrix size: 1 x 2"}};
    for (const Case& c : cases) {
      SheetWindow* sheet = t.table.NewSheet();
      WhenShown(t.table.fileIn(), [&] {
        // Fills all four boxes, blank ones included, because the same dialog serves both cases and
        // names from the one before must not remain.
        for (int box = 0; box < 4; ++box) {
          const bool named = static_cast<size_t>(box) < c.names.size();
          t.table.fileIn().inputs().box(box)->setText(
              named ? QString::fromStdString(c.names[static_cast<size_t>(box)]) : QString());
        }
        t.table.fileIn().openButton()->click();
      });
      sheet->actions().open->trigger();
      QCOMPARE(sheet->windowTitle(), QString::fromStdString(a));
      QCOMPARE(sheet->actions().save->isEnabled(), c.saveEnabled);
      QCOMPARE(sheet->sheet().untitled, c.untitled);
      QCOMPARE(sheet->sheet().fileName, a);
      QVERIFY(!sheet->sheet().changed);
      QCOMPARE(sheet->statusLabel()->text(), c.size);
      // Matrix cell 1, 1 lies at grid cell 2, 2, behind the headings and the labels.
      QCOMPARE(sheet->grid()->cells().Text(2, 2), std::string_view("12.5"));
      // The labels are frozen, and the cursor waits on the first value.
      QCOMPARE(sheet->grid()->fixedRows(), 2);
      QVERIFY(sheet->actions().freezeHeadings->isChecked());
      QVERIFY(sheet->actions().freezeStubs->isChecked());
      QVERIFY(sheet->actions().freezeBoth->isChecked());
      QCOMPARE(sheet->grid()->currentRow(), 2);
      QCOMPARE(sheet->grid()->currentColumn(), 2);
      QVERIFY(sheet->progressBar()->isHidden() && sheet->statusLabel()->isVisible());
    }
  }

  void aSheetSavesBackOverTheFileItWasReadFrom() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    const std::string a = t.folder.File("A.txt");
    corvane::testing::WriteFileBytes(a, " 0 , 1 ,Output\r\n 1 , 1 ,12.5\r\n");
    WhenShown(t.table.fileIn(), [&] {
      t.table.fileIn().inputs().box(0)->setText(QString::fromStdString(a));
      t.table.fileIn().openButton()->click();
    });
    sheet->Open();
    // Only the cell is set here, so the sheet has to be marked as changed separately.
    sheet->grid()->sheetModel().SetText(2, 2, "99");
    sheet->MarkChanged();
    QVERIFY(sheet->Save());
    // Save As onto the same file asks only whether to replace it.
    WhenShown(t.table.fileOut(), [&] { t.table.fileOut().saveButton()->click(); });
    QVERIFY(sheet->SaveAs());
    // The list covers the whole test, so it also shows that the plain Save before asked nothing.
    QCOMPARE(t.messages.Texts(),
             std::vector<std::string>{"File " + a + " exists.\rReplace existing file?"});
    // Read from the disk, not from the grid, to show that the new value was really written.
    QVERIFY(corvane::testing::ReadFileBytes(a).find("99") != std::string::npos);
    QVERIFY(!sheet->sheet().changed);
    QCOMPARE(sheet->windowTitle(), QString::fromStdString(a));
  }

  // A CSV or XLSX file opens into the sheet, and Save writes it back as its own type.
  void aWideTableSavesBackAsItsOwnType() {
    for (const std::string name : {"small.csv", "small.xlsx"}) {
      SheetFixture t;
      const std::string path = t.folder.File(name);
      // The workbook is stored under another name than the one it is opened by; the copy gets the
      // plain name small.xlsx.
      const std::string fixture = name == "small.csv" ? name : "small.lo.xlsx";
      std::filesystem::copy_file(
          std::string(CORVANE_SOURCE_DIR) + "/tests/core/matrix_files/fixtures/" + fixture, path);
      // Starts the wait and then opens, in that order. It is called once for the sheet that is
      // edited and once for the one that reads the result back.
      const auto open = [&t, &path](SheetWindow* sheet) {
        WhenShown(t.table.fileIn(), [&] {
          t.table.fileIn().inputs().box(0)->setText(QString::fromStdString(path));
          t.table.fileIn().openButton()->click();
        });
        sheet->Open();
      };
      SheetWindow* sheet = t.table.NewSheet();
      open(sheet);
      QCOMPARE(sheet->windowTitle(), QString::fromStdString(path));
      QCOMPARE(sheet->statusLabel()->text(), QString("Matrix size: 5 x 4"));
      QCOMPARE(sheet->grid()->cells().Text(3, 2), std::string("15.5"));
      // Grid cell 3, 2 is matrix row 2, column 1. It goes from 15.5 to 0.1, a value that a
      // careless number format would easily write with extra digits.
      sheet->grid()->sheetModel().SetText(3, 2, "0.1");
      sheet->MarkChanged();
      QVERIFY(sheet->Save());
      QVERIFY(!sheet->sheet().changed);
      QCOMPARE(sheet->windowTitle(), QString::fromStdString(path));

      // A second sheet reads the saved file afresh, so its cells come from the disk. The label and
      // the 0.5 show that the cells around the changed one survived as well.
      SheetWindow* again = t.table.NewSheet();
      open(again);
      QCOMPARE(again->grid()->cells().Text(3, 1), std::string("Factory"));
      QCOMPARE(again->grid()->cells().Text(3, 2), std::string("0.1"));
      QCOMPARE(again->grid()->cells().Text(6, 3), std::string("0.5"));
      QVERIFY2(t.messages.shown.empty(), name.c_str());
    }
  }

  // A number format changes what the grid shows: the cell keeps its full
  // value, and saving writes it (16857977 once came back as 16857980).
  void aNumberFormatLeavesTheSavedNumbersWhole() {
    for (const std::string name : {"whole.csv", "whole.txt"}) {
      SheetFixture t;
      const std::string path = t.folder.File(name);
      // The CSV has a label row and a label column, the text file has none, yet in both the number
      // lands in grid cell 2, 2.
      corvane::testing::WriteFileBytes(
          path, name == "whole.csv" ? ",a\r\nb,16857977\r\n" : " 1 , 1 ,16857977\r\n");
      SheetWindow* sheet = t.table.NewSheet();
      WhenShown(t.table.fileIn(), [&] {
        t.table.fileIn().inputs().box(0)->setText(QString::fromStdString(path));
        t.table.fileIn().openButton()->click();
      });
      sheet->Open();
      const QModelIndex cell = sheet->grid()->sheetModel().CellIndex(2, 2);
      sheet->actions().scientific->trigger();
      // The display keeps seven digits: 1.685798E+07 stands for 16857980. The edit role must still
      // give all eight digits of 16857977.
      QCOMPARE(cell.data().toString(), QString("1.685798E+07"));
      QCOMPARE(cell.data(Qt::EditRole).toString(), QString("16857977"));
      // Saves while the scientific format is on, since that is when a rounded display could reach
      // the file.
      QVERIFY(sheet->Save());
      const std::string saved = corvane::testing::ReadFileBytes(path);
      QVERIFY2(saved.find("16857977") != std::string::npos, saved.c_str());
      // Taking the format off brings back the full number, so nothing was lost in the cell itself.
      sheet->actions().noFormatting->trigger();
      QCOMPARE(cell.data().toString(), QString("16857977"));
      QVERIFY2(t.messages.shown.empty(), name.c_str());
    }
  }

  void openOnAChangedSheetStopsWhenTheEraseQuestionIsCancelled() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    const std::string a = t.folder.File("A.txt");
    corvane::testing::WriteFileBytes(a, "1,1,5\r\n");
    sheet->grid()->cells().SetText(3, 3, "kept");
    sheet->MarkChanged();
    t.messages.Answer(MessageAnswer::Cancel);
    // The file is good and the dialog is accepted, so Open gets as far as asking about the changes
    // that reading would overwrite.
    WhenShown(t.table.fileIn(), [&] {
      t.table.fileIn().inputs().box(0)->setText(QString::fromStdString(a));
      t.table.fileIn().openButton()->click();
    });
    sheet->Open();
    // This title belongs to the erase question. Cancelling it must leave the cell, the title and
    // the changed mark as they were, with nothing read from the file.
    QCOMPARE(t.messages.shown.back().title, std::string("Confirm"));
    QCOMPARE(sheet->grid()->cells().Text(3, 3), std::string_view("kept"));
    QCOMPARE(sheet->windowTitle(), QString("Spreadsheet  0"));
    QVERIFY(sheet->sheet().changed);
  }

  void columnLayoutFitsTheNumberPattern() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    corvane::SheetGrid* grid = sheet->grid();
    grid->Resize(18, 5);
    grid->SetFixed(2, 2);
    // The long label sits in row 1, which is frozen, so it must not widen the column below it. The
    // values under the labels are chosen to give one column a middling width, one the least and
    // one the greatest.
    grid->cells().SetText(1, 2, "A label longer than any number in the column");
    grid->cells().SetText(3, 2, "7");
    grid->cells().SetText(4, 2, "-12345678.125");
    grid->cells().SetText(5, 3, "12");
    grid->cells().SetText(6, 4, "1.23456789012346E-100");
    t.state.numberFormat.pattern.clear();
    sheet->SetColumnLayout();
    // This sample text sets the upper limit for a column, so the expected widths follow the font
    // in use instead of fixed pixels.
    const int widest = grid->TextWidth("123456789.12345678910");
    // The number column is measured on a blank and 18, the grid's number of rows.
    QCOMPARE(grid->ColumnWidth(0), grid->TextWidth(" 18"));
    QCOMPARE(grid->ColumnWidth(1), widest);  // the frozen labels
    // Without a pattern the values fit their longest number (not the frozen
    // label above them), at least the first width, at most the widest number.
    QCOMPARE(grid->ColumnWidth(2), grid->TextWidth("-12345678.125") + grid->CellPadding());
    // The value 12 needs less than the default width, so the column stays at that.
    QCOMPARE(grid->ColumnWidth(3), corvane::SheetCells::kDefaultWidth);
    QCOMPARE(grid->ColumnWidth(4), widest);
    QVERIFY(!grid->cells().RightAligned(1));  // the frozen labels
    QVERIFY(grid->cells().RightAligned(2) && grid->cells().RightAligned(3));
    // With a pattern the column is measured on the pattern text, not on its values, and may become
    // narrower than the default width.
    t.state.numberFormat.pattern = "0.00";
    sheet->SetColumnLayout();
    QCOMPARE(grid->ColumnWidth(3), grid->TextWidth("0.00"));
  }
};

QTEST_MAIN(SheetTableTest)
#include "sheet_table_test.moc"
