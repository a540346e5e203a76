#include "gui/widgets/size_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "core/formats/leading_number.h"
#include "core/numeric/scalar_helpers.h"

namespace corvane {
namespace {

constexpr int kMaxDigits = 4;

bool IsAcceptedKey(const QKeyEvent& key) {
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
  const QString typed = key.text();
  // Keys that type nothing (arrows, Home) keep their usual meaning; control
  // characters (Ctrl+V pasting letters) are dropped like any other character.
  return typed.isEmpty() || typed.at(0).isDigit();
}

}  // namespace

int LeadingSize(const QString& text) {
  // Only digits can be typed, but a pasted "-1E400" must not reach lround.
  const double leading = std::clamp(LeadingNumber(LimitText(text.toStdString())), 0.0, 32767.0);
  return static_cast<int>(std::lround(leading));
}

SizeBox::SizeBox(QWidget* parent, const QString& textName, const QString& barName, int initial)
    : QObject(parent), text_(new QLineEdit(parent)), bar_(new QScrollBar(Qt::Horizontal, parent)) {
  text_->setObjectName(textName);
  bar_->setObjectName(barName);
  text_->setMaxLength(kMaxDigits);
  bar_->setRange(1, 1024);
  bar_->setPageStep(10);
  bar_->setValue(initial);
  text_->setText(QString::number(initial));
  text_->installEventFilter(this);
  connect(text_, &QLineEdit::textChanged, this, &SizeBox::TextChanged);
  connect(bar_, &QScrollBar::valueChanged, this, &SizeBox::ShowValue);
}

bool SizeBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && event->type() == QEvent::KeyPress &&
      !IsAcceptedKey(*static_cast<QKeyEvent*>(event))) {
    QApplication::beep();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void SizeBox::TextChanged(const QString& text) {
  const auto typed = static_cast<int16_t>(LeadingSize(text));
  const auto minimum = static_cast<int16_t>(bar_->minimum());
  const auto maximum = static_cast<int16_t>(bar_->maximum());
  const int limited = ClampHigh(ClampLow(typed, minimum), maximum);
  if (bar_->value() != limited) bar_->setValue(limited);
  ShowValue(limited);
}

void SizeBox::ShowValue(int value) {
  const QString shown = QString::number(value);
  if (text_->text() != shown) text_->setText(shown);
}

}  // namespace corvane
