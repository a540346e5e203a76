/*
 * Tests the dialog that asks for two whole numbers, each in a box with a spin bar. Prepare sets
 * the caption, the labels and the offered values; Ask then shows the dialog for a sheet, and the
 * caption decides, with the sheet's size and current cell where they matter, the range of each
 * number. WhileShown runs Ask and, while the dialog is up, the steps that type, click and close
 * it. The accepted numbers are read from first() and second() afterwards.
 */
#include "gui/sheet/two_value_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>

#include "gui/sheet/sheet_grid.h"
#include "tests/gui/dialogs/while_shown.h"

using corvane::ProgramState;
using corvane::SheetGrid;
using corvane::TwoValueDialog;
using corvane::ValueRange;
using corvane::ValueRanges;
using corvane::testing::WhileShown;

namespace {

// Finds a box by its object name, Text1 or Text2; the result is null when no child has that name.
QLineEdit* Box(const TwoValueDialog& dialog, int n) {
  return dialog.findChild<QLineEdit*>(QString("Text%1").arg(n));
}

QScrollBar* Spin(const TwoValueDialog& dialog, int n) {
  return dialog.findChild<QScrollBar*>(QString("VScroll%1").arg(n));
}

// Clicks the arrow at the top (or the bottom) of a spin bar.
void ClickArrow(QScrollBar* spin, bool up) {
  // The style decides where the arrows are, so the option is filled in by hand with the bar's
  // state: QScrollBar keeps its own initStyleOption protected.
  QStyleOptionSlider option;
  option.initFrom(spin);
  option.subControls = QStyle::SC_All;
  option.orientation = spin->orientation();
  option.minimum = spin->minimum();
  option.maximum = spin->maximum();
  option.sliderPosition = spin->sliderPosition();
  option.sliderValue = spin->value();
  option.singleStep = spin->singleStep();
  option.pageStep = spin->pageStep();
  const QRect top = spin->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                  QStyle::SC_ScrollBarSubLine, spin);
  const QRect bottom = spin->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarAddLine, spin);
  // The sub-line arrow need not be the upper one, so the two are compared by height. With the
  // sub-line centre at 8 and the add-line centre at 40, up takes the sub-line arrow; with the
  // places swapped, up takes the add-line arrow.
  const bool topFirst = top.center().y() < bottom.center().y();
  const QRect arrow = up == topFirst ? top : bottom;
  QTest::mouseClick(spin, Qt::LeftButton, {}, arrow.center());
}

}  // namespace

class TwoValueDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void captionLabelsAndButtons() {
    ProgramState state;
    SheetGrid sheet;
    TwoValueDialog dialog(state);
    dialog.Prepare("Go to", "Goto to row", "Goto to column", 1, 1);
    bool asked = true;
    WhileShown(
        dialog, [&] { asked = dialog.Ask(sheet); },
        [&] {
          QCOMPARE(dialog.windowTitle(), QString("Go to"));
          QCOMPARE(dialog.findChild<QLabel*>("Label1")->text(), QString("Goto to row"));
          QCOMPARE(dialog.findChild<QLabel*>("Label2")->text(), QString("Goto to column"));
          auto* ok = dialog.findChild<QPushButton*>("butOK");
          QCOMPARE(ok->text(), QString("O&K"));
          QVERIFY(ok->isDefault());
          QCOMPARE(dialog.findChild<QPushButton*>("butCancel")->text(), QString("&Cancel"));
          QCOMPARE(Box(dialog, 1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
          QCOMPARE(QApplication::focusWidget(), Box(dialog, 1));
          dialog.findChild<QPushButton*>("butCancel")->click();
        });
    QVERIFY(!asked);
    QVERIFY(!state.dialogCancelled);  // the command has taken the cancel
  }

  void rangesFollowTheCaptionAndTheSheet() {
    SheetGrid sheet;  // 18 x 4 grid rows and columns, one fixed of each
    sheet.SetCurrentCell(5, 2);
    struct Case {
      const char* caption;
      ValueRanges ranges;
    };
    // With the limit of 1024, Insert may add 1024 - 18 = 1006 rows and 1024 - 4 = 1020 columns.
    // Data cells start at grid index 2, so Go to ends at 18 - 2 = 16 and 4 - 2 = 2. Delete counts
    // from the current cell (5,2): rows 5 to 17 are 13, while columns 2 and 3 are all the data
    // columns, so one must stay and 1 is the most.
    const Case cases[] = {
        {"Insert", {{0, 1006}, {0, 1020}}},    {"Delete", {{0, 13}, {0, 1}}},
        {"Resize", {{1, 1024}, {1, 1024}}},    {"Go to", {{1, 16}, {1, 2}}},
        {"Number Format", {{4, 16}, {0, 16}}}, {"Other", {{0, 1024}, {0, 1024}}},
    };
    for (const Case& c : cases) {
      QVERIFY2(corvane::RangesFor(c.caption, sheet, 1024) == c.ranges, c.caption);
    }
    // A raised account limit lets Insert and Resize reach it.
    QCOMPARE(corvane::RangesFor("Insert", sheet, 5000), (ValueRanges{{0, 4982}, {0, 4996}}));
    QCOMPARE(corvane::RangesFor("Resize", sheet, 5000), (ValueRanges{{1, 5000}, {1, 5000}}));
    // Frozen titles still reach the first and the last data row.
    sheet.SetFixed(2, 2);
    QCOMPARE(corvane::RangesFor("Go to", sheet, 1024), (ValueRanges{{1, 16}, {1, 2}}));
    // Delete keeps one matrix row and column: from the first data row the
    // rest of the rows but one.
    sheet.SetCurrentCell(2, 2);
    // All 16 data rows lie from here on; keeping one leaves 15.
    QCOMPARE(corvane::RangesFor("Delete", sheet, 1024), (ValueRanges{{0, 15}, {0, 1}}));
  }

  void boxesTakeDigitsAndAreHeldToTheirRange() {
    ProgramState state;
    SheetGrid sheet;
    TwoValueDialog dialog(state);
    dialog.Prepare("Resize", "Rows", "Columns", 16, 2);
    WhileShown(
        dialog, [&] { QVERIFY(dialog.Ask(sheet)); },
        [&] {
          QCOMPARE(dialog.ranges(), (ValueRanges{{1, 1024}, {1, 1024}}));
          QLineEdit* rows = Box(dialog, 1);
          rows->clear();
          // The letter and the dash are refused and the four digits stay: 5000 is over the limit
          // but stands while the box has the focus.
          QTest::keyClicks(rows, "5x0-00");
          QCOMPARE(rows->text(), QString("5000"));
          QTest::keyClick(rows, Qt::Key_Tab);  // losing the focus limits the box
          QCOMPARE(rows->text(), QString("1024"));
          ClickArrow(Spin(dialog, 1), false);  // the spin bar took the limited value
          QCOMPARE(rows->text(), QString("1023"));
          // The first click goes from 1023 to 1024; the second finds the number at its limit and
          // changes nothing.
          ClickArrow(Spin(dialog, 1), true);
          ClickArrow(Spin(dialog, 1), true);
          QCOMPARE(rows->text(), QString("1024"));
          QLineEdit* columns = Box(dialog, 2);
          columns->setFocus();
          columns->clear();
          QTest::keyClick(columns, Qt::Key_Enter);  // an empty box goes to the bottom of its range
        });
    QCOMPARE(dialog.first(), 1024);
    QCOMPARE(dialog.second(), 1);
    QCOMPARE(dialog.ranges(), (ValueRanges{{0, 1024}, {0, 1024}}));  // back once left
  }

  void theUpArrowIncreases() {
    ProgramState state;
    SheetGrid sheet;
    TwoValueDialog dialog(state);
    dialog.Prepare("Number Format", "Integers", "Decimals", 6, 2);
    WhileShown(
        dialog, [&] { QVERIFY(dialog.Ask(sheet)); },
        [&] {
          // A vertical scroll bar normally grows downwards. Here the upper arrow must raise the
          // number, 6 to 7, and the lower one reduce it, 2 to 1.
          ClickArrow(Spin(dialog, 1), true);
          QCOMPARE(Box(dialog, 1)->text(), QString("7"));
          ClickArrow(Spin(dialog, 2), false);
          QCOMPARE(Box(dialog, 2)->text(), QString("1"));
          dialog.findChild<QPushButton*>("butOK")->click();
        });
    QCOMPARE(dialog.first(), 7);
  }

  void offeredValuesOutsideTheRangeAreLimitedOnShowing() {
    ProgramState state;
    SheetGrid sheet;
    // 1020 grid rows leave room for 1024 - 1020 = 4 more, so the offered 10 is cut to 4 before
    // anything is typed.
    sheet.Resize(1020, 4);
    TwoValueDialog dialog(state);
    dialog.Prepare("Insert", "Rows", "Columns", 10, 0);
    WhileShown(
        dialog, [&] { QVERIFY(dialog.Ask(sheet)); },
        [&] {
          QCOMPARE(Box(dialog, 1)->text(), QString("4"));
          QTest::keyClick(Box(dialog, 1), Qt::Key_Return);
        });
    QCOMPARE(dialog.first(), 4);
  }
};

QTEST_MAIN(TwoValueDialogTest)
#include "two_value_dialog_test.moc"
