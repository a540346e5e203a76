#pragma once
#include <QLineEdit>
#include <QString>
#include <array>

#include "core/models/account_selection.h"
#include "core/models/final_demand_leakages.h"
#include "gui/dialogs/selection_dialog.h"
#include "gui/widgets/drop_down_list.h"
#include "gui/widgets/selection_lists.h"

namespace corvane {

// The `Competin` dialog: on a table that the one-matrix dialog read, the
// user marks the commodities, industries, value added rows and final
// demands, locates the imports, exports and tax columns and the indirect
// tax row, and turns the table's competitive leakages into non-competitive
// ones, written with the one-matrix dialog's output choices. It stays open
// for another run; the table it was shown on stays as it was read.
class CompetinDialog : public SelectionDialog {
  Q_OBJECT

 public:
  CompetinDialog(ProgramState& state, Messages& messages, QWidget* parent = nullptr);

  const AccountSelection& selection() const { return selection_; }
  SelectionLists& lists() { return *lists_; }
  // Combo1(i): the located columns and row (LeakageDropDown).
  DropDownList* dropDown(int i) const { return dropDowns_.at(static_cast<size_t>(i)); }
  // Text1(0), the duty revenue, and Text1(1), the import tax revenue.
  QLineEdit* revenue(int i) const { return revenueBoxes_.at(static_cast<size_t>(i)); }

 protected:
  void Activate() override;
  void Ok() override;
  QString HelpTopic(int context) const override;

 private:
  QLayout* BuildLocations();
  void Refill();
  void FillDropDown(int i, const std::vector<std::string>& labels);
  void Rebuild(int i);
  void Chosen(int i);
  int ColumnOf(int i) const;
  int RowOf(int i) const;
  LeakageLocations Located() const;

  AccountSelection selection_;
  SelectionLists* lists_;
  std::array<DropDownList*, 6> dropDowns_{};
  std::array<QLineEdit*, 2> revenueBoxes_{};
  // The columns and row as the drop-down lists last chose them; they fill
  // the revenue boxes.
  LeakageLocations chosen_;
  bool filling_ = false;
};

}  // namespace corvane
