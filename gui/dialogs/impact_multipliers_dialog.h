#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QString>

#include "core/models/account_selection.h"
#include "core/models/impact_request.h"
#include "gui/dialogs/selection_dialog.h"
#include "gui/results/results_table.h"
#include "gui/widgets/selection_lists.h"

namespace corvane {

// The `ImpactMultipliers` dialog, on the workspace that the main window read
// for the IO menu's entry: the user marks the sectors, final demands and
// value added as for the projection, marks the effect rows one by one,
// names the household income row and consumption column to close the model
// (or leaves them at "(none)"), and runs as often as he likes.
class ImpactMultipliersDialog : public SelectionDialog {
  Q_OBJECT

 public:
  ImpactMultipliersDialog(ProgramState& state, Messages& messages, ResultsTable* results,
                          QWidget* parent = nullptr);

  const AccountSelection& selection() const { return selection_; }
  SelectionLists& lists() { return *lists_; }
  QComboBox* householdRow() const { return householdRow_; }
  QComboBox* householdColumn() const { return householdColumn_; }
  QCheckBox* wk1File() const { return wk1File_; }
  QCheckBox* csvFile() const { return csvFile_; }
  QCheckBox* xlsxFile() const { return xlsxFile_; }

 protected:
  void Activate() override;
  void Ok() override;
  QString HelpTopic(int context) const override;

 private:
  QLayout* BuildOptions();
  void FillLists();
  ImpactMultipliersRequest Request() const;
  void Focus(int focus);

  ResultsTable* results_;
  AccountSelection selection_;
  SelectionLists* lists_;
  QComboBox* householdRow_;
  QComboBox* householdColumn_;
  QCheckBox* wk1File_;
  QCheckBox* csvFile_;
  QCheckBox* xlsxFile_;
};

}  // namespace corvane
