#include "gui/widgets/digit_key_filter.h"

#include <QApplication>
#include <QKeyEvent>

namespace corvane {
namespace {

bool IsAcceptedKey(const QKeyEvent& key, bool acceptPoint) {
  switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
      return true;
    default:
      break;
  }
  // Selecting, copying and taking back can bring no other character in.
  for (const QKeySequence::StandardKey editing :
       {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Undo, QKeySequence::Redo}) {
    if (key.matches(editing)) return true;
  }
  const QString typed = key.text();
  // Control characters (Ctrl+V pasting letters) are dropped like any other character.
  return typed.isEmpty() || typed.at(0).isDigit() || (acceptPoint && typed == ".");
}

}  // namespace

DigitKeyFilter::DigitKeyFilter(QLineEdit* box, bool acceptPoint)
    : QObject(box), acceptPoint_(acceptPoint) {
  box->installEventFilter(this);
}

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      !IsAcceptedKey(*static_cast<QKeyEvent*>(event), acceptPoint_)) {
    QApplication::beep();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace corvane
