/*
 * Drives SheetEditing with real key and mouse events on a shown window, then checks the cells, the
 * edit box, the clipboard and the counters. Each test builds its own EditedSheet, fills cells
 * straight through the model, selects, sends keys or calls a command, and compares. The clipboard
 * is shared by the whole process, so a test that pastes sets or clears it first. Slots ending in
 * _data supply the rows for the slot of the same name.
 */
#include "gui/sheet/sheet_editing.h"

#include <QAction>
#include <QClipboard>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "gui/ports/qt_messages.h"
#include "tests/support/recording_messages.h"

using corvane::GridRange;
using corvane::QtMessages;
using corvane::SheetEditing;
using corvane::SheetGrid;
using corvane::testing::RecordingMessages;

namespace {

// A bare sheet: the grid and the edit box in a window, with the editing
// commands on them, counting beeps and changes.
struct EditedSheet {
  // A null shownBy falls back to the sheet's own recorder, so no modal box can block the test;
  // pass a Messages to see real ones.
  explicit EditedSheet(corvane::Messages* shownBy = nullptr)
      : editing(grid, box, shownBy ? *shownBy : messages, [this] { ++beeps; }) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(&grid);
    layout->addWidget(&box);
    // There is no context object, so the connection lasts as long as editing does; the lambda
    // captures this.
    QObject::connect(&editing, &SheetEditing::changed, [this] { ++changes; });
    window.resize(600, 500);
    window.show();
    // The edit box can take the keyboard focus only in an active window, which FocusBox waits for.
    window.activateWindow();
  }

  // Writes through the model and not through SheetEditing, so it neither raises changes nor leaves
  // anything to undo.
  void Set(int row, int column, const char* text) {
    grid.sheetModel().SetText(row, column, QString::fromUtf8(text));
  }
  QString Text(int row, int column) const {
    return QString::fromUtf8(grid.cells().Text(row, column));
  }
  // An item view gets its mouse events on the viewport, and visualRect answers in viewport
  // coordinates.
  void Click(int row, int column) {
    const QRect cell = grid.visualRect(grid.sheetModel().CellIndex(row, column));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
  }
  // SelectCell comes first because it sets the corner from which SetSelectionEnd stretches the
  // block.
  void Select(int top, int left, int bottom, int right) {
    grid.SelectCell(top, left);
    grid.SetSelectionEnd(bottom, right);
  }
  void Type(const QString& keys) { QTest::keyClicks(&grid, keys); }
  // On a timeout QTRY_VERIFY returns from this helper only, and the test carries on with a failure
  // recorded. The events processed afterwards let work queued by the focus change finish.
  void FocusBox() {
    box.setFocus();
    QTRY_VERIFY(box.hasFocus());
    QCoreApplication::processEvents();
  }

  // The layout makes grid and box children of the window. As members declared after it they are
  // destroyed first and leave it; in the other order the window would delete members it did not
  // allocate.
  QWidget window;
  SheetGrid grid;
  QLineEdit box;
  RecordingMessages messages;
  int beeps = 0;
  int changes = 0;
  // Declared last because it is built on the grid, the box and the messages, and its callbacks
  // count into beeps and changes; it is also destroyed first.
  SheetEditing editing;
};

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }
void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace

class SheetEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void typingAfterAClickStartsANewEntry_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cell");
    QTest::newRow("3.5 over 12") << "3.5"
                                 << "3.5";
    QTest::newRow("5 over 12, not 125") << "5"
                                        << "5";
    // keyClicks turns \b into the Backspace key. As the first key after a click it empties the
    // cell instead of shortening 12 to 1.
    QTest::newRow("Backspace first empties") << "\b"
                                             << "";
    QTest::newRow("then Backspace shortens") << "-7e\b"
                                             << "-7";
    QTest::newRow("labels") << "Food, drink_a"
                            << "Food, drink_a";
  }
  // The click loads 12 into the box and leaves a new entry pending, so the first key replaces the
  // text and later keys append: 3.5 gives 3, then 3., then 3.5.
  void typingAfterAClickStartsANewEntry() {
    QFETCH(QString, keys);
    QFETCH(QString, cell);
    EditedSheet sheet;
    sheet.Set(3, 2, "12");
    sheet.Click(3, 2);
    QCOMPARE(sheet.box.text(), QString("12"));
    QCOMPARE(sheet.changes, 0);  // entering a cell is no edit
    sheet.Type(keys);
    QCOMPARE(sheet.Text(3, 2), cell);
    QVERIFY(sheet.changes > 0);
    QCOMPARE(sheet.beeps, 0);
  }

  void oneKeyFillsTheWholeBlockAndUndoGivesBackItsFirstCell() {
    EditedSheet sheet;
    sheet.Set(2, 2, "1");
    sheet.Set(4, 3, "6");
    sheet.Select(2, 2, 4, 3);
    sheet.Type("x");
    for (int r = 2; r <= 4; ++r) {
      for (int c = 2; c <= 3; ++c) QCOMPARE(sheet.Text(r, c), QString("x"));
    }
    QCOMPARE(sheet.grid.selection(), (GridRange{2, 2, 4, 3}));
    sheet.editing.UndoLastChange();
    QCOMPARE(sheet.Text(2, 2), QString("1"));
    // Undo covers the first cell only: (2,2) gets its 1 back while the rest of the block keeps the
    // x.
    QCOMPARE(sheet.Text(4, 3), QString("x"));
  }

  // Each > adds 50 to every selected column, so three add 150, and < takes 50 away. These keys are
  // commands: the cell stays empty.
  void widthKeysChangeTheSelectedColumnsOnly() {
    EditedSheet sheet;
    sheet.grid.SetColumnWidth(1, 40);
    const int before = sheet.grid.ColumnWidth(2);
    sheet.Select(2, 2, 3, 3);
    sheet.Type(">>>");
    QCOMPARE(sheet.grid.ColumnWidth(2), before + 150);
    QCOMPARE(sheet.grid.ColumnWidth(3), before + 150);
    QCOMPARE(sheet.grid.ColumnWidth(1), 40);
    QCOMPARE(sheet.Text(2, 2), QString());
    QVERIFY(!sheet.editing.newEntry());
    sheet.grid.SetCurrentCell(2, 1);
    sheet.Type("<");
    // 40 - 50 would be -10, so the key is refused; from 60 the same key leaves 10.
    QCOMPARE(sheet.grid.ColumnWidth(1), 40);  // never to 0 or below
    sheet.grid.SetColumnWidth(1, 60);
    sheet.Type("<");
    QCOMPARE(sheet.grid.ColumnWidth(1), 10);
  }

  void enterMovesRightOfTheSelectionUnlessInTheLastColumn() {
    EditedSheet sheet;
    sheet.Select(5, 1, 6, 2);
    sheet.Type("7");
    QTest::keyClick(&sheet.grid, Qt::Key_Return);
    // The move starts from the block's top row and right edge: rows 5 to 6, columns 1 to 2 lead to
    // (5,3).
    QCOMPARE(sheet.grid.selection(), (GridRange{5, 3, 5, 3}));
    QVERIFY(sheet.editing.newEntry());
    QTest::keyClick(&sheet.grid, Qt::Key_Return);
    QCOMPARE(sheet.grid.selection(), (GridRange{5, 3, 5, 3}));  // grid column 3 is the last
    sheet.Type("8");
    QCOMPARE(sheet.Text(5, 3), QString("8"));
    QCOMPARE(sheet.Text(5, 1), QString("7"));
  }

  void otherCharactersBeepAndChangeNothing() {
    EditedSheet sheet;
    sheet.Set(2, 2, "12");
    sheet.grid.SelectCell(2, 2);
    sheet.Type("1");
    const int changes = sheet.changes;
    sheet.Type("/*=?");
    QTest::keyClick(&sheet.grid, Qt::Key_Tab);  // moves the focus on, no beep
    // One beep for each of the four refused characters, and none for the Tab.
    QCOMPARE(sheet.beeps, 4);
    QCOMPARE(sheet.Text(2, 2), QString("1"));
    QCOMPARE(sheet.changes, changes);
  }

  void navigationKeysStartANewEntryWithoutShowingTheCell() {
    EditedSheet sheet;
    sheet.Set(2, 2, "12");
    sheet.Set(3, 2, "30");
    sheet.grid.setFocus();
    sheet.grid.SelectCell(2, 2);
    sheet.Type("5");
    QTest::keyClick(&sheet.grid, Qt::Key_Down);
    QCOMPARE(sheet.grid.currentRow(), 3);
    // The box shows neither the 5 typed in the grid nor the 30 of the new cell: grid typing and
    // arrow keys leave it alone.
    QCOMPARE(sheet.box.text(), QString("12"));  // the cell entered last
    sheet.Type("4");
    QCOMPARE(sheet.Text(3, 2), QString("4"));
  }

  void theEditBoxEditsTheCurrentCell() {
    EditedSheet sheet;
    sheet.Set(2, 3, "Output");
    sheet.grid.SelectCell(2, 3);
    QCOMPARE(sheet.box.text(), QString("Output"));
    QCOMPARE(sheet.changes, 0);
    // Created before the focus moves, so it counts the snapshot taken when the box gains focus.
    QSignalSpy undo(&sheet.editing, &SheetEditing::undoAvailable);
    sheet.FocusBox();
    QTRY_COMPARE(sheet.box.selectedText(), QString("Output"));
    QCOMPARE(undo.count(), 1);  // the cell is kept for Undo
    // Focus has selected the whole text, so typing replaces it. The cell gets the text without its
    // outer spaces; the box keeps them.
    QTest::keyClicks(&sheet.box, "  Input ");
    QCOMPARE(sheet.Text(2, 3), QString("Input"));
    QVERIFY(sheet.changes > 0);
    // After a keyboard move the box's text goes to the new current cell.
    sheet.grid.SetCurrentCell(4, 2);
    // Backspace removes only the trailing space still in the box, so the trimmed text stored in
    // the new cell is still Input.
    QTest::keyClick(&sheet.box, Qt::Key_Backspace);
    QCOMPARE(sheet.Text(4, 2), QString("Input"));
  }

  void copyPutsTheBlockOrTheBoxSelectionOnTheClipboard() {
    EditedSheet sheet;
    sheet.Set(2, 2, "1");
    sheet.Set(2, 3, "2");
    sheet.Set(3, 2, "3.5");
    sheet.Set(3, 3, "Food");
    sheet.Select(2, 2, 3, 3);
    sheet.editing.Copy();
    // Tabs part the columns and CR LF the rows, with no row end after the last one.
    QCOMPARE(ClipboardText(), QString("1\t2\r\n3.5\tFood"));
    sheet.box.setText("Edit box");
    sheet.FocusBox();
    sheet.box.setSelection(0, 4);
    sheet.editing.Copy();
    QCOMPARE(ClipboardText(), QString("Edit"));
  }

  void cutAndDeleteEmptyTheSelectionWithoutAnUndoSnapshot() {
    EditedSheet sheet;
    sheet.Set(2, 2, "1");
    sheet.Set(3, 3, "2");
    sheet.Set(4, 3, "kept");
    sheet.Select(2, 2, 3, 3);
    sheet.editing.Cut();
    // Empty cells still give their fields, so the block keeps its two-by-two shape.
    QCOMPARE(ClipboardText(), QString("1\t\r\n\t2"));
    QCOMPARE(sheet.Text(2, 2), QString());
    QCOMPARE(sheet.Text(3, 3), QString());
    QCOMPARE(sheet.Text(4, 3), QString("kept"));
    // The whole cut counts as one change, not one per cell.
    QCOMPARE(sheet.changes, 1);
    QVERIFY(!sheet.editing.canUndo());
    // The Delete key, in the grid and in the edit box.
    sheet.Select(4, 3, 4, 3);
    QTest::keyClick(&sheet.grid, Qt::Key_Delete);
    QCOMPARE(sheet.Text(4, 3), QString());
    sheet.Set(4, 3, "again");
    sheet.grid.SelectCell(4, 3);
    sheet.FocusBox();
    sheet.box.setCursorPosition(2);
    // With the cursor inside the word, a plain line edit would drop one letter and leave agin;
    // here the key empties the whole cell and the box.
    QTest::keyClick(&sheet.box, Qt::Key_Delete);
    QCOMPARE(sheet.box.text(), QString());
    QCOMPARE(sheet.Text(4, 3), QString());
    QCOMPARE(sheet.beeps, 0);
  }

  void pasteIsClippedToTheGrid_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("rows");  // grid rows 2 and 3, columns 1 to 3
    // Column 3 is the last, so b and d fall off the edge and only a and c land.
    QTest::newRow("two by two on the last column") << "a\tb\r\nc\td\r\n"
                                                   << 3 << QStringList{"o|o|a", "o|o|c"};
    QTest::newRow("no row end after the last cell")
        << "a\tb\r\nc\td" << 2 << QStringList{"o|a|b", "o|c|d"};
    QTest::newRow("rows ended by line feeds") << "1\t2\n3\t4\n"
                                              << 1 << QStringList{"1|2|o", "3|4|o"};
    QTest::newRow("empty fields empty their cells") << "\t5\r\n\t\r\n"
                                                    << 1 << QStringList{"|5|o", "||o"};
  }
  // Every cell starts as o, which shows which cells the paste left untouched. The grid must not
  // grow to fit the text.
  void pasteIsClippedToTheGrid() {
    QFETCH(QString, clipboard);
    QFETCH(int, column);
    QFETCH(QStringList, rows);
    EditedSheet sheet;
    for (int r = 2; r <= 3; ++r) {
      for (int c = 1; c <= 3; ++c) sheet.Set(r, c, "o");
    }
    SetClipboard(clipboard);
    sheet.grid.SelectCell(2, column);
    sheet.editing.Paste();
    QStringList found;
    for (int r = 2; r <= 3; ++r) {
      found << sheet.Text(r, 1) + "|" + sheet.Text(r, 2) + "|" + sheet.Text(r, 3);
    }
    QCOMPARE(found, rows);
    QCOMPARE(sheet.grid.columns(), 4);
    QCOMPARE(sheet.grid.rows(), 18);
    QCOMPARE(sheet.changes, 1);
    QVERIFY(sheet.messages.shown.empty());
  }

  void pasteWithoutClipboardTextSaysSo() {
    QtMessages messages;
    EditedSheet sheet(&messages);
    QGuiApplication::clipboard()->clear();
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Queued before Paste because the modal box blocks that call; the timer fires inside the box's
    // own event loop, reads it and closes it. If no box appears, text stays empty and the
    // comparison below fails.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      text = box->text();
      title = box->windowTitle();
      icon = box->icon();
      box->accept();
    });
    sheet.editing.Paste();
    QCOMPARE(text, QString("Cannot retrieve Clipboard text."));
    QCOMPARE(title, QString("Corvane"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(sheet.changes, 0);
    QVERIFY(!sheet.editing.canUndo());
  }

  void pasteGoesIntoTheEditBoxWhenItHasTheFocus() {
    EditedSheet sheet;
    sheet.Set(2, 2, "12");
    sheet.Set(2, 3, "kept");
    sheet.grid.SelectCell(2, 2);
    sheet.FocusBox();
    // Placing the cursor drops the selection made on focus, so the paste appends to 12 and does
    // not replace it. The row end is not kept.
    sheet.box.setCursorPosition(2);
    SetClipboard("3.5\r\n");
    sheet.editing.Paste();
    QCOMPARE(sheet.box.text(), QString("123.5"));
    QCOMPARE(sheet.Text(2, 2), QString("123.5"));
    QCOMPARE(sheet.Text(2, 3), QString("kept"));
  }

  void theWindowsShortcutsComeBeforeTheEditBoxs() {
    EditedSheet sheet;
    QAction paste("&Paste");
    paste.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    sheet.window.addAction(&paste);
    QObject::connect(&paste, &QAction::triggered, &sheet.editing, &SheetEditing::Paste);
    sheet.grid.SelectCell(2, 2);
    sheet.FocusBox();
    SetClipboard("7");
    // Created after FocusBox, so the snapshot taken on focus is not counted. The cell would read 7
    // whichever Paste ran; only this count tells them apart.
    QSignalSpy undo(&sheet.editing, &SheetEditing::undoAvailable);
    QTest::keyClick(&sheet.box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(undo.count(), 1);  // the window's Paste, which keeps the cell for Undo
    QCOMPARE(sheet.Text(2, 2), QString("7"));
    // A key no menu takes still reaches the box.
    QTest::keyClick(&sheet.box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(sheet.box.selectedText(), QString("7"));
  }

  void elevenEditsAndTenUndosNewestFirst() {
    EditedSheet sheet;
    // Eleven edits in columns 2 to 12 need more than the usual four columns.
    sheet.grid.Resize(18, 14);
    QSignalSpy undo(&sheet.editing, &SheetEditing::undoAvailable);
    for (int c = 2; c <= 12; ++c) {
      sheet.Set(2, c, "old");
      sheet.grid.SelectCell(2, c);
      sheet.Type(QString::number(c));
    }
    QCOMPARE(undo.last().at(0).toBool(), true);
    const int changes = sheet.changes;
    // Ten undos take back columns 12 down to 3; the edit in column 2 was pushed out by the
    // eleventh.
    for (int c = 12; c >= 3; --c) {
      QCOMPARE(sheet.Text(2, c), QString::number(c));
      sheet.editing.UndoLastChange();
      QCOMPARE(sheet.Text(2, c), QString("old"));
    }
    QCOMPARE(undo.last().at(0).toBool(), false);
    QVERIFY(!sheet.editing.canUndo());
    sheet.editing.UndoLastChange();
    QCOMPARE(sheet.Text(2, 2), QString("2"));  // the oldest edit stays
    QCOMPARE(sheet.changes, changes);          // Undo marks nothing
  }

  void disabledUndoTakesNothingAndResumesWhereItStood() {
    EditedSheet sheet;
    sheet.grid.SelectCell(2, 2);
    sheet.Type("1");
    sheet.editing.SetUndoDisabled(true);
    QVERIFY(sheet.editing.undoDisabled());
    sheet.grid.SelectCell(3, 2);
    sheet.Type("2");
    // While disabled, Undo does nothing, and the 2 typed meanwhile is never recorded. Once enabled
    // again, the next Undo takes back the earlier 1.
    sheet.editing.UndoLastChange();
    QCOMPARE(sheet.Text(2, 2), QString("1"));
    QCOMPARE(sheet.Text(3, 2), QString("2"));
    sheet.editing.SetUndoDisabled(false);
    QVERIFY(sheet.editing.canUndo());
    sheet.editing.UndoLastChange();
    QCOMPARE(sheet.Text(2, 2), QString());
    QCOMPARE(sheet.Text(3, 2), QString("2"));
    QVERIFY(!sheet.editing.canUndo());
  }

  // Three pasted rows fill rows 3 to 5, and the snapshot also holds row 6. Later direct writes to
  // those rows are therefore overwritten by Undo, while row 7 is outside it.
  void undoingAPasteRestoresItsRowsAndTheOneBelow() {
    EditedSheet sheet;
    for (int r = 2; r <= 7; ++r) {
      for (int c = 2; c <= 3; ++c) sheet.Set(r, c, "o");
    }
    SetClipboard("a\tb\r\nc\td\r\ne\tf\r\n");
    sheet.grid.SelectCell(3, 2);
    sheet.editing.Paste();
    QCOMPARE(sheet.Text(5, 3), QString("f"));
    for (int r = 3; r <= 6; ++r) sheet.Set(r, 2, "later");  // the row below too
    sheet.editing.UndoLastChange();
    for (int r = 3; r <= 6; ++r) {
      QCOMPARE(sheet.Text(r, 2), QString("o"));
      QCOMPARE(sheet.Text(r, 3), QString("o"));
    }
    QCOMPARE(sheet.Text(7, 2), QString("o"));
  }
};

// The moc output is included at the end because the Q_OBJECT class is defined in this source file
// and must be complete before it.
QTEST_MAIN(SheetEditingTest)
#include "sheet_editing_test.moc"
