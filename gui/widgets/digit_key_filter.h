#pragma once
#include <QLineEdit>
#include <QObject>

namespace corvane {

// What a number box lets the user type besides digits.
enum class NumberKeys {
  Digits,      // whole numbers
  Decimal,     // and "."
  Scientific,  // and ".", an exponent ("e" or "E") and its sign, as 1e-7
};

// Lets a number box take the characters of its kind of number and
// backspace only; any other typed character beeps and is dropped. Keys that
// type nothing (arrows, Home, Tab, Enter) and the keys that select, copy,
// undo and redo keep their usual meaning. Installed on the box and owned by
// it.
class DigitKeyFilter : public QObject {
 public:
  DigitKeyFilter(QLineEdit* box, NumberKeys keys);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  NumberKeys keys_;
};

}  // namespace corvane
