#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QString>

#include "core/models/account_selection.h"
#include "gui/dialogs/selection_dialog.h"
#include "gui/results/results_table.h"
#include "gui/widgets/selection_lists.h"
#include "gui/widgets/year_box.h"

namespace corvane {

// The `Productivity` dialog: on the tables of a base year and a final year
// (read by the two-matrix dialog) the user marks the activities, value
// added rows, factor rows, the gross output row and the final demand
// columns, chooses the factor price column and the two years, and
// estimates multi-factor productivity change as often as he likes.
class ProductivityDialog : public SelectionDialog {
  Q_OBJECT

 public:
  ProductivityDialog(ProgramState& state, Messages& messages, ResultsTable* results,
                     QWidget* parent = nullptr);

  // Shows the dialog modally on both tables (the same size; the lists hold
  // the base year's labels) until it is hidden.
  void ShowModal(LabeledMatrix& year0, LabeledMatrix& year1);

  const AccountSelection& selection() const { return selection_; }
  SelectionLists& lists() { return *lists_; }
  QComboBox* priceColumns() const { return priceColumns_; }
  YearBox& baseYear() { return *years_[0]; }
  YearBox& finalYear() { return *years_[1]; }
  QCheckBox* details() const { return details_; }

 protected:
  void Activate() override;
  void Ok() override;
  QString HelpTopic(int context) const override;

 private:
  // The dialog needs both years' tables.
  using SelectionDialog::ShowModal;

  QLayout* BuildOptions();
  void Refill();
  void SetDefaultItem(int list, int number);
  void Focus(int control);

  ResultsTable* results_;
  AccountSelection selection_;
  LabeledMatrix* year1_ = nullptr;

  SelectionLists* lists_;
  QLabel* priceColumnLabel_ = nullptr;
  QComboBox* priceColumns_ = nullptr;
  QLabel* yearLabels_[2] = {nullptr, nullptr};
  YearBox* years_[2] = {nullptr, nullptr};
  QCheckBox* details_ = nullptr;
};

}  // namespace corvane
