#include "gui/widgets/size_box.h"

#include <QClipboard>
#include <QtTest>

class SizeBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void typedSizesAreLimitedToTheBar() {
    QWidget parent;
    corvane::SizeBox box(&parent, "txtRows", "hsbRows");
    parent.show();
    box.text()->setFocus();
    box.text()->selectAll();
    QTest::keyClicks(box.text(), "9999");
    QCOMPARE(box.text()->text(), QString("1024"));
    QCOMPARE(box.bar()->value(), box.bar()->maximum());
  }

  void onlyDigitsAndBackspaceAreTaken() {
    QWidget parent;
    corvane::SizeBox box(&parent, "txtRows", "hsbRows");
    box.text()->setText("12");
    box.text()->setCursorPosition(2);
    QTest::keyClicks(box.text(), "a-.5");
    QCOMPARE(box.text()->text(), QString("125"));
    QTest::keyClick(box.text(), Qt::Key_Backspace);
    QCOMPARE(box.text()->text(), QString("12"));
    QCOMPARE(box.value(), 12);
    QApplication::clipboard()->setText("9x");
    // Ctrl+V as the keyboard delivers it: with its control character as text.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QApplication::sendEvent(box.text(), &paste);
    QCOMPARE(box.text()->text(), QString("12"));
  }

  void ctrlASelectsTheSizeSoThatTypingReplacesIt() {
    QWidget parent;
    corvane::SizeBox box(&parent, "txtRows", "hsbRows");
    box.text()->setText("3");
    box.text()->setCursorPosition(1);
    // As the keyboard delivers it: with its control character as text.
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(0x01)));
    QApplication::sendEvent(box.text(), &selectAll);
    QCOMPARE(box.text()->selectedText(), QString("3"));
    QTest::keyClicks(box.text(), "11");
    QCOMPARE(box.text()->text(), QString("11"));
    QCOMPARE(box.value(), 11);
  }

  void anEmptiedOrOversizedBoxShowsTheLimit() {
    QWidget parent;
    corvane::SizeBox box(&parent, "txtColumns", "hsbColumns");
    box.text()->setText("");
    QCOMPARE(box.text()->text(), QString("1"));
    box.text()->setText("40000");
    QCOMPARE(box.text()->text(), QString("1024"));
    box.text()->setText(" 7.6");
    QCOMPARE(box.text()->text(), QString("8"));
  }

  void theBoxFollowsTheBar() {
    QWidget parent;
    corvane::SizeBox box(&parent, "txtRows", "hsbRows");
    QCOMPARE(box.text()->text(), QString("3"));
    QCOMPARE(box.bar()->pageStep(), 10);
    box.bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(box.text()->text(), QString("13"));
    QCOMPARE(box.text()->maxLength(), 4);
  }

  void otherLimitsClampTheSameWay() {
    QWidget parent;
    corvane::SizeBox box(&parent, "TxtNumber", "hsbNumber", 100, {1, 32766, 50, 5});
    QCOMPARE(box.text()->text(), QString("100"));
    QCOMPARE(box.text()->maxLength(), 5);
    QCOMPARE(box.bar()->pageStep(), 50);
    box.text()->setText("99999");
    QCOMPARE(box.text()->text(), QString("32766"));
    QCOMPARE(box.value(), 32766);
  }

  void leadingSizeRule() {
    QCOMPARE(corvane::LeadingSize("12abc"), 12);
    QCOMPARE(corvane::LeadingSize("abc"), 0);
    QCOMPARE(corvane::LeadingSize("99999"), 32767);
    QCOMPARE(corvane::LeadingSize("2.5"), 3);
    QCOMPARE(corvane::LeadingSize("1E400"), 32767);
    QCOMPARE(corvane::LeadingSize("-1E400"), 0);
  }
};

QTEST_MAIN(SizeBoxTest)
#include "size_box_test.moc"
