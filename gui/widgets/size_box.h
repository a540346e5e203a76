#pragma once
#include <QLineEdit>
#include <QObject>
#include <QScrollBar>

namespace corvane {

// A matrix size entry: a four-digit text box and the horizontal scroll bar
// beside it (1..1024, large step 10), kept in step. The box takes digits
// and backspace only; any other typed key beeps. Whatever it holds is
// limited to the bar's range, so an emptied box shows the minimum.
class SizeBox : public QObject {
  Q_OBJECT

 public:
  // The controls are children of `parent`, named textName and barName.
  SizeBox(QWidget* parent, const QString& textName, const QString& barName, int initial = 3);

  QLineEdit* text() const { return text_; }
  QScrollBar* bar() const { return bar_; }
  // The number the box holds, limited to the bar's range.
  int value() const { return bar_->value(); }
  void setValue(int value) { bar_->setValue(value); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TextChanged(const QString& text);
  void ShowValue(int value);

  QLineEdit* text_;
  QScrollBar* bar_;
};

// The leading number of a text, rounded to a whole number, above 32767
// read as 32767; 0 when the text starts with no number or a negative one.
int LeadingSize(const QString& text);

}  // namespace corvane
