/*
 * Starts a whole shell in a temporary folder, opens windows in it and triggers the entries of its
 * window menu, then measures the subwindows against the least size their layouts ask for.
 * WindowEntry finds an entry by its caption and HoldsItsLayout judges a size, so arrangement is
 * tested through the menu. Both tests build the messages before the shell, which therefore goes
 * away before the object it points to.
 */
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QtTest>

#include "gui/results/results_table.h"
#include "gui/shell/corvane_shell.h"
#include "tests/gui/results/results_fixture.h"
#include "tests/support/test_context.h"

namespace {

using corvane::testing::TempFolder;

// The caption must match exactly, ampersand included: "Tile" does not find "&Tile" and gives null.
QAction* WindowEntry(corvane::FrameWindow& frame, const QString& caption) {
  for (QAction* action : frame.windowMenu()->actions()) {
    if (action->text() == caption) return action;
  }
  return nullptr;
}

// Whether `widget` is at least as large as its layout needs in both directions.
bool HoldsItsLayout(const QWidget& widget) {
  const QSize least = widget.minimumSizeHint();
  return widget.width() >= least.width() && widget.height() >= least.height();
}

}  // namespace

class WindowArrangementTest : public QObject {
  Q_OBJECT

 private slots:
  void noArrangementMakesAWindowSmallerThanItsControlsNeed_data() {
    QTest::addColumn<QString>("arrangement");
    QTest::newRow("tile") << "&Tile";
    QTest::newRow("cascade") << "&Cascade";
    // Captions are split at blanks and triggered in turn, so this row tiles windows that have
    // already been cascaded.
    QTest::newRow("tile after cascade") << "&Cascade &Tile";
  }

  void noArrangementMakesAWindowSmallerThanItsControlsNeed() {
    QFETCH(QString, arrangement);
    TempFolder folder;
    corvane::testing::RecordingMessages messages;
    corvane::CorvaneShell shell(&messages);
    shell.Start({folder.File("bin"), folder.path().string(), ""});
    // In so small a frame five windows cannot be tiled at their least heights, which is what
    // forces the scroll bar checked below.
    shell.frame().resize(640, 480);
    shell.frame().show();
    shell.state().reportPath = folder.File("report.txt");
    corvane::testing::WriteFileBytes(shell.state().reportPath,
                                     corvane::testing::NumberedReport(80));
    for (int i = 0; i < 3; ++i) {
      corvane::ResultsTable& results = shell.results();
      QVERIFY(results.Open(results.AllocateResultsSlot(), "IO Projections in "));
    }
    const QList<QMdiSubWindow*> windows = shell.frame().mdiArea()->subWindowList();
    QCOMPARE(windows.size(), 5);  // the main window, the first sheet and three reports

    for (const QString& caption : arrangement.split(' '))
      WindowEntry(shell.frame(), caption)->trigger();
    for (QMdiSubWindow* window : windows) {
      const QString name = window->widget()->objectName();
      QVERIFY2(HoldsItsLayout(*window), qPrintable(name));
      QVERIFY2(HoldsItsLayout(*window->widget()), qPrintable(name));
    }
    // Stacked past the frame's bottom, the windows are reached by scrolling.
    QMdiArea* area = shell.frame().mdiArea();
    if (arrangement.endsWith("&Tile")) {
      // The bar may appear only once pending events have run, so this check retries; the two after
      // it rely on the settled state.
      QTRY_VERIFY(area->verticalScrollBar()->isVisible());
      QVERIFY(!area->horizontalScrollBar()->isVisible());
      // The viewport is the area less its scroll bar, so a tiled window must fill that width and
      // not the whole area's.
      QCOMPARE(windows.last()->width(), area->viewport()->width());
    }
  }

  void aMinimisedWindowStillShrinksToItsTitle() {
    TempFolder folder;
    corvane::testing::RecordingMessages messages;
    corvane::CorvaneShell shell(&messages);
    shell.Start({folder.File("bin"), folder.path().string(), ""});
    shell.frame().show();
    QMdiSubWindow* main = shell.frame().mdiArea()->subWindowList().first();
    // The first sheet opens last and is active; a click on the minimise
    // button activates the window first.
    shell.frame().mdiArea()->setActiveSubWindow(main);
    // Read before minimising, as half of it is the bound: a window 300 high must come down below
    // 150.
    const int normalHeight = main->height();
    main->showMinimized();
    QVERIFY(main->height() < normalHeight / 2);
    main->showNormal();
    QVERIFY(HoldsItsLayout(*main->widget()));
  }
};

QTEST_MAIN(WindowArrangementTest)
#include "window_arrangement_test.moc"
