/*
 * Checks the main frame's caption, what closing a maximised child does to its neighbour, and how
 * message text is converted for display.
 */
#include "gui/shell/frame_window.h"

#include <QMdiSubWindow>
#include <QtTest>

#include "gui/ports/qt_messages.h"

class FrameWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void captionIsTheProgramName() {
    corvane::FrameWindow frame;
    QCOMPARE(frame.windowTitle(), QString("Corvane"));
    QVERIFY(frame.mdiArea() != nullptr);
  }

  void closingAMaximisedChildLeavesTheMainWindowAsItWas() {
    corvane::FrameWindow frame;
    frame.resize(1200, 900);
    frame.show();
    QMdiSubWindow* main = frame.AddChild(new QWidget);
    frame.SetMainChild(main);
    main->resize(400, 300);
    main->show();
    QMdiSubWindow* sheet = frame.AddChild(new QWidget);
    sheet->show();
    // QMdiArea by default maximises the window it activates next when the active one was
    // maximised, so closing this sheet is the moment when main could lose its 400 by 300 size.
    sheet->showMaximized();
    QVERIFY(sheet->isMaximized());
    sheet->close();
    QCOMPARE(frame.mdiArea()->activeSubWindow(), main);
    QVERIFY(!main->isMaximized());
    QCOMPARE(main->size(), QSize(400, 300));
  }

  void carriageReturnsBecomeNewLines() {
    // Each CR turns into one LF, so the pair keeps its empty line.
    QCOMPARE(corvane::DisplayText("a\rb\r\rc"), QString("a\nb\n\nc"));
  }
};

QTEST_MAIN(FrameWindowTest)
#include "frame_window_test.moc"
