#pragma once
#include <QString>
#include <array>

#include "core/models/account_selection.h"
#include "gui/dialogs/selection_dialog.h"
#include "gui/results/results_table.h"
#include "gui/widgets/selection_lists.h"

namespace corvane {

// The `IOProjection` dialog. For the Leontief model (any TaskCode but -2)
// the user marks sectors, final demands, value added rows and exogenous
// columns and runs the projection as often as he likes on one workspace.
// For the production technology conversion (TaskCode -2) it describes a
// commodity by industry use matrix: its OK only checks the blocks and hides
// the dialog, and the caller goes on with selection().
class IOProjectionDialog : public SelectionDialog {
  Q_OBJECT

 public:
  IOProjectionDialog(ProgramState& state, Messages& messages, ResultsTable* results,
                     QWidget* parent = nullptr);

  // The blocks as the user left them.
  const AccountSelection& selection() const { return selection_; }

  SelectionLists& lists() { return *lists_; }

  // Cancel also tells the caller that the dialog was cancelled.
  void reject() override;

 protected:
  void Activate() override;
  void Ok() override;
  QString HelpTopic(int context) const override;

 private:
  void ActivateProjection();
  void ActivateUseMatrix();
  void SetRoles(const std::array<const char*, 4>& captions, const std::array<int, 4>& contexts,
                int dialogContext);
  // Empties the lists and fills each with the row labels when `rows` says so,
  // else with the column labels.
  void FillLists(const std::array<bool, 4>& rows);
  void MarkLast(int list);

  void Project();
  void DescribeUseMatrix();

  ResultsTable* results_;
  AccountSelection selection_;

  SelectionLists* lists_;
};

}  // namespace corvane
