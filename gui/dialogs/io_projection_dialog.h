#pragma once
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <array>
#include <string>

#include "core/models/account_selection.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"
#include "gui/files/new_drive_dialog.h"
#include "gui/ports/qt_progress.h"
#include "gui/results/results_table.h"
#include "gui/shell/dialog_registry.h"
#include "gui/widgets/selection_lists.h"

namespace corvane {

// The `IOProjection` dialog. For the Leontief model (any TaskCode but -2)
// the user marks sectors, final demands, value added rows and exogenous
// columns and runs the projection as often as he likes on one workspace.
// For the production technology conversion (TaskCode -2) it describes a
// commodity by industry use matrix: its OK only checks the blocks and hides
// the dialog, and the caller goes on with selection().
class IOProjectionDialog : public QDialog, public ModelDialog {
  Q_OBJECT

 public:
  // The help context numbers are kept on the dialog and its lists as this
  // property; F1 opens the help topic of the nearest one.
  static constexpr const char* kHelpContextProperty = "helpContextId";

  IOProjectionDialog(ProgramState& state, Messages& messages, ResultsTable* results,
                     QWidget* parent = nullptr);

  void ShowModal(LabeledMatrix& workspace) override;

  // The blocks as the user left them.
  const AccountSelection& selection() const { return selection_; }

  SelectionLists& lists() { return *lists_; }
  QPushButton* okButton() const { return butOK_; }
  QAction* cancelEntry() const { return mnuCancel_; }

  // Cancel: the selections are kept for the next show.
  void reject() override;

  // The help file's topic for a help context number.
  static QString HelpTopic(int context);

 signals:
  void helpRequested(const QString& topic);

 private:
  QLayout* BuildOptions();
  QLayout* BuildButtons();

  void Activate();
  void ActivateProjection();
  void ActivateUseMatrix();
  void ShowChoices(bool shown);
  void SetRoles(const std::array<const char*, 4>& captions, const std::array<int, 4>& contexts,
                int dialogContext);
  // Empties the lists and fills each with the row labels when `rows` says so,
  // else with the column labels.
  void FillLists(const std::array<bool, 4>& rows);
  void MarkLast(int list);

  void Ok();
  void Project();
  void DescribeUseMatrix();
  void AskForHelp();

  ProgramState& state_;
  ResultsTable* results_;
  AccountSelection selection_;
  LabeledMatrix* workspace_ = nullptr;

  QLabel* label4_;
  SelectionLists* lists_;
  QLabel* label5_;
  QRadioButton* option1_;  // All
  QRadioButton* option2_;  // Output only
  QPushButton* butOK_;
  QPushButton* butCancel_;
  QProgressBar* progressBar1_;
  QAction* mnuCancel_ = nullptr;

  QtProgress progress_;
  QtDriveChooser driveChooser_;
  RunContext context_;
};

}  // namespace corvane
