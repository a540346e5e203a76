/*
 * Drives the layout dialog as a user would and checks what ends up in the WideTableLayout it was
 * built on. The tests open it through WhileShown, act on its widgets while it is up, and read the
 * layout once it has closed: OK must write the fields back, Escape must leave them alone. What the
 * widgets show is copied to locals during the steps and compared afterwards.
 */
#include "gui/dialogs/table_layout_dialog.h"

#include <QtTest>

#include "tests/gui/dialogs/while_shown.h"

using namespace corvane;
using corvane::testing::WhileShown;

class TableLayoutDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheKeptLayoutAndKeepsTheChoiceOnOk() {
    WideTableLayout layout;
    TableLayoutDialog dialog(layout);
    QCOMPARE(dialog.windowTitle(), QString("CSV and XLSX Layout"));
    QCOMPARE(dialog.okButton()->text(), QString("OK"));
    QVERIFY(dialog.okButton()->isDefault());
    QString shownRows;
    bool rowsFocused = false;
    WhileShown(
        dialog, [&dialog] { dialog.Open(); },
        [&] {
          shownRows = dialog.labelRows()->text();
          rowsFocused = dialog.labelRows()->hasFocus();
          dialog.labelRows()->setValue(2);
          dialog.labelColumns()->setValue(3);
          dialog.sheet()->setText("  Table 2 ");
          dialog.okButton()->click();
        });
    QCOMPARE(shownRows, QString("Automatic"));
    QVERIFY(rowsFocused);
    QCOMPARE(layout.labelRows, 2);
    QCOMPARE(layout.labelColumns, 3);
    // Spaces around the typed sheet name are trimmed before it is kept.
    QCOMPARE(layout.sheet, std::string("Table 2"));

    // Opening the same dialog again must show what the first OK stored, here 3 label columns and
    // "Table 2".
    int shownColumns = -1;
    QString shownSheet;
    QString shownNone;
    WhileShown(
        dialog, [&dialog] { dialog.Open(); },
        [&] {
          shownColumns = dialog.labelColumns()->value();
          shownSheet = dialog.sheet()->text();
          dialog.labelRows()->setValue(dialog.labelRows()->minimum());  // back to Automatic
          dialog.labelColumns()->setValue(0);                           // a table of bare numbers
          shownNone = dialog.labelColumns()->text();
          dialog.okButton()->click();
        });
    QCOMPARE(shownColumns, 3);
    QCOMPARE(shownSheet, QString("Table 2"));
    QCOMPARE(shownNone, QString("0"));
    // The lowest row setting, shown as Automatic, is kept as kDetect, while 0 label columns is a
    // real count and is shown as 0.
    QCOMPARE(layout.labelRows, WideTableLayout::kDetect);
    QCOMPARE(layout.labelColumns, 0);
  }

  void cancelLeavesTheLayoutAsItWas() {
    WideTableLayout layout;
    layout.labelColumns = 2;
    TableLayoutDialog dialog(layout);
    WhileShown(
        dialog, [&dialog] { dialog.Open(); },
        [&] {
          dialog.labelColumns()->setValue(5);
          dialog.sheet()->setText("Other");
          QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    QCOMPARE(layout.labelColumns, 2);
    QCOMPARE(layout.sheet, std::string());
    QCOMPARE(dialog.labelRows()->maximum(), WideTableLayout::kMostLabelLines);
  }
};

QTEST_MAIN(TableLayoutDialogTest)
#include "table_layout_dialog_test.moc"
