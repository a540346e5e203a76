#include "gui/widgets/size_box.h"

#include <QClipboard>
#include <QtTest>
#include <utility>
#include <vector>

class SizeBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // A number above the range comes down to its top, and the box says why
  // once it shows the top; a box told nothing stays silent.
  void typedSizesAreLimitedToTheBarAndExplained() {
    QWidget parent;
    corvane::SizeBox box(&parent, "txtRows", "hsbRows");
    std::vector<std::pair<int, QString>> explained;
    box.ExplainCap([&](int top) { explained.emplace_back(top, box.text()->text()); });
    parent.show();
    box.text()->setFocus();
    box.text()->selectAll();
    QTest::keyClicks(box.text(), "9999");
    QCOMPARE(box.text()->text(), QString("1024"));
    QCOMPARE(box.bar()->value(), box.bar()->maximum());
    QCOMPARE(explained, (std::vector<std::pair<int, QString>>{{1024, "1024"}}));
    // Room for a digit too many, so that a number typed too long is explained, not cut.
    QCOMPARE(box.text()->maxLength(), 5);
    box.text()->selectAll();
    QTest::keyClicks(box.text(), "1000");
    QCOMPARE(box.value(), 1000);
    QCOMPARE(explained.size(), size_t{1});
  }

  // Ctrl+A selects the number, so that typing replaces it; an emptied box
  // waits for the new number instead of showing the minimum under the caret.
  void aSizeIsRetypedAfterSelectingOrEmptyingIt() {
    QWidget parent;
    corvane::SizeBox box(&parent, "txtRows", "hsbRows");
    parent.show();
    box.text()->setFocus();
    box.text()->end(false);
    QTest::keyClick(box.text(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box.text()->selectedText(), QString("3"));
    QTest::keyClicks(box.text(), "11");
    QCOMPARE(box.text()->text(), QString("11"));
    QCOMPARE(box.value(), 11);
    QTest::keyClick(box.text(), Qt::Key_Backspace);
    QTest::keyClick(box.text(), Qt::Key_Backspace);
    QCOMPARE(box.text()->text(), QString());
    QTest::keyClicks(box.text(), "25");
    QCOMPARE(box.text()->text(), QString("25"));
    QCOMPARE(box.value(), 25);
    // Left empty, the box takes the minimum.
    box.text()->clear();
    box.Settle();
    QCOMPARE(box.text()->text(), QString("1"));
    QCOMPARE(box.value(), 1);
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

  void anOversizedBoxShowsTheLimit() {
    QWidget parent;
    corvane::SizeBox box(&parent, "txtColumns", "hsbColumns");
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
