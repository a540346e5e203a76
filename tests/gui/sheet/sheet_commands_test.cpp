/*
 * Runs the sheet commands on a grid and checks what they change. Most tests place the current cell
 * and the selection, run a command through Confirm, which plays the user in its dialog, and then
 * read the grid, the number format in the state and the count of changed signals. Stored and
 * displayed text are read separately, because number formats alter the display alone. Grid indexes
 * include the numbers at 0 and the labels at 1, so matrix position n is index n + 1. One test goes
 * through the menu of a real sheet window.
 */
#include "gui/sheet/sheet_commands.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest>

#include "gui/sheet/sheet_header.h"
#include "gui/sheet/sheet_window.h"
#include "tests/gui/dialogs/while_shown.h"
#include "tests/gui/sheet/sheet_fixture.h"
#include "tests/support/recording_messages.h"

using corvane::MessageAnswer;
using corvane::MessageButtons;
using corvane::MessageIcon;
using corvane::ProgramState;
using corvane::SheetCommands;
using corvane::SheetGrid;
using corvane::testing::RecordingMessages;
using corvane::testing::WhileShown;

namespace {

// A sheet whose label column names each grid row and whose labels row
// names each grid column, so every move shows.
struct Sheet {
  // The order of the members matters: commands is built from the three before it, and changed
  // listens to commands.
  ProgramState state;
  RecordingMessages messages;
  SheetGrid grid;
  SheetCommands commands{grid, state, messages};
  QSignalSpy changed{&commands, &SheetCommands::changed};

  // The default of 18 rows and 4 columns leaves a matrix of 16 by 2 once the numbers and the
  // labels are taken off.
  explicit Sheet(int rows = 18, int columns = 4) {
    grid.Resize(rows, columns);
    for (int r = 1; r < rows; ++r) grid.cells().SetText(r, 1, "r" + std::to_string(r));
    for (int c = 2; c < columns; ++c) grid.cells().SetText(1, c, "c" + std::to_string(c));
    // The texts were written straight to the cells, so the table has to be told to read them
    // again.
    grid.Reload();
    state.errorTitle = "Spreadsheet Error";
  }

  // Runs a command whose dialog `Form2` checks its offer and presses OK
  // (or Cancel), typing the values first when given.
  void Confirm(void (SheetCommands::*command)(), const QString& caption, const QString& offered,
               const QString& typedRows = {}, const QString& typedColumns = {}, bool ok = true) {
    corvane::TwoValueDialog& dialog = commands.dialog();
    // The checks in the second lambda run only if the dialog appears. Without this flag a command
    // that opens no dialog would pass unnoticed.
    bool shown = false;
    WhileShown(
        dialog, [&] { (commands.*command)(); },
        [&] {
          shown = true;
          QCOMPARE(dialog.windowTitle(), caption);
          auto* rows = dialog.findChild<QLineEdit*>("Text1");
          auto* columns = dialog.findChild<QLineEdit*>("Text2");
          // Both boxes are joined into one text, so "3 0" stands for three rows and no columns.
          QCOMPARE(rows->text() + " " + columns->text(), offered);
          if (!typedRows.isEmpty()) rows->setText(typedRows);
          if (!typedColumns.isEmpty()) columns->setText(typedColumns);
          dialog.findChild<QPushButton*>(ok ? "butOK" : "butCancel")->click();
        });
    QVERIFY(shown);
  }

  std::string Text(int row, int column) const {
    return std::string(grid.cells().Text(row, column));
  }
  // What the table shows of a cell that is not frozen.
  QString Shown(int row, int column) {
    return grid.sheetModel().CellIndex(row, column).data().toString();
  }
};

}  // namespace

class SheetCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void insertOffersTheSelectedRowsAndMovesTheRestDown() {
    Sheet sheet;
    sheet.grid.SetCurrentCell(5, 2);
    // Rows 5 to 7 are three rows, which is the offer. The three new rows take their places, r5
    // moves to 8, and the last label, r17, moves to 20.
    sheet.grid.SetSelectionEnd(7, 2);
    sheet.Confirm(&SheetCommands::InsertRowsColumns, "Insert", "3 0");
    QCOMPARE(sheet.grid.rows(), 21);
    QCOMPARE(sheet.Text(8, 1), std::string("r5"));
    QCOMPARE(sheet.Text(4, 1), std::string("r4"));
    for (int r = 5; r <= 7; ++r) QCOMPARE(sheet.Text(r, 1), std::string());
    QCOMPARE(sheet.Text(20, 1), std::string("r17"));
    QCOMPARE(sheet.changed.count(), 1);
    QCOMPARE(sheet.grid.currentRow(), 5);
    // The model leaves out the fixed row, so 21 grid rows are 20 model rows.
    QCOMPARE(sheet.grid.sheetModel().rowCount(), 20);  // the model was told
  }

  void insertColumnsGiveTheNewOnesTheCurrentWidth() {
    Sheet sheet(18, 5);
    sheet.grid.SetColumnWidth(2, 2000);
    sheet.grid.SetColumnWidth(3, 900);
    sheet.grid.SetCurrentCell(3, 2);
    // Columns 2 and 3 in a single row offer two columns and no rows. The new ones go in front of
    // c2, which moves to 4, and c3 moves to 5.
    sheet.grid.SetSelectionEnd(3, 3);
    sheet.Confirm(&SheetCommands::InsertRowsColumns, "Insert", "0 2");
    QCOMPARE(sheet.grid.columns(), 7);
    QCOMPARE(sheet.Text(1, 4), std::string("c2"));
    QCOMPARE(sheet.Text(1, 5), std::string("c3"));
    QCOMPARE(sheet.Text(1, 2), std::string());
    QCOMPARE(sheet.grid.ColumnWidth(2), 2000);
    // Before the insert column 3 was 900 wide. Now it is a new column and takes 2000 from column
    // 2, the current one.
    QCOMPARE(sheet.grid.ColumnWidth(3), 2000);
    QCOMPARE(sheet.grid.ColumnWidth(5), 900);  // moved columns keep their width
  }

  void wholeRowsOrColumnsOfferThemselvesEvenOne() {
    Sheet rowSheet;
    // selectRow counts the rows of the table, which leave out the fixed ones: grid row 5 is table
    // row 5 - 1 = 4.
    rowSheet.grid.selectRow(5 - rowSheet.grid.fixedRows());  // a click on its number
    QCOMPARE(rowSheet.grid.currentRow(), 5);
    // One row selected over its whole width offers itself, whereas one single cell offers nothing.
    rowSheet.Confirm(&SheetCommands::InsertRowsColumns, "Insert", "1 0");
    QCOMPARE(rowSheet.grid.rows(), 19);
    QCOMPARE(rowSheet.grid.columns(), 4);
    QCOMPARE(rowSheet.Text(5, 1), std::string());
    QCOMPARE(rowSheet.Text(6, 1), std::string("r5"));

    Sheet columnSheet(18, 6);
    columnSheet.grid.selectColumn(3 - columnSheet.grid.fixedColumns());
    columnSheet.Confirm(&SheetCommands::InsertRowsColumns, "Insert", "0 1");
    QCOMPARE(columnSheet.grid.rows(), 18);
    QCOMPARE(columnSheet.Text(1, 4), std::string("c3"));
    // Two whole rows offer two rows and still no columns.
    Sheet twoRows;
    twoRows.grid.SetCurrentCell(3, 1);
    // Columns 1 to 3 are all the columns outside the fixed one, so this counts as whole rows.
    twoRows.grid.SetSelectionEnd(4, 3);
    twoRows.Confirm(&SheetCommands::InsertRowsColumns, "Insert", "2 0");
  }

  void aSingleCellOffersNothingAndChangesNothing() {
    // Both commands get the same check: pressing OK on two zeros must neither change the size nor
    // report a change.
    for (auto command : {&SheetCommands::InsertRowsColumns, &SheetCommands::DeleteRowsColumns}) {
      Sheet sheet;
      sheet.grid.SetCurrentCell(4, 2);
      sheet.Confirm(command, command == &SheetCommands::InsertRowsColumns ? "Insert" : "Delete",
                    "0 0");
      QCOMPARE(sheet.grid.rows(), 18);
      QCOMPARE(sheet.grid.columns(), 4);
      QCOMPARE(sheet.changed.count(), 0);
    }
  }

  void deleteMovesTheLaterColumnsLeft() {
    Sheet sheet(18, 8);
    sheet.grid.SetColumnWidth(3, 1700);
    sheet.grid.SetCurrentCell(2, 3);
    // Columns 3 and 4 go, so c5 moves to 3 and c7 to 5, and 8 columns become 6.
    sheet.grid.SetSelectionEnd(2, 4);
    sheet.Confirm(&SheetCommands::DeleteRowsColumns, "Delete", "0 2");
    QCOMPARE(sheet.grid.columns(), 6);
    QCOMPARE(sheet.Text(1, 2), std::string("c2"));
    QCOMPARE(sheet.Text(1, 3), std::string("c5"));
    QCOMPARE(sheet.Text(1, 5), std::string("c7"));
    QCOMPARE(sheet.grid.ColumnWidth(3), 1700);  // widths stay with their positions
    QCOMPARE(sheet.changed.count(), 1);
  }

  void deleteKeepsOneMatrixRowUnderFrozenLabels() {
    Sheet sheet;
    sheet.grid.SetFixed(2, 2);
    sheet.grid.SetCurrentCell(2, 2);
    // Nothing is offered for the single cell, so 16 is typed, which is every matrix row. One has
    // to remain: 15 rows go, 18 - 15 = 3 are left, and r17 moves up to row 2.
    sheet.Confirm(&SheetCommands::DeleteRowsColumns, "Delete", "0 0", "16");
    QCOMPARE(sheet.grid.rows(), 3);
    QCOMPARE(sheet.Text(2, 1), std::string("r17"));
    QCOMPARE(sheet.grid.fixedRows(), 2);
    QCOMPARE(sheet.grid.currentRow(), 2);
  }

  void cancelLeavesTheSheetAlone() {
    Sheet sheet;
    sheet.grid.SetCurrentCell(5, 2);
    sheet.grid.SetSelectionEnd(7, 2);
    sheet.Confirm(&SheetCommands::InsertRowsColumns, "Insert", "3 0", {}, {}, false);
    QCOMPARE(sheet.grid.rows(), 18);
    QCOMPARE(sheet.changed.count(), 0);
    // The state is shared, so a cancelled dialog must not leave its flag set for the next command.
    QVERIFY(!sheet.state.dialogCancelled);
  }

  void resizeAsksToSaveOnlyWhenAChangedSheetShrinks() {
    // One resize: the size typed in, whether the sheet has unsaved changes, the answer to the
    // question and whether saving succeeds. Then comes what is expected: the grid's size, whether
    // the question appeared and whether saving was tried.
    struct Case {
      const char* rows;
      const char* columns;
      bool changed;
      MessageAnswer answer;
      bool saves;
      int gridRows;
      int gridColumns;
      bool asked;
      bool saved;
    };
    // The grid ends up two larger each way than the typed size, for the numbers and the labels: 10
    // by 2 gives 12 by 4. No shrinks without saving, Cancel keeps the old size, and Yes saves
    // first and shrinks only if that worked. An unchanged sheet and a growing one bring no
    // question.
    const Case cases[] = {
        {"10", "2", true, MessageAnswer::No, true, 12, 4, true, false},
        {"10", "2", true, MessageAnswer::Cancel, true, 18, 4, true, false},
        {"10", "2", true, MessageAnswer::Yes, true, 12, 4, true, true},
        {"10", "2", true, MessageAnswer::Yes, false, 18, 4, true, true},  // the save failed
        {"10", "2", false, MessageAnswer::Yes, true, 12, 4, false, false},
        {"20", "4", true, MessageAnswer::Yes, true, 22, 6, false, false},
    };
    for (const Case& c : cases) {
      // Names the failing case, since all cases share one test function.
      const QByteArray where = QByteArray(c.rows) + " x " + c.columns + " answered " +
                               QByteArray::number(static_cast<int>(c.answer));
      Sheet sheet;
      bool saved = false;
      // The first callback says whether there are unsaved changes, and the second saves and
      // returns whether it succeeded.
      sheet.commands.SetSaving({[&] { return c.changed; },
                                [&] {
                                  saved = true;
                                  return c.saves;
                                }});
      // The answer has to be ready before the command asks. In the cases without a question it
      // stays unused.
      sheet.messages.Answer(c.answer);
      sheet.Confirm(&SheetCommands::ResizeSheet, "Resize", "16 2", c.rows, c.columns);
      QVERIFY2(sheet.grid.rows() == c.gridRows && sheet.grid.columns() == c.gridColumns, where);
      QVERIFY2(saved == c.saved, where);
      QVERIFY2(sheet.messages.shown.size() == (c.asked ? 1u : 0u), where);
      QCOMPARE(sheet.changed.count(), 0);  // resizing is no edit
      if (c.asked) {
        const corvane::Message& asked = sheet.messages.shown.front();
        QCOMPARE(asked.text, std::string("The file has changed.\r\rSave it now?"));
        QCOMPARE(asked.title, std::string("Confirm"));
        QVERIFY(asked.icon == MessageIcon::Question);
        QVERIFY(asked.buttons == MessageButtons::YesNoCancel);
      }
    }
  }

  void resizeGivesEveryColumnTheCurrentWidthAndKeepsTheView() {
    Sheet sheet(300, 4);
    // The grid must be small, shown and exposed, so that it really scrolls and row 120 can become
    // its top row.
    sheet.grid.resize(400, 300);
    sheet.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet.grid));
    sheet.grid.SetColumnWidth(2, 1500);
    QVERIFY(sheet.grid.SetTopRow(120));
    sheet.grid.SetCurrentCell(122, 2);
    // The rows stay at 298, or 300 with the two extra ones, and the columns go from 2 to 5, or 7
    // in the grid. The top row and the current row must survive the change.
    sheet.Confirm(&SheetCommands::ResizeSheet, "Resize", "298 2", "298", "5");
    QCOMPARE(sheet.grid.columns(), 7);
    // Every column after the numbers takes 1500, the width of the current column, including those
    // that were there before.
    for (int c = 1; c < 7; ++c) QCOMPARE(sheet.grid.ColumnWidth(c), 1500);
    QCOMPARE(sheet.grid.topRow(), 120);
    QCOMPARE(sheet.grid.currentRow(), 122);
    QCOMPARE(sheet.Text(5, 1), std::string("r5"));
  }

  void goToSelectsTheMatrixPosition() {
    Sheet sheet;
    QSignalSpy entered(&sheet.grid, &SheetGrid::cellEntered);
    sheet.Confirm(&SheetCommands::GoTo, "Go to", "1 1");
    // Matrix position 1 is index 2, behind the numbers and the labels.
    QCOMPARE(sheet.grid.currentRow(), 2);
    QCOMPARE(sheet.grid.currentColumn(), 2);
    // The move must be announced once, not once for the row and again for the column.
    QCOMPARE(entered.count(), 1);
    QCOMPARE(sheet.commands.dialog().findChild<QLabel*>("Label1")->text(), QString("Goto to row"));
    // Frozen titles: the values start at the fixed counts, and the first
    // data row is still within reach.
    sheet.grid.SetFixed(2, 2);
    // The offer is now "2 2", but a typed 1 is still accepted and leads to row 2, the first row
    // below the frozen labels.
    sheet.Confirm(&SheetCommands::GoTo, "Go to", "2 2", "1", "1");
    QCOMPARE(sheet.grid.currentRow(), 2);
    QCOMPARE(sheet.changed.count(), 0);
  }

  void goToScrollsTheTargetIntoView() {
    Sheet sheet(300, 4);
    sheet.grid.resize(400, 300);
    sheet.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet.grid));
    sheet.Confirm(&SheetCommands::GoTo, "Go to", "1 1", "200", "1");
    // Row 200 of the matrix is grid row 201, and it is brought to the top of the view.
    QCOMPARE(sheet.grid.topRow(), 201);
    QCOMPARE(sheet.grid.currentRow(), 201);
    // The last row cannot be the view's first: the nearest above it that can be.
    sheet.Confirm(&SheetCommands::GoTo, "Go to", "1 1", "298", "1");
    QCOMPARE(sheet.grid.currentRow(), 299);
    QVERIFY(sheet.grid.topRow() < 299);
    QVERIFY(sheet.grid.topRow() > 250);
  }

  void insertOnAFullSheetOffersWhatFits() {
    Sheet sheet(1020, 4);
    sheet.grid.SetCurrentCell(2, 2);
    // Ten rows are selected, but a sheet holds no more than 1024, so 1024 - 1020 = 4 are offered.
    sheet.grid.SetSelectionEnd(11, 2);
    sheet.Confirm(&SheetCommands::InsertRowsColumns, "Insert", "4 0");
    QCOMPARE(sheet.grid.rows(), 1024);
  }

  void scientificShowsTheNumbersAndNoFormattingShowsThemWhole() {
    Sheet sheet;
    sheet.grid.cells().SetText(2, 2, "1234.5678");
    // A plain zero is there to show that it still appears as 0 without formatting.
    sheet.grid.cells().SetText(3, 2, "0");
    sheet.grid.cells().SetText(1, 2, "1990");
    sheet.grid.SetCurrentCell(4, 3);
    sheet.commands.Scientific();
    QCOMPARE(sheet.Shown(2, 2), QString("1.234568E+03"));
    QCOMPARE(sheet.Shown(1, 2), QString("1.990000E+03"));  // the labels row is not frozen
    // The format works on the display alone. The cell keeps all its digits, so NoFormatting can
    // bring them back.
    QCOMPARE(sheet.Text(2, 2), std::string("1234.5678"));
    QCOMPARE(sheet.Text(1, 2), std::string("1990"));
    QCOMPARE(sheet.state.numberFormat.pattern, std::string("0.000000E+00"));
    QCOMPARE(sheet.state.numberFormat.code, std::string());
    // Wide enough for the pattern's text beside the cell's margins.
    const int margins = 2 * (sheet.grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    // columnWidth belongs to the table and counts without the fixed column, so 1 is grid column 2,
    // the one with the numbers.
    QVERIFY(sheet.grid.columnWidth(1) >
            sheet.grid.fontMetrics().horizontalAdvance("1.234568E+03") + margins);
    sheet.commands.NoFormatting();
    QCOMPARE(sheet.Shown(2, 2), QString("1234.5678"));
    QCOMPARE(sheet.Shown(3, 2), QString("0"));
    QCOMPARE(sheet.Text(2, 2), std::string("1234.5678"));
    QVERIFY(sheet.grid.columnWidth(1) >
            sheet.grid.fontMetrics().horizontalAdvance("123456789.12345678910") + margins);
    // Each of the two commands reports a change although no stored text differs.
    QCOMPARE(sheet.changed.count(), 2);
    QCOMPARE(sheet.grid.currentRow(), 4);
    QCOMPARE(sheet.grid.currentColumn(), 3);
  }

  void frozenTitlesKeepTheirText() {
    Sheet sheet;
    sheet.grid.cells().SetText(1, 2, "1990");
    sheet.grid.cells().SetText(2, 1, "2001 farms");
    // Freezing makes the labels part of the headers, so 1990 is a title here and not a number to
    // format, as it was in the unfrozen sheet.
    sheet.grid.SetFixed(2, 2);
    sheet.commands.Scientific();
    const corvane::SheetModel& model = sheet.grid.sheetModel();
    // Section 0 is the first column that is not fixed, grid column 2. Its header has the matrix
    // number 1 above the label, while a row has both on one line.
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("1\n1990"));
    QCOMPARE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(),
             QString("1  2001 farms"));
  }

  void decimalRemembersItsValuesAndEmptiesSmallNumbers() {
    Sheet sheet;
    sheet.grid.cells().SetText(2, 2, "0.4");
    sheet.grid.cells().SetText(3, 2, "1234.5");
    // First shown, the boxes offer the lowest values their ranges allow.
    sheet.Confirm(&SheetCommands::Decimal, "Number Format", "4 0");
    // 0.4 rounds to nothing without decimals and shows as an empty cell, while 1234.5 rounds up to
    // 1235. Both keep their stored text.
    QCOMPARE(sheet.Shown(2, 2), QString());
    QCOMPARE(sheet.Shown(3, 2), QString("1235"));
    QCOMPARE(sheet.Text(2, 2), std::string("0.4"));
    QCOMPARE(sheet.Text(3, 2), std::string("1234.5"));
    QCOMPARE(sheet.state.numberFormat.code, std::string("F0"));
    QCOMPARE(sheet.commands.dialog().findChild<QLabel*>("Label2")->text(), QString("Decimals"));
    sheet.Confirm(&SheetCommands::Decimal, "Number Format", "4 0", "6", "12");
    // The pattern follows the typed values, with 12 decimals in full, but the digit in the code
    // goes no higher than 9.
    QCOMPARE(sheet.state.numberFormat.pattern, std::string("#####.000000000000"));
    QCOMPARE(sheet.state.numberFormat.code, std::string("F9"));
    // The dialog offers the values last confirmed. Cancelling it is no change, so the count stays
    // at the two confirmed runs.
    sheet.Confirm(&SheetCommands::Decimal, "Number Format", "6 12", {}, {}, false);
    QCOMPARE(sheet.changed.count(), 2);
  }

  void columnHeadingsFreezeOnlyWhenThereIsARowToKeepFree() {
    Sheet sheet;
    QSignalSpy marks(&sheet.commands, &SheetCommands::titlesFrozen);
    // The current cell lies in the labels row that is about to be frozen, so it has to move down
    // to row 2.
    sheet.grid.SetCurrentCell(1, 2);
    sheet.commands.FreezeColumnHeadings();
    QCOMPARE(sheet.grid.fixedRows(), 2);
    QCOMPARE(sheet.grid.currentRow(), 2);
    // The signal carries the headings first and the stubs second. takeLast removes the record, so
    // the next check cannot see an old one.
    QCOMPARE(marks.takeLast(), (QVariantList{true, false}));
    sheet.commands.FreezeColumnHeadings();
    QCOMPARE(sheet.grid.fixedRows(), 1);
    QCOMPARE(marks.takeLast(), (QVariantList{false, false}));

    // Its two rows are the numbers and the labels, so freezing the labels would leave no free row.
    // The signal still comes, with both values false, so that marks elsewhere can be set back.
    Sheet empty(2, 4);  // a sheet of no matrix rows
    QSignalSpy emptyMarks(&empty.commands, &SheetCommands::titlesFrozen);
    empty.commands.FreezeColumnHeadings();
    QCOMPARE(empty.grid.fixedRows(), 1);
    QCOMPARE(emptyMarks.takeLast(), (QVariantList{false, false}));
  }

  void bothFreezesBothUnlessBothAreFrozen() {
    Sheet sheet;
    QSignalSpy marks(&sheet.commands, &SheetCommands::titlesFrozen);
    sheet.commands.FreezeColumnHeadings();
    // The headings are frozen already, so this adds the stubs. The command releases both only when
    // both are frozen.
    sheet.commands.FreezeBoth();
    QCOMPARE(sheet.grid.fixedRows(), 2);
    QCOMPARE(sheet.grid.fixedColumns(), 2);
    QCOMPARE(marks.takeLast(), (QVariantList{true, true}));
    sheet.commands.FreezeBoth();
    QCOMPARE(sheet.grid.fixedRows(), 1);
    QCOMPARE(sheet.grid.fixedColumns(), 1);
    QCOMPARE(marks.takeLast(), (QVariantList{false, false}));
    // Only where a row (column) is left beside the labels.
    Sheet empty(2, 4);
    empty.commands.FreezeBoth();
    // With two rows the headings stay free, but four columns leave room beside the stubs, so those
    // freeze alone.
    QCOMPARE(empty.grid.fixedRows(), 1);
    QCOMPARE(empty.grid.fixedColumns(), 2);
    // Freezing changes the view and is no edit.
    QCOMPARE(sheet.changed.count(), 0);
  }

  void calculatorGetsTheCellOnTheClipboard() {
    struct Case {
      QString program;
      bool complains;
    };
    // An empty path and a missing program both bring the message, and a program that starts brings
    // none.
    const Case cases[] = {{"", true}, {"/nonexistent/calculator", true}, {"/bin/true", false}};
    for (const Case& c : cases) {
      Sheet sheet;
      sheet.grid.cells().SetText(3, 2, "42.5");
      sheet.grid.SetCurrentCell(3, 2);
      // Emptied for each case, so that the text found below was put there by this run.
      QGuiApplication::clipboard()->clear();
      sheet.commands.SetCalculator(c.program);
      sheet.commands.Calculator();
      // The cell is copied even when the program cannot be opened.
      QCOMPARE(QGuiApplication::clipboard()->text(), QString("42.5"));
      QCOMPARE(sheet.messages.shown.size(), c.complains ? 1u : 0u);
      if (c.complains) {
        const corvane::Message& shown = sheet.messages.shown.front();
        // The message has the same text for both failures and does not mention the path that was
        // set.
        QCOMPARE(shown.text, std::string("Could not open ZEPCALC5.EXE."));
        QCOMPARE(shown.title, std::string("Spreadsheet Error"));
        QVERIFY(shown.icon == MessageIcon::Warning);
      }
    }
  }

  // Through the window's menu: the entries run the commands, an edit marks
  // the sheet changed and the freeze marks follow the grid.
  void theWindowsEntriesRunTheCommands() {
    corvane::testing::SheetFixture fixture;
    corvane::SheetWindow* window = fixture.table.NewSheet();
    SheetGrid& grid = *window->grid();
    grid.cells().SetText(2, 2, "1234.5678");
    grid.Reload();
    const corvane::SheetActions& menu = window->actions();
    QVERIFY(menu.scientific->isEnabled());
    menu.scientific->trigger();
    QCOMPARE(grid.sheetModel().CellIndex(2, 2).data().toString(), QString("1.234568E+03"));
    QCOMPARE(grid.cells().Text(2, 2), std::string_view("1234.5678"));
    QVERIFY(window->sheet().changed);
    QCOMPARE(menu.freezeHeadings->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    menu.freezeBoth->trigger();
    QCOMPARE(grid.fixedRows(), 2);
    QVERIFY(menu.freezeHeadings->isChecked());
    QVERIFY(menu.freezeStubs->isChecked());
    QVERIFY(menu.freezeBoth->isChecked());
    // Releasing the stubs also takes the mark off Both, since that one stands for the two
    // together.
    menu.freezeStubs->trigger();
    QVERIFY(!menu.freezeStubs->isChecked());
    QVERIFY(!menu.freezeBoth->isChecked());
    // Both with the headings alone frozen freezes the stubs as well.
    menu.freezeBoth->trigger();
    QCOMPARE(grid.fixedColumns(), 2);
    QVERIFY(menu.freezeHeadings->isChecked() && menu.freezeStubs->isChecked() &&
            menu.freezeBoth->isChecked());
  }

  void scientificColumnsShowTheWholeNumberSignAndExponent() {
    Sheet sheet;
    // These are longer than a plain positive number: a minus sign, an exponent of three digits,
    // and both at once.
    const char* numbers[] = {"-1234.5678", "1.5E+100", "-2.5E-200"};
    for (int r = 0; r < 3; ++r) sheet.grid.cells().SetText(2 + r, 2, numbers[r]);
    sheet.commands.Scientific();
    const int margins = 2 * (sheet.grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (const QString shown : {"-1.234568E+03", "1.500000E+100", "-2.500000E-200"}) {
      QVERIFY(sheet.grid.columnWidth(1) >
              sheet.grid.fontMetrics().horizontalAdvance(shown) + margins);
    }
    QCOMPARE(sheet.Shown(4, 2), QString("-2.500000E-200"));
    // What still does not fit loses its middle.
    QCOMPARE(sheet.grid.textElideMode(), Qt::ElideMiddle);
  }

  void aLongFrozenLabelLosesItsMiddleUnderTheColumnNumber() {
    Sheet sheet;
    sheet.grid.cells().SetText(1, 2, "Agriculture, forestry and fishing products");
    // Only the rows are frozen, so the column labels move into the horizontal header and column 1
    // stays in the table.
    sheet.grid.SetFixed(2, 1);
    const auto* header = dynamic_cast<const corvane::SheetHeader*>(sheet.grid.horizontalHeader());
    QVERIFY(header != nullptr);
    // Section 1 is grid column 2, so its number 1 stands on the first line and the shortened label
    // on the second.
    const QStringList lines = header->ShownText(1).split('\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QString("1"));
    // Both ends of the label must survive, with an ellipsis character in between.
    QVERIFY2(lines[1].startsWith("Agri") && lines[1].endsWith("ucts") &&
                 lines[1].contains(QChar(0x2026)),
             qPrintable(lines[1]));
    QVERIFY(header->fontMetrics().horizontalAdvance(lines[1]) <= header->sectionSize(1));
    // A label that fits shows whole.
    QCOMPARE(header->ShownText(0), QString("0\nr1"));
  }
};

QTEST_MAIN(SheetCommandsTest)
#include "sheet_commands_test.moc"
