#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QString>

#include "core/models/account_selection.h"
#include "core/models/balanced_table.h"
#include "core/values/number_format.h"
#include "gui/dialogs/selection_dialog.h"
#include "gui/widgets/selection_lists.h"

namespace corvane {

// The `BalanceIO` dialog: on a use table that a reading dialog has read
// (with the make table beside it, or alone) the user marks the industries
// and final demands as blocks of columns, the primary factors and the
// commodities as any rows, and names the totals on file or has them
// computed; each OK writes a balanced square table. The dialog stays open
// until Cancel, and keeps its marks until the tables are read again.
class BalanceIODialog : public SelectionDialog {
  Q_OBJECT

 public:
  BalanceIODialog(ProgramState& state, Messages& messages, QWidget* parent = nullptr);

  // Shows the dialog modally on the use table and, for make and use, the
  // make table; the messages take the title of the variant. The output
  // options are the reading dialog's.
  void Balance(LabeledMatrix& use, const LabeledMatrix* make);

  const AccountSelection& selection() const { return selection_; }
  SelectionLists& lists() { return *lists_; }
  QCheckBox* totalsOnFile() const { return totalsOnFile_; }
  QComboBox* grossOutputRow() const { return grossOutputRow_; }
  QComboBox* totalDemandColumn() const { return totalDemandColumn_; }
  QCheckBox* preserveDetails() const { return preserveDetails_; }

 protected:
  void Activate() override;
  void Ok() override;
  QString HelpTopic(int context) const override;

 private:
  QLayout* BuildOptions();
  void Refill();
  void ShowTotalsChoice(bool shown);
  void Focus(BalanceFocus focus);

  AccountSelection selection_;
  const LabeledMatrix* make_ = nullptr;
  NumberFormat activatedFormat_;

  SelectionLists* lists_;
  QCheckBox* totalsOnFile_ = nullptr;
  QLabel* grossOutputLabel_ = nullptr;
  QComboBox* grossOutputRow_ = nullptr;
  QLabel* totalDemandLabel_ = nullptr;
  QComboBox* totalDemandColumn_ = nullptr;
  QCheckBox* preserveDetails_ = nullptr;
};

}  // namespace corvane
