/*
 * Runs a modal dialog whose outcome travels through the shared program state. Ask prepares and
 * shows it, the default button hands over to the derived class's Confirm, and Done or reject
 * records the choice in dialogCancelled and ends exec. Until Finish runs, the two buttons belong
 * to no layout.
 */
#include "gui/sheet/sheet_file_dialog.h"

#include "gui/shell/centre_window.h"
#include "gui/widgets/named_control.h"

namespace corvane {

SheetFileDialog::SheetFileDialog(ProgramState& state, Messages& messages, const QString& okCaption,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      state_(state),
      progress_(this, nullptr),
      context_{state, messages, progress_},
      ok_(Named(new QPushButton(okCaption, this), "butOK")),
      cancel_(Named(new QPushButton("Cancel", this), "butCancel")) {
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cancel_, &QPushButton::clicked, this, &SheetFileDialog::reject);
}

void SheetFileDialog::Finish(QVBoxLayout* controls) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  controls->setSizeConstraint(QLayout::SetFixedSize);
  controls->addLayout(buttons);
  setLayout(controls);
  adjustSize();
  CentreWindow(*this, 2);
}

bool SheetFileDialog::Ask() {
  Activate();
  setWindowModality(Qt::ApplicationModal);
  exec();
  // The answer is the flag, not exec's result.
  return !state_.dialogCancelled;
}

// Cancel and the Escape key both end here; the flag is set before the base call closes the dialog.
void SheetFileDialog::reject() {
  state_.dialogCancelled = true;
  progress_.SetBusy(false);
  QDialog::reject();
}

void SheetFileDialog::Done() {
  progress_.SetBusy(false);
  state_.dialogCancelled = false;
  accept();
}

}  // namespace corvane
