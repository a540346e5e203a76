/*
 * Turns the rows and columns marked on a use table into a balancing request and runs it. Balance
 * sets the make table and the error title, then shows the dialog; activation refills the lists
 * only when the shared state asks for it, so marks otherwise survive. Ok gathers the controls into
 * a request and has it checked: a failed check moves the focus to the control concerned, a passed
 * one starts the run. The lists are built on selection_, which is where Ok reads the marks.
 */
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
  instruction_->setText("Make selections to identify use matrix data ");
  // The order must match the balance:: list indices, by which the label styles, Refill and Focus
  // address the lists.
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
  totalsOnFile_ = Named(new QCheckBox("&Use row and column totals on file"), "Check1");
  totalsOnFile_->setChecked(true);
  grossOutputLabel_ = Named(new QLabel("The &Gross Output row is:"), "Label5");
  grossOutputRow_ = Named(new QComboBox, "Combo1_0");
  grossOutputLabel_->setBuddy(grossOutputRow_);
  totalDemandLabel_ = Named(new QLabel("The &Total Demand Column is:"), "Label6");
  totalDemandColumn_ = Named(new QComboBox, "Combo1_1");
  totalDemandLabel_->setBuddy(totalDemandColumn_);
  preserveDetails_ = Named(new QCheckBox("&Preserve all details"), "Check2");
  preserveDetails_->setToolTip(
      "Check to Will not aggregate Value Added and Final Demands if checked");
  // Connected only once the four widgets exist, since the slot uses them all. The box is already
  // checked by then, so the slot does not run and the widgets keep their initial visible state.
  connect(totalsOnFile_, &QCheckBox::toggled, this, &BalanceIODialog::ShowTotalsChoice);
  auto* grid = new QGridLayout;
  grid->addWidget(totalsOnFile_, 0, 0, 1, 2);
  grid->addWidget(grossOutputLabel_, 1, 0);
  grid->addWidget(grossOutputRow_, 1, 1);
  grid->addWidget(totalDemandLabel_, 2, 0);
  grid->addWidget(totalDemandColumn_, 2, 1);
  grid->addWidget(preserveDetails_, 3, 0, 1, 2);
  return grid;
}

void BalanceIODialog::ShowTotalsChoice(bool shown) {
  for (QWidget* widget :
       {static_cast<QWidget*>(grossOutputLabel_), static_cast<QWidget*>(grossOutputRow_),
        static_cast<QWidget*>(totalDemandLabel_), static_cast<QWidget*>(totalDemandColumn_)}) {
    widget->setVisible(shown);
  }
}

// A null `make` means the use table stands alone. The pointer is borrowed while the dialog is
// shown, so the caller keeps the table alive until this returns.
void BalanceIODialog::Balance(LabeledMatrix& use, const LabeledMatrix* make) {
  make_ = make;
  state_.errorTitle = make != nullptr ? kMakeAndUseBalanceTitle : kOneMatrixBalanceTitle;
  ShowModal(use);
  make_ = nullptr;
}

void BalanceIODialog::Activate() {
  // 600 rows and 400 columns still offer the choice; one more row unchecks and hides it.
  const bool detailsFit = workspace_->rows() + workspace_->columns() <= kMostDetailedItems;
  if (!detailsFit) preserveDetails_->setChecked(false);
  preserveDetails_->setVisible(detailsFit);
  if (state_.refillLists) Refill();
  activatedFormat_ = state_.numberFormat;
}

void BalanceIODialog::Refill() {
  state_.refillLists = false;
  lists_->clearLists();
  grossOutputRow_->clear();
  totalDemandColumn_->clear();
  for (const int i : {balance::kIndustries, balance::kFinalDemands}) {
    lists_->fillColumns(i, *workspace_);
  }
  for (const int i : {balance::kPrimaryFactors, balance::kCommodities}) {
    lists_->fillRows(i, *workspace_);
  }
  for (int r = 1; r <= workspace_->rows(); ++r) {
    grossOutputRow_->addItem(QString::fromStdString(workspace_->rowLabel(r)));
  }
  for (int c = 1; c <= workspace_->columns(); ++c) {
    totalDemandColumn_->addItem(QString::fromStdString(workspace_->columnLabel(c)));
  }
  // The last row and column are preset as the totals. Combo indices start at 0 and matrix lines at
  // 1: with 20 rows, index 19 is row 20, and Ok adds the 1 back.
  grossOutputRow_->setCurrentIndex(workspace_->rows() - 1);
  totalDemandColumn_->setCurrentIndex(workspace_->columns() - 1);
  lists_->setDefaultItem(balance::kFinalDemands, workspace_->columns() - 1);
  lists_->setDefaultItem(balance::kPrimaryFactors, workspace_->rows() - 1);
  lists_->clearLabels();
}

void BalanceIODialog::Ok() {
  // isHidden() reports the box's own state as Activate set it, whereas isVisible() would also
  // depend on its parents being shown.
  const BalanceRequest request = BalanceRequest::From(
      selection_, totalsOnFile_->isChecked(), grossOutputRow_->currentIndex() + 1,
      totalDemandColumn_->currentIndex() + 1,
      !preserveDetails_->isHidden() && preserveDetails_->isChecked());
  if (const std::optional<BalanceFocus> focus =
          CheckBalanceIO(BlocksOf(selection_), request, *workspace_, context_)) {
    Focus(*focus);
    return;
  }
  // The make table is the second of the two files dialog's matrices.
  const int lastRead = make_ != nullptr ? kMatrixBList : 0;
  const InputFileList& inputs = state_.inputFileLists[static_cast<size_t>(lastRead)];
  // The lambda holds the local request by reference, so run_ has to finish with it before Ok
  // returns.
  run_([&] { RunBalanceIO(context_, *workspace_, make_, request, inputs); });
  // Puts back the format captured on activation, so that a further OK starts from the same one
  // whatever the run left in the state.
  state_.numberFormat = activatedFormat_;
}

void BalanceIODialog::Focus(BalanceFocus focus) {
  switch (focus) {
    case BalanceFocus::GrossOutputRow:
      grossOutputRow_->setFocus();
      break;
    case BalanceFocus::TotalDemandColumn:
      totalDemandColumn_->setFocus();
      break;
    // The remaining focus values double as list indices, so the cast holds only while both
    // enumerations agree.
    default:
      lists_->list(static_cast<int>(focus))->setFocus();
  }
}

QString BalanceIODialog::HelpTopic(int) const { return "balanced-tables"; }

}  // namespace corvane
