#include "gui/shell/frame_window.h"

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

  void carriageReturnsBecomeNewLines() {
    QCOMPARE(corvane::DisplayText("a\rb\r\rc"), QString("a\nb\n\nc"));
  }
};

QTEST_MAIN(FrameWindowTest)
#include "frame_window_test.moc"
