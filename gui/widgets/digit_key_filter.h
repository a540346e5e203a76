#pragma once
#include <QLineEdit>
#include <QObject>

namespace corvane {

// Lets a number box take digits and backspace only (and "." when asked);
// any other typed character beeps and is dropped. Keys that type nothing
// (arrows, Home, Tab, Enter) and the keys that select, copy, undo and redo
// keep their usual meaning. Installed on the box
// and owned by it.
class DigitKeyFilter : public QObject {
 public:
  DigitKeyFilter(QLineEdit* box, bool acceptPoint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool acceptPoint_;
};

}  // namespace corvane
