/*
 * Couples a year's text box with a bar that holds the year negated. A fourth character, a loss of
 * focus and a call of year() all lead to Limit, which clamps the typed number and passes it
 * through setYear to both controls.
 */
#include "gui/widgets/year_box.h"

#include <QEvent>
#include <algorithm>

#include "gui/widgets/digit_key_filter.h"
#include "gui/widgets/size_box.h"

namespace corvane {
namespace {

constexpr int kYearDigits = 4;

}  // namespace

YearBox::YearBox(QWidget* parent, const QString& textName, const QString& barName, int initial,
                 int first, int last, int pageStep)
    : QObject(parent), text_(new QLineEdit(parent)), bar_(new QScrollBar(Qt::Vertical, parent)) {
  text_->setObjectName(textName);
  bar_->setObjectName(barName);
  text_->setMaxLength(kYearDigits);
  // Room for the four digits and the box's margins, no more.
  text_->setFixedWidth(text_->fontMetrics().horizontalAdvance(QString(kYearDigits + 3, '0')));
  // Years 1990 to 2050 become -2050 to -1990, which puts 2050 at the top.
  bar_->setRange(-last, -first);
  bar_->setPageStep(pageStep);
  setYear(initial);
  new DigitKeyFilter(text_, NumberKeys::Digits);
  text_->installEventFilter(this);
  connect(text_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (text.size() >= kYearDigits) Limit();
  });
  connect(bar_, &QScrollBar::valueChanged, this, [this](int value) { ShowYear(-value); });
}

int YearBox::year() {
  Limit();
  return -bar_->value();
}

void YearBox::setYear(int year) {
  bar_->setValue(-year);
  // The bar signals only a change, so the text is also written here; reading the bar back shows
  // the year as bounded by its range.
  ShowYear(-bar_->value());
}

bool YearBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) Limit();
  return QObject::eventFilter(watched, event);
}

void YearBox::Limit() {
  const int typed = LeadingSize(text_->text());
  setYear(std::clamp(typed, -bar_->maximum(), -bar_->minimum()));
}

void YearBox::ShowYear(int year) {
  const QString shown = QString::number(year);
  // Text that already matches is left alone, which ends the round from textChanged through Limit
  // back to here.
  if (text_->text() != shown) text_->setText(shown);
}

}  // namespace corvane
