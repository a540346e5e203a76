#pragma once
#include <QLineEdit>
#include <QObject>
#include <QScrollBar>

namespace corvane {

// A year entry: a text box of four digits and the vertical scroll bar beside
// it, the latest year at the top. The box takes digits, backspace and Enter
// only. While the user types, the box keeps what he typed; once it holds
// four characters, and when it loses the focus, the year is limited to the
// range and the bar moves to it. Moving the bar writes its year into the box.
class YearBox : public QObject {
  Q_OBJECT

 public:
  // The controls are children of `parent`, named textName and barName.
  YearBox(QWidget* parent, const QString& textName, const QString& barName, int initial, int first,
          int last, int pageStep);

  QLineEdit* text() const { return text_; }
  QScrollBar* bar() const { return bar_; }
  // The year in the box, limited to the range (and so shown).
  int year();
  void setYear(int year);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Limit();
  void ShowYear(int year);

  QLineEdit* text_;
  // A bar's minimum is at its top, so it runs over the years negated.
  QScrollBar* bar_;
};

}  // namespace corvane
