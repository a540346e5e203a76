#pragma once
#include <QCheckBox>
#include <QString>

#include "core/models/account_selection.h"
#include "core/models/sam_accounts.h"
#include "gui/dialogs/selection_dialog.h"
#include "gui/results/results_table.h"
#include "gui/widgets/selection_lists.h"

namespace corvane {

// The dialogs of the two SAM models, `SAM` (account projections) and
// `SAMPrices`: the user picks the last account, marks the exogenous
// accounts and the columns of exogenous expenditures or prices (or, for
// multipliers alone, the accounts that start a sub-system), and runs the
// model as often as he likes on one workspace; after a multipliers-only run
// the dialog hides. The Residuals choice is remembered from the last OK.
class SamDialog : public SelectionDialog {
  Q_OBJECT

 public:
  enum class Model { Accounts, Prices };
  // What tells the two dialogs apart.
  struct Texts;

  SamDialog(Model model, ProgramState& state, Messages& messages, ResultsTable* results,
            QWidget* parent = nullptr);

  const AccountSelection& selection() const { return selection_; }
  SelectionLists& lists() { return *lists_; }
  QCheckBox* residualsBox() const { return residualsBox_; }

 protected:
  void Activate() override;
  void Ok() override;
  QString HelpTopic(int context) const override;

 private:
  static const Texts& TextsOf(Model model);

  void Refill();

  const Texts& texts_;
  ResultsTable* results_;
  AccountSelection selection_;
  bool residuals_ = false;

  SelectionLists* lists_;
  QCheckBox* residualsBox_;
};

}  // namespace corvane
