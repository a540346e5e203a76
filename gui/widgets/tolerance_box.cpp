/*
 * Pairs a text box with a scroll bar of exponents, where the text is the value and the bar is a
 * way to write it. Bar movements reach the text through PowerText, but typed text does not move
 * the bar here, so the two may differ.
 */
#include "gui/widgets/tolerance_box.h"

#include <array>

#include "core/formats/leading_number.h"
#include "core/values/general_number.h"
#include "gui/widgets/digit_key_filter.h"

namespace corvane {
namespace {

constexpr int kLowestPower = -7;
// Room for the smallest power written out in full, 0.0000001, and for 1E-07.
constexpr int kMaxCharacters = 12;

// Exact literals, so that a typed ".001" and the bar's -3 are one value.
constexpr std::array<double, 8> kPowers = {1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1};

// Power -7 reads index 0, -3 index 4 (1e-3) and 0 index 7; a power outside that range has no
// entry.
double Power(int power) { return kPowers[static_cast<size_t>(power - kLowestPower)]; }

}  // namespace

ToleranceBox::ToleranceBox(QWidget* parent, const QString& textName, const QString& barName,
                           int initial)
    : QObject(parent), text_(new QLineEdit(parent)), bar_(new QScrollBar(Qt::Horizontal, parent)) {
  text_->setObjectName(textName);
  bar_->setObjectName(barName);
  text_->setMaxLength(kMaxCharacters);
  bar_->setRange(kLowestPower, 0);
  bar_->setPageStep(1);
  bar_->setValue(initial);
  // Written directly, because the bar's signals are connected only below.
  text_->setText(PowerText(initial));
  new DigitKeyFilter(text_, NumberKeys::Scientific);
  connect(bar_, &QScrollBar::valueChanged, this, &ToleranceBox::BarChanged);
  connect(bar_, &QScrollBar::sliderMoved, this,
          [this](int power) { text_->setText(PowerText(power)); });
}

double ToleranceBox::value() const { return LeadingNumber(text_->text().toStdString()); }

QString ToleranceBox::PowerText(int power) {
  return QString::fromStdString(GeneralNumber(Power(power)));
}

void ToleranceBox::BarChanged(int power) {
  // Numbers are compared, not spellings, so a typed ".001" stays when the bar arrives at -3.
  if (value() != Power(power)) text_->setText(PowerText(power));
}

}  // namespace corvane
