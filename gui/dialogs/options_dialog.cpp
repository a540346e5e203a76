/*
 * Lets the user edit a copy of the account limit and writes it to the program state only on OK.
 * The constructor loads the size box from the state, accept stores the box's value back, and
 * Cancel goes straight to QDialog::reject, which leaves the state alone.
 */
#include "gui/dialogs/options_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/values/account_limit.h"
#include "gui/widgets/help_key.h"

namespace corvane {
namespace {

// The default limit is also the lowest one; the bar's large step is 100 and the box takes five
// digits.
constexpr SizeLimits kAccountLimits{kDefaultAccountLimit, kHighestAccountLimit, 100, 5};

}  // namespace

OptionsDialog::OptionsDialog(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  setObjectName("Options");
  setWindowTitle("Options");
  auto* frame = new QGroupBox("Table Size", this);
  frame->setObjectName("Frame1");
  accounts_ = new SizeBox(frame, "txtAccounts", "hsbAccounts", state.accountLimit, kAccountLimits);
  auto* caption = new QLabel("Largest number of &accounts:", frame);
  caption->setObjectName("Label1");
  caption->setBuddy(accounts_->text());
  // The range is written out as text, so it has to be changed together with kAccountLimits.
  auto* note = new QLabel(
      "Rows and columns of a table, 1,024 to 16,383.\nAbove 1,024 the memory bounds a run.", frame);
  note->setObjectName("Label2");
  auto* grid = new QGridLayout(frame);
  grid->addWidget(caption, 0, 0);
  grid->addWidget(accounts_->text(), 0, 1);
  grid->addWidget(accounts_->bar(), 0, 2);
  grid->addWidget(note, 1, 0, 1, 3);
  accounts_->text()->setMaximumWidth(64);
  accounts_->bar()->setMinimumWidth(160);
  ok_ = new QPushButton("O&K", this);
  ok_->setObjectName("butOK");
  ok_->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("butCancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // QDialog::accept is virtual, so this connection reaches the override below and the limit is
  // stored.
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  AddHelpKey(*this, "options", [this](const QString& topic) { emit helpRequested(topic); });
}

void OptionsDialog::accept() {
  // Settling comes before the value is read, and the state is set before the dialog closes, so a
  // caller waiting for the close finds the new limit.
  accounts_->Settle();
  state_.accountLimit = accounts_->value();
  QDialog::accept();
}

}  // namespace corvane
