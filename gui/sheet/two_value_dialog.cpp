#include "gui/sheet/two_value_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/sheet/sheet_grid.h"
#include "gui/shell/centre_window.h"
#include "gui/widgets/digit_key_filter.h"
#include "gui/widgets/named_control.h"
#include "gui/widgets/size_box.h"

namespace corvane {
namespace {

constexpr ValueRange kLeftRange{0, 1024};

// A range whose top fell below its bottom (a sheet too small for the
// command) offers its bottom alone.
ValueRange Range(int minimum, int maximum) { return {minimum, std::max(minimum, maximum)}; }

}  // namespace

ValueRanges RangesFor(const QString& caption, const SheetGrid& sheet, int limit) {
  const int rows = sheet.rows();
  const int columns = sheet.columns();
  if (caption == "Insert") {
    return {Range(0, limit - rows), Range(0, limit - columns)};
  }
  if (caption == "Delete") {
    // At least one matrix row and column stays, so the labels can always
    // be frozen again.
    return {Range(0, std::min(rows - sheet.currentRow(), rows - 3)),
            Range(0, std::min(columns - sheet.currentColumn(), columns - 3))};
  }
  if (caption == "Resize") return {Range(1, limit), Range(1, limit)};
  if (caption == "Go to") {
    // Matrix numbers from the first data row (column) to the last, frozen
    // titles or not.
    return {Range(1, rows - 2), Range(1, columns - 2)};
  }
  if (caption == "Number Format") return {Range(4, 16), Range(0, 16)};
  return {kLeftRange, kLeftRange};
}

TwoValueDialog::TwoValueDialog(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      state_(state),
      firstBox_(MakeBox(1)),
      secondBox_(MakeBox(2)) {
  setObjectName("Form2");
  setModal(true);
  auto* boxes = new QGridLayout;
  int row = 0;
  for (const ValueBox& box : {firstBox_, secondBox_}) {
    boxes->addWidget(box.label, row, 0);
    boxes->addWidget(box.text, row, 1);
    boxes->addWidget(box.spin, row, 2);
    ++row;
  }
  auto* ok = Named(new QPushButton("O&K"), "butOK");
  ok->setDefault(true);
  auto* cancel = Named(new QPushButton("&Cancel"), "butCancel");
  connect(ok, &QPushButton::clicked, this, &TwoValueDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &TwoValueDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(boxes);
  layout->addLayout(buttons);
  SetRanges({kLeftRange, kLeftRange});
  CentreWindow(*this, 2);
}

TwoValueDialog::ValueBox TwoValueDialog::MakeBox(int number) {
  const QString n = QString::number(number);
  ValueBox box{Named(new QLabel(this), "Label" + n), Named(new QLineEdit("0", this), "Text" + n),
               Named(new QScrollBar(Qt::Vertical, this), "VScroll" + n)};
  box.label->setBuddy(box.text);
  box.text->setAlignment(Qt::AlignRight);
  box.text->setMaxLength(5);
  new DigitKeyFilter(box.text, NumberKeys::Digits);
  box.text->installEventFilter(this);
  // A scroll bar's up arrow lowers its value, so the bar counts the
  // value negated and its up arrow increases the box, as on a spin box.
  box.spin->setFixedHeight(box.text->sizeHint().height());
  connect(box.spin, &QScrollBar::valueChanged, box.text,
          [text = box.text](int value) { text->setText(QString::number(-value)); });
  return box;
}

void TwoValueDialog::Prepare(const QString& caption, const QString& firstLabel,
                             const QString& secondLabel, int firstValue, int secondValue) {
  setWindowTitle(caption);
  firstBox_.label->setText(firstLabel);
  secondBox_.label->setText(secondLabel);
  firstBox_.text->setText(QString::number(firstValue));
  secondBox_.text->setText(QString::number(secondValue));
}

bool TwoValueDialog::Ask(const SheetGrid& sheet) {
  sheet_ = &sheet;
  state_.dialogCancelled = false;
  exec();
  sheet_ = nullptr;
  if (!state_.dialogCancelled) return true;
  state_.dialogCancelled = false;
  return false;
}

int TwoValueDialog::first() const { return LeadingSize(firstBox_.text->text()); }
int TwoValueDialog::second() const { return LeadingSize(secondBox_.text->text()); }

ValueRanges TwoValueDialog::ranges() const {
  return {{-firstBox_.spin->maximum(), -firstBox_.spin->minimum()},
          {-secondBox_.spin->maximum(), -secondBox_.spin->minimum()}};
}

void TwoValueDialog::showEvent(QShowEvent* event) {
  if (sheet_ != nullptr) SetRanges(RangesFor(windowTitle(), *sheet_, state_.accountLimit));
  // The boxes never offer what their ranges refuse.
  Limit(firstBox_);
  Limit(secondBox_);
  firstBox_.text->setFocus();
  firstBox_.text->selectAll();
  QDialog::showEvent(event);
}

void TwoValueDialog::hideEvent(QHideEvent* event) {
  SetRanges({kLeftRange, kLeftRange});
  QDialog::hideEvent(event);
}

bool TwoValueDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == firstBox_.text) Limit(firstBox_);
    if (watched == secondBox_.text) Limit(secondBox_);
  }
  return QDialog::eventFilter(watched, event);
}

void TwoValueDialog::SetRanges(const ValueRanges& ranges) {
  // Only the range changes here: the boxes keep their text until they are limited.
  for (const auto& [box, range] :
       {std::pair{firstBox_, ranges.first}, std::pair{secondBox_, ranges.second}}) {
    const QSignalBlocker quiet(box.spin);
    box.spin->setRange(-range.maximum, -range.minimum);
  }
}

void TwoValueDialog::Limit(const ValueBox& box) {
  const int value =
      std::clamp(LeadingSize(box.text->text()), -box.spin->maximum(), -box.spin->minimum());
  const QSignalBlocker quiet(box.spin);
  box.spin->setValue(-value);
  box.text->setText(QString::number(value));
}

void TwoValueDialog::Ok() {
  // Enter leaves the focus in its box, so the box is limited here as well.
  Limit(firstBox_);
  Limit(secondBox_);
  accept();
}

void TwoValueDialog::reject() {
  state_.dialogCancelled = true;
  QDialog::reject();
}

}  // namespace corvane
