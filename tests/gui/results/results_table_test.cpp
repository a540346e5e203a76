/*
 * Checks the table that hands out slots for results windows, the limit on open windows, and that
 * printing and shortcuts reach the right window when several are open. The fixture's Show writes a
 * report, takes a slot and opens a window on it, and closing the window frees the slot again. All
 * windows print to the same PDF file, so its page count and title have to be read before the next
 * print replaces them.
 */
#include "gui/results/results_table.h"

#include <QClipboard>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QtTest>

#include "tests/gui/results/results_fixture.h"

using corvane::ResultsWindow;
using corvane::testing::NumberedReport;
using corvane::testing::PdfPageCount;
using corvane::testing::PdfTitleIs;
using corvane::testing::ResultsFixture;

namespace {

// A window's title: its caption and the report it shows.
QString Titled(const ResultsFixture& f, const std::string& report) {
  // This has to match the path Show writes to, because a window's title ends in the full path of
  // its report.
  return QString::fromStdString("SAM projections in " + f.folder.File(report));
}

// The slot must hold an open window. Events are processed after the close so that what it has
// posted is handled before the caller looks at the table.
void CloseSlot(ResultsFixture& f, int slot) {
  f.table.window(slot)->closeWindow();
  QCoreApplication::processEvents();
}

}  // namespace

class ResultsTableTest : public QObject {
  Q_OBJECT

 private slots:
  void slotsAreReusedLowestFirstAndMadeAnewWhenAllAreClosed() {
    ResultsFixture f;
    // Here count() matches the last slot in use, not the number of windows: nothing open gives -1,
    // and slots 0 to 2 give 2.
    QCOMPARE(f.table.count(), -1);
    for (int expected = 0; expected < 3; ++expected) {
      QVERIFY(f.Show("r.txt", "x\r\n"));
      QCOMPARE(f.table.window(expected)->slot(), expected);
    }
    QCOMPARE(f.table.count(), 2);
    CloseSlot(f, 2);
    CloseSlot(f, 1);
    QCOMPARE(f.table.count(), 0);
    // Slots 1 and 2 were freed above and go out again before the new slot 3. Allocating alone
    // takes a slot, otherwise the second call would return 1 again.
    QCOMPARE(f.table.AllocateResultsSlot(), 1);
    QCOMPARE(f.table.AllocateResultsSlot(), 2);
    QCOMPARE(f.table.AllocateResultsSlot(), 3);
    QCOMPARE(f.table.count(), 3);
  }

  void closingEveryWindowStartsAgainAtSlotZero() {
    ResultsFixture f;
    QVERIFY(f.Show("r.txt", "x\r\n"));
    QVERIFY(f.Show("r.txt", "x\r\n"));
    CloseSlot(f, 0);
    CloseSlot(f, 1);
    QCOMPARE(f.table.count(), -1);
    ResultsWindow* window = f.Show("r.txt", "x\r\n");
    QCOMPARE(window->slot(), 0);
    QCOMPARE(f.table.count(), 0);
    QCOMPARE(f.frame.mdiArea()->subWindowList().size(), 1);
  }

  void screenCheckRefusesAnEighthWindow_data() {
    QTest::addColumn<int>("open");
    // The state of the screen option after the check: seven open windows leave it on, eight switch
    // it off.
    QTest::addColumn<bool>("screen");
    QTest::newRow("seven open") << 7 << true;
    QTest::newRow("eight open") << 8 << false;
  }

  void screenCheckRefusesAnEighthWindow() {
    QFETCH(int, open);
    QFETCH(bool, screen);
    ResultsFixture f;
    for (int i = 0; i < open; ++i) QVERIFY(f.Show("r.txt", "x\r\n"));
    f.state.outputOptions.screen = true;
    f.table.ScreenCheck();
    QCOMPARE(f.state.outputOptions.screen, screen);
    // One flag serves both checks, since a message is expected exactly when the option has been
    // switched off.
    QCOMPARE(f.messages.shown.empty(), screen);
    if (!screen) {
      QCOMPARE(f.messages.shown[0].text, std::string("Close Results windows and try again."));
      QCOMPARE(f.messages.shown[0].title, std::string("Out of Memory for Results"));
      QCOMPARE(f.messages.shown[0].icon, corvane::MessageIcon::Information);
    }
  }

  void screenCheckLeavesRunsWithoutScreenOutputAlone() {
    ResultsFixture f;
    for (int i = 0; i < 9; ++i) QVERIFY(f.Show("r.txt", "x\r\n"));
    // The test leaves the screen option as a new state has it, so even nine windows bring no
    // message.
    f.table.ScreenCheck();
    QVERIFY(f.messages.shown.empty());
  }

  void theOlderOfTwoWindowsPrintsItsOwnReportAndCaption() {
    ResultsFixture f;
    // At 58 lines a page, 100 lines take two pages and 10 lines take one, so the page count also
    // tells which report was printed.
    ResultsWindow* older = f.Show("first.txt", NumberedReport(100), "SAM projections in ");
    ResultsWindow* newer = f.Show("second.txt", NumberedReport(10), "SAM projections in ");
    QCOMPARE(f.frame.mdiArea()->activeSubWindow()->widget(), newer);
    older->print();
    QCOMPARE(PdfPageCount(f.pdf), 2);
    QVERIFY(PdfTitleIs(f.pdf, Titled(f, "first.txt")));
    newer->print();
    QCOMPARE(PdfPageCount(f.pdf), 1);
    QVERIFY(PdfTitleIs(f.pdf, Titled(f, "second.txt")));
  }

  void menuShortcutsActInTheWindowWithTheFocus() {
    ResultsFixture f;
    ResultsWindow* older = f.Show("first.txt", NumberedReport(100), "SAM projections in ");
    f.Show("second.txt", NumberedReport(10), "SAM projections in ");
    f.frame.activateWindow();
    // Qt delivers shortcuts in the active window, so keys sent before the frame is active could be
    // lost.
    QVERIFY(QTest::qWaitForWindowActive(&f.frame));
    f.frame.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(older->parentWidget()));
    older->resultsBox()->setFocus();
    QTest::keyClick(older->resultsBox(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(PdfTitleIs(f.pdf, Titled(f, "first.txt")));
    QCOMPARE(PdfPageCount(f.pdf), 2);

    // The frame shows the active window's menus, so no key belongs to two menus.
    QStringList titles;
    for (QAction* menu : f.frame.menuBar()->actions()) titles << menu->text();
    QCOMPARE(titles, QStringList({"&File", "&Edit", "&Window", "&Help"}));
    // Without this text, an empty clipboard would not prove that the copy command ran.
    QApplication::clipboard()->setText("OLD");
    QTest::keyClick(older->resultsBox(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString());  // nothing selected: emptied
    QMdiSubWindow* child = qobject_cast<QMdiSubWindow*>(older->parentWidget());
    // Moves the window away from its place so that cascading has something to change.
    child->move(300, 200);
    QTest::keyClick(older->resultsBox(), Qt::Key_F5, Qt::ShiftModifier);  // "&Cascade"
    QVERIFY(child->pos() != QPoint(300, 200));
    QVERIFY(!older->findChild<QLabel*>("Image1")->pixmap().isNull());
  }
};

QTEST_MAIN(ResultsTableTest)
#include "results_table_test.moc"
