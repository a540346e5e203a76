/*
 * Edits the kept table layout through a small form. Open copies the layout into the fields and OK
 * copies them back, so in between the fields are only a draft and Cancel has nothing to undo. The
 * layout is held by reference and must outlive the dialog.
 */
#include "gui/dialogs/table_layout_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/widgets/named_control.h"

namespace corvane {
namespace {

// The lowest value, kDetect, shows as "Automatic": the count is found from
// the file. 0 reads a table of bare numbers.
QSpinBox* LineCountBox(QWidget* parent, const QString& name) {
  auto* box = Named(new QSpinBox(parent), name);
  box->setRange(WideTableLayout::kDetect, WideTableLayout::kMostLabelLines);
  box->setSpecialValueText("Automatic");
  return box;
}

}  // namespace

TableLayoutDialog::TableLayoutDialog(WideTableLayout& layout, QWidget* parent)
    : QDialog(parent),
      layout_(layout),
      labelRows_(LineCountBox(this, "spnLabelRows")),
      labelColumns_(LineCountBox(this, "spnLabelColumns")),
      sheet_(Named(new QLineEdit(this), "txtSheet")),
      ok_(Named(new QPushButton("OK", this), "butOK")) {
  setObjectName("TableLayout");
  setWindowTitle("CSV and XLSX Layout");
  sheet_->setPlaceholderText("the first sheet");
  auto* cancel = Named(new QPushButton("Cancel", this), "butCancel");
  ok_->setDefault(true);

  auto* fields = new QFormLayout;
  fields->addRow("Label &rows:", labelRows_);
  fields->addRow("Label &columns:", labelColumns_);
  fields->addRow("&Sheet:", sheet_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  auto* whole = new QVBoxLayout(this);
  whole->addLayout(fields);
  whole->addLayout(buttons);
  whole->setSizeConstraint(QLayout::SetFixedSize);

  connect(ok_, &QPushButton::clicked, this, [this] {
    // Keep goes first, so the layout is already updated when Open returns to its caller.
    Keep();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Reloading the fields at each show discards edits left from a cancelled one. The result is the
// dialog code, Accepted or Rejected.
int TableLayoutDialog::Open() {
  labelRows_->setValue(layout_.labelRows);
  labelColumns_->setValue(layout_.labelColumns);
  sheet_->setText(QString::fromStdString(layout_.sheet));
  labelRows_->setFocus();
  return exec();
}

void TableLayoutDialog::Keep() {
  layout_.labelRows = labelRows_->value();
  layout_.labelColumns = labelColumns_->value();
  // Outer blanks are dropped: " Data " is kept as "Data", and a name of blanks alone becomes
  // empty.
  layout_.sheet = sheet_->text().trimmed().toStdString();
}

}  // namespace corvane
