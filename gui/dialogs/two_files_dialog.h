#pragma once
#include <QAction>
#include <QBoxLayout>
#include <QDialog>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <map>

#include "core/models/two_matrix_run.h"
#include "core/ports/run_context.h"
#include "gui/files/new_drive_dialog.h"
#include "gui/ports/background_run.h"
#include "gui/ports/qt_progress.h"
#include "gui/ports/window_thread_messages.h"
#include "gui/results/results_table.h"
#include "gui/shell/dialog_registry.h"
#include "gui/widgets/dialog_file_boxes.h"
#include "gui/widgets/input_file_boxes.h"
#include "gui/widgets/matrix_output_frame.h"
#include "gui/widgets/output_file_box.h"
#include "gui/widgets/size_frame.h"

namespace corvane {

// The `TwoFiles` dialog: every task of two matrices A and B, chosen by the
// TaskCode that the menu set: add, subtract, multiply, scale the columns
// (Aê) or the rows (êA), mixed technology; and the collection of the two
// tables that balancing and productivity change carry on with. It names
// the files, sizes and output of both, reads both at OK, runs the task and
// stays open for another run.
class TwoFilesDialog : public QDialog, public ToolDialog {
  Q_OBJECT

 public:
  TwoFilesDialog(ProgramState& state, Messages& messages, ResultsTable* results = nullptr,
                 QWidget* parent = nullptr);

  // From the Data and Algebra menus: shown modally, set up for the current
  // TaskCode, until Cancel hides it.
  void Open() override;
  bool Serves(int16_t taskCode) const override;
  void reject() override;

  // The dialog that carries on with the two tables of `taskCode` (balanced
  // make and use tables, productivity change); until one is set, those
  // tasks are not served.
  void SetHandOff(int16_t taskCode, MatrixPairHandOff handOff);

  SizeFrame& sizesA() { return *sizesA_; }
  SizeFrame& sizesB() { return *sizesB_; }
  InputFileBoxes& filesA() { return *filesA_; }
  InputFileBoxes& filesB() { return *filesB_; }
  OutputFileBox& output() { return *output_; }
  QPushButton* okButton() const { return okButton_; }
  QAction* cancelEntry() const { return cancelEntry_; }

 signals:
  void helpRequested(const QString& topic);

 private:
  QWidget* BuildOutputFrame();
  QLayout* BuildButtons();

  void Activate();
  void Ok();
  void Run(const TwoMatrixRequest& request);
  void Focus(TwoMatrixField field);
  void ShowTaskCaption();
  void CaretsToEnd();

  ProgramState& state_;
  Messages& messages_;
  ResultsTable* results_;
  InputFileBoxes* filesA_;
  InputFileBoxes* filesB_;
  SizeFrame* sizesA_;
  SizeFrame* sizesB_;
  QBoxLayout* filesRow_ = nullptr;
  QBoxLayout* sizesRow_ = nullptr;
  MatrixOutputFrame* outputFrame_ = nullptr;
  OutputFileBox* output_;
  DialogFileBoxes fileBoxes_;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QAction* cancelEntry_ = nullptr;
  QProgressBar* progressBar_;

  QtProgress progress_;
  QtDriveChooser driveChooser_;
  WindowThreadMessages windowMessages_;
  RunContext context_;
  BackgroundRun run_;
  // The task of this opening, as the menu set it: mixed technology stays
  // one task whatever variant its last OK ran.
  int16_t taskCode_ = 0;
  std::map<int16_t, MatrixPairHandOff> handOffs_;
};

}  // namespace corvane
