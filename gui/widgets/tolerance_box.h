#pragma once
#include <QLineEdit>
#include <QObject>
#include <QScrollBar>

namespace corvane {

// A tolerance entry: a text box and a scroll bar whose value v stands for
// 10 raised to v (10^-7 to 10^0). Moving the bar writes its power of ten
// into the box (dragging always, other changes only when the box holds
// another value); the box takes a number as digits, with "." or an
// exponent (1e-7), and may also hold any other value typed into it.
class ToleranceBox : public QObject {
  Q_OBJECT

 public:
  // The controls are children of `parent`, named textName and barName.
  ToleranceBox(QWidget* parent, const QString& textName, const QString& barName, int initial = -3);

  QLineEdit* text() const { return text_; }
  QScrollBar* bar() const { return bar_; }
  // The number the box holds (its leading number; 0 when it holds none).
  double value() const;

  // 10 raised to a bar value, as the box shows it.
  static QString PowerText(int power);

 private:
  void BarChanged(int power);

  QLineEdit* text_;
  QScrollBar* bar_;
};

}  // namespace corvane
