#include "gui/widgets/size_box.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/formats/leading_number.h"
#include "core/numeric/scalar_helpers.h"
#include "gui/widgets/digit_key_filter.h"

namespace corvane {

int LeadingSize(const QString& text) {
  // Only digits can be typed, but a pasted "-1E400" must not reach lround.
  const double leading = std::clamp(LeadingNumber(LimitText(text.toStdString())), 0.0, 32767.0);
  return static_cast<int>(std::lround(leading));
}

SizeBox::SizeBox(QWidget* parent, const QString& textName, const QString& barName, int initial,
                 const SizeLimits& limits)
    : QObject(parent), text_(new QLineEdit(parent)), bar_(new QScrollBar(Qt::Horizontal, parent)) {
  text_->setObjectName(textName);
  bar_->setObjectName(barName);
  text_->setMaxLength(limits.digits);
  bar_->setRange(limits.minimum, limits.maximum);
  bar_->setPageStep(limits.pageStep);
  bar_->setValue(initial);
  text_->setText(QString::number(initial));
  new DigitKeyFilter(text_, NumberKeys::Digits);
  connect(text_, &QLineEdit::textChanged, this, &SizeBox::TextChanged);
  connect(text_, &QLineEdit::editingFinished, this, &SizeBox::Settle);
  connect(bar_, &QScrollBar::valueChanged, this, &SizeBox::ShowValue);
}

void SizeBox::SetMaximum(int maximum) {
  bar_->setMaximum(maximum);
  FitLength();
}

void SizeBox::ExplainCap(std::function<void(int maximum)> explain) {
  explainCap_ = std::move(explain);
  FitLength();
}

void SizeBox::FitLength() {
  const int digits = static_cast<int>(QString::number(bar_->maximum()).size());
  text_->setMaxLength(std::max(text_->maxLength(), explainCap_ ? digits + 1 : digits));
}

// An emptied box, or digits that are still below a range starting above 9
// but may become a number in it: the first digits of a number being typed.
// Held to the range at once, the "3" of 3600 would become the minimum, and
// a box emptied to retype it would show the minimum before the first digit.
bool SizeBox::StillTyping(const QString& text) const {
  if (text.isEmpty()) return true;
  bool digits = !text.isEmpty() && text.front() != '0';
  for (const QChar c : text) digits = digits && c.isDigit();
  if (!digits) return false;
  const int typed = LeadingSize(text);
  return typed < bar_->minimum() && typed * 10 <= bar_->maximum();
}

void SizeBox::TextChanged(const QString& text) {
  if (!StillTyping(text)) Take(text);
}

void SizeBox::Take(const QString& text) {
  const auto typed = static_cast<int16_t>(LeadingSize(text));
  const auto minimum = static_cast<int16_t>(bar_->minimum());
  const auto maximum = static_cast<int16_t>(bar_->maximum());
  const int limited = ClampHigh(ClampLow(typed, minimum), maximum);
  if (bar_->value() != limited) bar_->setValue(limited);
  ShowValue(limited);
  if (typed > maximum && explainCap_) explainCap_(maximum);
}

void SizeBox::ShowValue(int value) {
  const QString shown = QString::number(value);
  if (text_->text() != shown) text_->setText(shown);
}

}  // namespace corvane
