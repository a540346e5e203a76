#pragma once
#include <QLineEdit>
#include <QObject>
#include <QScrollBar>
#include <functional>

namespace corvane {

// The range of a number box and its scroll bar.
struct SizeLimits {
  int minimum = 1;
  int maximum = 1024;
  int pageStep = 10;
  int digits = 4;  // the longest text the box takes
};

// A number entry: a text box and the horizontal scroll bar beside it, kept
// in step (a matrix size: 1..1024, large step 10, four digits). The box
// takes digits and backspace only; any other typed key beeps. Whatever it
// holds is limited to the bar's range. An emptied box, and in a range
// starting above 9 digits that may still grow into the range, wait until
// editing is finished, so that a number can be typed afresh.
class SizeBox : public QObject {
  Q_OBJECT

 public:
  // The controls are children of `parent`, named textName and barName.
  SizeBox(QWidget* parent, const QString& textName, const QString& barName, int initial = 3,
          const SizeLimits& limits = {});

  QLineEdit* text() const { return text_; }
  QScrollBar* bar() const { return bar_; }
  // The number the box holds, limited to the bar's range.
  int value() const { return bar_->value(); }
  void setValue(int value) { bar_->setValue(value); }
  // Holds digits still being typed to the range, as leaving the box does:
  // for a button that does not take the focus.
  void Settle() { Take(text_->text()); }
  // A new top of the range (the account limit), with room in the box for
  // its digits; a value above it comes down to it.
  void SetMaximum(int maximum);
  // Says why a typed number above the top of the range came down to it:
  // `explain` is called with the top once the box shows it. The box then
  // takes one digit more than the top has, so that a number typed too long
  // is explained, not cut.
  void ExplainCap(std::function<void(int maximum)> explain);

 private:
  bool StillTyping(const QString& text) const;
  void TextChanged(const QString& text);
  void Take(const QString& text);
  void ShowValue(int value);
  void FitLength();

  QLineEdit* text_;
  QScrollBar* bar_;
  std::function<void(int)> explainCap_;
};

// The leading number of a text, rounded to a whole number, above 32767
// read as 32767; 0 when the text starts with no number or a negative one.
int LeadingSize(const QString& text);

}  // namespace corvane
