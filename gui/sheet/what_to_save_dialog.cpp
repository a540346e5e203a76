/*
 * Builds a small modal prompt of two radio buttons and an OK button, whose answer is read from the
 * buttons after the dialog's event loop has ended.
 */
#include "gui/sheet/what_to_save_dialog.h"

#include <QVBoxLayout>

#include "gui/shell/centre_window.h"
#include "gui/widgets/named_control.h"

namespace corvane {

WhatToSaveDialog::WhatToSaveDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      range_(Named(new QRadioButton("Selected Range", this), "Option1")),
      whole_(Named(new QRadioButton("Whole Spreadsheet", this), "Option2")),
      ok_(Named(new QPushButton("&OK", this), "butOK")) {
  setObjectName("Form3");
  setWindowTitle("What to save");
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(range_);
  layout->addWidget(whole_);
  layout->addWidget(ok_, 0, Qt::AlignHCenter);
  adjustSize();
  CentreWindow(*this, 2);
}

bool WhatToSaveDialog::AskWholeSheet() {
  // Chosen anew on each call, since the buttons keep their state between calls; as the two are
  // exclusive siblings, checking this one unchecks whole_.
  range_->setChecked(true);
  setWindowModality(Qt::ApplicationModal);
  exec();
  return whole_->isChecked();
}

}  // namespace corvane
