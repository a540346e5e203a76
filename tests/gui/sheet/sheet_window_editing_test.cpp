/*
 * Drives a sheet window with key events and menu actions and checks what follows in the cells, the
 * edit box, the clipboard, the changed flag and the enabled state of the actions. Each test builds
 * its own SheetFixture, opens a sheet in its table and works on that sheet's grid. Content that a
 * test needs is written straight into the cells first. Shortcuts go to the widget with the focus,
 * and some also need the frame to be the active window, so tests wait for both before they send
 * such keys.
 */
#include <QClipboard>
#include <QtTest>

#include "gui/sheet/sheet_window.h"
#include "tests/gui/sheet/sheet_fixture.h"

using corvane::SheetWindow;
using corvane::testing::SheetFixture;

// The editing commands through a sheet window's own menu entries and keys.
class SheetWindowEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void typingMarksTheSheetChangedAndTheMenuUndoesIt() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    corvane::SheetGrid& grid = *sheet->grid();
    grid.cells().SetText(2, 2, "12");
    grid.SelectCell(2, 2);
    QCOMPARE(sheet->editBox()->text(), QString("12"));
    QVERIFY(!sheet->actions().undo->isEnabled());
    // The first key replaces the 12 of the freshly selected cell and the next two add to it. All
    // three make one undo step: a single undo brings back 12 and leaves nothing more to undo, as
    // the 12 itself was put in without a history entry.
    QTest::keyClicks(&grid, "3.5");
    QCOMPARE(grid.cells().Text(2, 2), std::string_view("3.5"));
    QVERIFY(sheet->sheet().changed);
    QVERIFY(sheet->actions().undo->isEnabled());
    sheet->actions().undo->trigger();
    QCOMPARE(grid.cells().Text(2, 2), std::string_view("12"));
    QVERIFY(!sheet->actions().undo->isEnabled());
    // Disable Undo carries a check mark and stops the history.
    sheet->actions().disableUndo->trigger();
    QVERIFY(sheet->actions().disableUndo->isChecked());
    QTest::keyClicks(&grid, "7");
    QVERIFY(!sheet->actions().undo->isEnabled());
  }

  void theMenuShortcutsCopyAndPasteBlocks() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    corvane::SheetGrid& grid = *sheet->grid();
    grid.cells().SetText(2, 2, "1");
    grid.cells().SetText(3, 2, "2");
    grid.SelectCell(2, 2);
    grid.SetSelectionEnd(3, 2);
    grid.setFocus();
    QTRY_VERIFY(grid.hasFocus());
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    // Rows are joined by a line break, with none after the last row.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("1\r\n2"));
    QVERIFY(!sheet->sheet().changed);
    grid.SelectCell(5, 3);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(grid.cells().Text(5, 3), std::string_view("1"));
    QCOMPARE(grid.cells().Text(6, 3), std::string_view("2"));
    QVERIFY(sheet->sheet().changed);
    QVERIFY(sheet->actions().undo->isEnabled());
  }

  void theCommonUndoAndRedoKeysWorkBesideTheSheetsOwn() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    corvane::SheetGrid& grid = *sheet->grid();
    const corvane::SheetActions& a = sheet->actions();
    grid.cells().SetText(2, 2, "12");
    grid.SelectCell(2, 2);
    grid.setFocus();
    QTRY_VERIFY(grid.hasFocus());
    QTest::keyClicks(&grid, "3");
    QVERIFY(!a.redo->isEnabled());
    // The steps run in order on one cell, and each starts from the state the one before left: undo
    // gives 12, redo 3, undo by its other key 12, redo by its other key 3.
    const struct {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char* cell;
    } steps[] = {{Qt::Key_Z, Qt::ControlModifier, "12"},
                 {Qt::Key_Y, Qt::ControlModifier, "3"},
                 {Qt::Key_U, Qt::ControlModifier, "12"},
                 {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "3"}};
    for (const auto& step : steps) {
      QTest::keyClick(&grid, step.key, step.modifiers);
      QCOMPARE(grid.cells().Text(2, 2), std::string_view(step.cell));
    }
    QVERIFY(a.undo->isEnabled() && !a.redo->isEnabled());
    // Any new edit, a snapshot of its own or not, forgets what could be redone.
    QTest::keyClick(&grid, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(a.redo->isEnabled());
    // Unlike the 3 typed above, which replaced the text, this key adds to the 12 that undo brought
    // back, giving 124.
    QTest::keyClicks(&grid, "4");
    QCOMPARE(grid.cells().Text(2, 2), std::string_view("124"));
    QVERIFY(!a.redo->isEnabled());
    QTest::keyClick(&grid, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(grid.cells().Text(2, 2), std::string_view("124"));
  }

  void ctrlASavesAsFromTheGridAndSelectsTheEditBoxsText() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    corvane::SheetGrid& grid = *sheet->grid();
    int saveAsShown = 0;
    // The count has to be armed before the key that may open the dialog, so this is called again
    // ahead of each key.
    const auto countSaveAs = [&] {
      corvane::testing::WhenShown(t.table.fileOut(), [&] { ++saveAsShown; });
    };
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}) {
      // A key reaches the shortcuts of the active window only.
      t.frame.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&t.frame));
      grid.setFocus();
      QTRY_VERIFY(grid.hasFocus());
      const int before = saveAsShown;
      countSaveAs();
      QTest::keySequence(&grid, key);
      QTRY_COMPARE(saveAsShown, before + 1);
    }

    QLineEdit* box = sheet->editBox();
    t.frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.frame));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    box->setText("text");
    box->deselect();
    countSaveAs();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box->selectedText(), QString("text"));
    // A dialog opened by mistake would need a moment to show, so the test waits before it checks
    // that the count is still the 2 from the loop.
    QTest::qWait(50);
    QCOMPARE(saveAsShown, 2);
    QTRY_VERIFY(!t.table.fileOut().isVisible());
  }

  void selectAllSelectsEveryCellOutsideTheTitles() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    corvane::SheetGrid& grid = *sheet->grid();
    grid.SetFixed(2, 2);
    grid.SelectCell(5, 3);
    sheet->actions().selectAll->trigger();
    // Two frozen rows and columns take indices 0 and 1, so the selection starts at (2,2) and runs
    // to the last index each way, whatever cell was current.
    QCOMPARE(grid.selection(), (corvane::GridRange{2, 2, grid.rows() - 1, grid.columns() - 1}));
  }

  void theEditBoxFollowsTheCurrentCellAfterTabAndPaste() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    corvane::SheetGrid& grid = *sheet->grid();
    QLineEdit* box = sheet->editBox();
    grid.cells().SetText(2, 2, "12");
    grid.cells().SetText(2, 3, "x");
    t.frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.frame));
    grid.SelectCell(2, 2);
    grid.setFocus();
    QTRY_VERIFY(grid.hasFocus());
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Tab);
    QTRY_VERIFY(box->hasFocus());
    // Tab hands over the text of (2,3), the cell reached by the Right key, fully selected, so the
    // typed y replaces the x. A box still tied to (2,2) would change the 12.
    QTRY_COMPARE(box->selectedText(), QString("x"));
    QTest::keyClicks(box, "y");
    QCOMPARE(grid.cells().Text(2, 3), std::string_view("y"));
    QCOMPARE(grid.cells().Text(2, 2), std::string_view("12"));

    grid.SelectCell(4, 2);
    grid.setFocus();
    QTRY_VERIFY(grid.hasFocus());
    // The tab parts two columns, so 7 goes to (4,2) and 8 to (4,3), and the box shows the 7 of the
    // current cell.
    QGuiApplication::clipboard()->setText("7\t8\r\n");
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(grid.cells().Text(4, 3), std::string_view("8"));
    QCOMPARE(box->text(), QString("7"));
  }

  void openLeavesTheCurrentCellWhenTheEraseIsStopped() {
    SheetFixture t;
    SheetWindow* sheet = t.table.NewSheet();
    sheet->grid()->cells().SetText(2, 2, "kept");
    sheet->grid()->SelectCell(2, 2);
    sheet->MarkChanged();
    t.messages.Answer(corvane::MessageAnswer::Cancel);
    const std::string a = t.folder.File("A.txt");
    corvane::testing::WriteFileBytes(a, "1,1,5\r\n");
    // Set up before Open, because the checks come straight after it and nothing else would fill in
    // the name and press the button.
    corvane::testing::WhenShown(t.table.fileIn(), [&] {
      t.table.fileIn().inputs().box(0)->setText(QString::fromStdString(a));
      t.table.fileIn().openButton()->click();
    });
    sheet->Open();
    QCOMPARE(sheet->grid()->cells().Text(2, 2), std::string_view("kept"));
    // The cell keeps its text but the box is empty: Open has left the current cell even though the
    // Cancel answer stopped the erase.
    QCOMPARE(sheet->editBox()->text(), QString());
  }
};

QTEST_MAIN(SheetWindowEditingTest)
#include "sheet_window_editing_test.moc"
