/*
 * Checks the grid widget on its own, without a sheet window: headings, frozen rows and columns,
 * current cell, selection, column widths and scrolling. Grid rows and columns count from 0 and
 * include the headings and labels, while the model counts only what is not frozen, so SetFixed
 * shifts every model index against its grid index.
 */
#include "gui/sheet/sheet_grid.h"

#include <QHeaderView>
#include <QtTest>

using corvane::GridRange;
using corvane::SheetGrid;

class SheetGridTest : public QObject {
  Q_OBJECT

 private slots:
  void headingsShowMatrixNumbersAndFrozenLabels() {
    SheetGrid grid;
    grid.cells().SetText(1, 2, "Output");
    grid.cells().SetText(3, 1, "Food");
    grid.Reload();
    auto& model = grid.sheetModel();
    // Unfrozen: the labels row is the table's first row, headed 0.
    QCOMPARE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QString("0"));
    QCOMPARE(model.index(0, 1).data().toString(), QString("Output"));
    grid.SetFixed(2, 2);
    // The grid starts as 18 x 4, so freezing two each way leaves 16 x 2 in the model. Section 0 is
    // now grid column 2, headed by its matrix number 1 and its label, and vertical section 1 is
    // grid row 3, headed 2.
    QCOMPARE(model.rowCount(), 16);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("1\nOutput"));
    QCOMPARE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), QString("2  Food"));
  }

  void frozenLabelsColumnHeadingIsLeftAligned() {
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const struct {
      int rows, columns;
      Qt::Alignment rowHeadings, columnHeadings;
    } cases[] = {{1, 1, centred, centred},
                 {2, 1, centred, centred},
                 {1, 2, left, centred},
                 {2, 2, left, centred}};
    // Only the number of frozen columns matters: from two on, the row headings carry labels and go
    // to the left.
    for (const auto& c : cases) {
      SheetGrid grid;
      grid.cells().SetText(3, 1, "Food");
      grid.SetFixed(c.rows, c.columns);
      const auto& model = grid.sheetModel();
      const QString frozen = QString("frozen %1 x %2").arg(c.rows).arg(c.columns);
      for (int section : {0, 1}) {
        QVERIFY2(
            model.headerData(section, Qt::Vertical, Qt::TextAlignmentRole).value<Qt::Alignment>() ==
                c.rowHeadings,
            qPrintable(frozen));
        QVERIFY2(model.headerData(section, Qt::Horizontal, Qt::TextAlignmentRole)
                         .value<Qt::Alignment>() == c.columnHeadings,
                 qPrintable(frozen));
      }
    }
  }

  void currentCellStaysOutOfFrozenRowsAndAnchorsTheSelection() {
    SheetGrid grid;
    grid.SetCurrentCell(1, 1);
    grid.SetFixed(2, 2);
    // Cell 1, 1 has become frozen, so the current cell moves to the first free one.
    QCOMPARE(grid.currentRow(), 2);
    QCOMPARE(grid.currentColumn(), 2);
    grid.SetCurrentCell(4, 2);
    grid.SetSelectionEnd(6, 3);
    QCOMPARE(grid.selection(), (GridRange{4, 2, 6, 3}));
    QCOMPARE(grid.currentRow(), 4);
    grid.SetCurrentCell(40, 40);  // held inside the grid
    // The last cell of an 18 x 4 grid, counted from 0.
    QCOMPARE(grid.selection(), (GridRange{17, 3, 17, 3}));
  }

  void columnWidthsAreKeptInTwips() {
    SheetGrid grid;
    grid.SetColumnWidth(2, 1440);
    QCOMPARE(grid.ColumnWidth(2), 1440);
    // 1440 twips make one inch, so the width in pixels equals the dots per inch.
    QCOMPARE(grid.columnWidth(1), grid.logicalDpiX());  // table column 1 is grid column 2
  }

  void topRowMovesOnlyWhereTheGridCanScroll() {
    SheetGrid grid;
    grid.Resize(200, 4);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QVERIFY(grid.SetTopRow(50));
    QCOMPARE(grid.topRow(), 50);
    // Row 199 is the last, and the view cannot scroll far enough to put it on top. The call
    // returns false and leaves the top row alone.
    QVERIFY(!grid.SetTopRow(199));
    QCOMPARE(grid.topRow(), 50);
  }
};

QTEST_MAIN(SheetGridTest)
#include "sheet_grid_test.moc"
