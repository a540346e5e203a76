/*
 * Judges each key press before the box sees it: IsAcceptedKey passes editing keys and keys without
 * text, and IsNumberCharacter decides on the rest. A character is judged by itself and, for a
 * sign, by the one before it, so the filter does not prove that the whole text is a number.
 */
#include "gui/widgets/digit_key_filter.h"

#include <QApplication>
#include <QKeyEvent>

namespace corvane {
namespace {

// A sign belongs only to an exponent, right after its "e".
bool FollowsExponent(const QLineEdit& box) {
  // A typed character replaces the selection, so it lands at the selection's start. In "1e5" with
  // the "5" selected that is position 2, right after the "e", and a sign is accepted; at position
  // 0 it is refused.
  const int at = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
  return at > 0 && QString("eE").contains(box.text().at(at - 1));
}

bool IsNumberCharacter(QChar typed, NumberKeys keys, const QLineEdit& box) {
  if (typed.isDigit()) return true;
  switch (keys) {
    case NumberKeys::Digits:
      return false;
    case NumberKeys::Decimal:
      return typed == '.';
    case NumberKeys::Scientific:
      if (typed == '-' || typed == '+') return FollowsExponent(box);
      return QString(".eE").contains(typed);
  }
  return false;
}

bool IsAcceptedKey(const QKeyEvent& key, NumberKeys keys, const QLineEdit& box) {
  switch (key.key()) {
    // Several of these keys carry a control character as their text, which the character test
    // below would refuse, so they are passed by key code first.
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
  return typed.isEmpty() || IsNumberCharacter(typed.at(0), keys, box);
}

}  // namespace

DigitKeyFilter::DigitKeyFilter(QLineEdit* box, NumberKeys keys) : QObject(box), keys_(keys) {
  box->installEventFilter(this);
}

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      !IsAcceptedKey(*static_cast<QKeyEvent*>(event), keys_, *static_cast<QLineEdit*>(watched))) {
    QApplication::beep();
    // Returning true ends the event here, so the box never receives the key.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace corvane
