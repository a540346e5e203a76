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
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("1\r\n2"));
    QVERIFY(!sheet->sheet().changed);
    grid.SelectCell(5, 3);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(grid.cells().Text(5, 3), std::string_view("1"));
    QCOMPARE(grid.cells().Text(6, 3), std::string_view("2"));
    QVERIFY(sheet->sheet().changed);
    QVERIFY(sheet->actions().undo->isEnabled());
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
    corvane::testing::WhenShown(t.table.fileIn(), [&] {
      t.table.fileIn().inputs().box(0)->setText(QString::fromStdString(a));
      t.table.fileIn().openButton()->click();
    });
    sheet->Open();
    QCOMPARE(sheet->grid()->cells().Text(2, 2), std::string_view("kept"));
    QCOMPARE(sheet->editBox()->text(), QString());
  }
};

QTEST_MAIN(SheetWindowEditingTest)
#include "sheet_window_editing_test.moc"
