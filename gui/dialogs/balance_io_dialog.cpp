#include "gui/dialogs/balance_io_dialog.h"

#include <QGridLayout>

#include "core/models/two_matrix_request.h"
#include "gui/widgets/named_control.h"

namespace corvane {
namespace {

constexpr const char* kCaption = "Create a Balanced Input-Output Table";
// Beyond this many rows plus columns a table with every detail kept would
// not fit the largest table that can be written.
constexpr int kMostDetailedItems = 1000;

}  // namespace

BalanceIODialog::BalanceIODialog(ProgramState& state, Messages& messages, QWidget* parent)
    : SelectionDialog("BalanceIO", kCaption, state, messages, parent),
      lists_(new SelectionLists(selection_, 4, this)) {
  label4_->setText("Make selections to identify use matrix data ");
  const char* captions[] = {"Select Industries", "Final Demands", "Primary Factors", "Commodities"};
  for (int i = 0; i < lists_->count(); ++i) {
    lists_->frame(i)->setTitle(captions[i]);
    SizeList(lists_->list(i));
  }
  // Factors and commodities are sets of rows: the count is of the marked ones.
  lists_->setLabelStyle(balance::kPrimaryFactors, SelectionLabels::MarkedCount);
  lists_->setLabelStyle(balance::kCommodities, SelectionLabels::MarkedCount);
  setProperty(kHelpContextProperty, 0);
  Arrange(lists_, BuildOptions());
}

QLayout* BalanceIODialog::BuildOptions() {
  check1_ = Named(new QCheckBox("&Use row and column totals on file"), "Check1");
  check1_->setChecked(true);
  label5_ = Named(new QLabel("The &Gross Output row is:"), "Label5");
  combo1_0_ = Named(new QComboBox, "Combo1_0");
  label5_->setBuddy(combo1_0_);
  label6_ = Named(new QLabel("The &Total Demand Column is:"), "Label6");
  combo1_1_ = Named(new QComboBox, "Combo1_1");
  label6_->setBuddy(combo1_1_);
  check2_ = Named(new QCheckBox("&Preserve all details"), "Check2");
  check2_->setToolTip("Check to Will not aggregate Value Added and Final Demands if checked");
  connect(check1_, &QCheckBox::toggled, this, &BalanceIODialog::ShowTotalsChoice);
  auto* grid = new QGridLayout;
  grid->addWidget(check1_, 0, 0, 1, 2);
  grid->addWidget(label5_, 1, 0);
  grid->addWidget(combo1_0_, 1, 1);
  grid->addWidget(label6_, 2, 0);
  grid->addWidget(combo1_1_, 2, 1);
  grid->addWidget(check2_, 3, 0, 1, 2);
  return grid;
}

void BalanceIODialog::ShowTotalsChoice(bool shown) {
  for (QWidget* widget : {static_cast<QWidget*>(label5_), static_cast<QWidget*>(combo1_0_),
                          static_cast<QWidget*>(label6_), static_cast<QWidget*>(combo1_1_)}) {
    widget->setVisible(shown);
  }
}

void BalanceIODialog::Balance(LabeledMatrix& use, const LabeledMatrix* make) {
  make_ = make;
  state_.errorTitle = make != nullptr ? kMakeAndUseBalanceTitle : kOneMatrixBalanceTitle;
  ShowModal(use);
  make_ = nullptr;
}

void BalanceIODialog::Activate() {
  const bool detailsFit = workspace_->rows() + workspace_->columns() <= kMostDetailedItems;
  if (!detailsFit) check2_->setChecked(false);
  check2_->setVisible(detailsFit);
  if (state_.refillLists) Refill();
  activatedFormat_ = state_.numberFormat;
}

void BalanceIODialog::Refill() {
  state_.refillLists = false;
  lists_->clearLists();
  combo1_0_->clear();
  combo1_1_->clear();
  for (const int i : {balance::kIndustries, balance::kFinalDemands}) {
    lists_->fillColumns(i, *workspace_);
  }
  for (const int i : {balance::kPrimaryFactors, balance::kCommodities}) {
    lists_->fillRows(i, *workspace_);
  }
  for (int r = 1; r <= workspace_->rows(); ++r) {
    combo1_0_->addItem(QString::fromStdString(workspace_->rowLabel(r)));
  }
  for (int c = 1; c <= workspace_->columns(); ++c) {
    combo1_1_->addItem(QString::fromStdString(workspace_->columnLabel(c)));
  }
  combo1_0_->setCurrentIndex(workspace_->rows() - 1);
  combo1_1_->setCurrentIndex(workspace_->columns() - 1);
  lists_->setDefaultItem(balance::kFinalDemands, workspace_->columns() - 1);
  lists_->setDefaultItem(balance::kPrimaryFactors, workspace_->rows() - 1);
  lists_->clearLabels();
}

void BalanceIODialog::Ok() {
  const BalanceRequest request = BalanceRequest::From(
      selection_, check1_->isChecked(), combo1_0_->currentIndex() + 1,
      combo1_1_->currentIndex() + 1, !check2_->isHidden() && check2_->isChecked());
  if (const std::optional<BalanceFocus> focus = CheckBalanceIO(selection_, request, context_)) {
    Focus(*focus);
    return;
  }
  // The make table is the second of the two files dialog's matrices.
  const int lastRead = make_ != nullptr ? kMatrixBList : 0;
  RunBalanceIO(context_, *workspace_, make_, request,
               state_.inputFileLists[static_cast<size_t>(lastRead)]);
  state_.numberFormat = activatedFormat_;
}

void BalanceIODialog::Focus(BalanceFocus focus) {
  switch (focus) {
    case BalanceFocus::GrossOutputRow:
      combo1_0_->setFocus();
      break;
    case BalanceFocus::TotalDemandColumn:
      combo1_1_->setFocus();
      break;
    default:
      lists_->list(static_cast<int>(focus))->setFocus();
  }
}

QString BalanceIODialog::HelpTopic(int) const { return "data-tools"; }

}  // namespace corvane
