#pragma once
#include <QCheckBox>
#include <QRadioButton>
#include <QString>

#include "core/models/account_selection.h"
#include "gui/dialogs/selection_dialog.h"
#include "gui/results/results_table.h"
#include "gui/widgets/selection_lists.h"

namespace corvane {

// The `Linkages` dialog, on the workspace that the main window read for the
// IO menu's entry: the user marks the sectors, final demands and value
// added as for the projection and runs the linkages and key sectors, or
// the Ghosh supply-side model: its inverse only, or the projections of the
// value added rows marked one by one in the last list.
class LinkagesDialog : public SelectionDialog {
  Q_OBJECT

 public:
  LinkagesDialog(ProgramState& state, Messages& messages, ResultsTable* results,
                 QWidget* parent = nullptr);

  const AccountSelection& selection() const { return selection_; }
  SelectionLists& lists() { return *lists_; }
  QRadioButton* linkages() const { return linkages_; }
  QRadioButton* ghoshInverse() const { return ghoshInverse_; }
  QRadioButton* ghoshProjections() const { return ghoshProjections_; }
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
  void RunLinkagesModel();
  void RunGhoshModel();
  void ShowReport(const std::string& report);

  ResultsTable* results_;
  AccountSelection selection_;
  SelectionLists* lists_;
  QRadioButton* linkages_;
  QRadioButton* ghoshInverse_;
  QRadioButton* ghoshProjections_;
  QCheckBox* wk1File_;
  QCheckBox* csvFile_;
  QCheckBox* xlsxFile_;
};

}  // namespace corvane
