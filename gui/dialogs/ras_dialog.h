#pragma once
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/models/ras_adjustment.h"
#include "core/ports/run_context.h"
#include "gui/files/new_drive_dialog.h"
#include "gui/ports/background_run.h"
#include "gui/ports/qt_progress.h"
#include "gui/ports/window_thread_messages.h"
#include "gui/shell/dialog_registry.h"
#include "gui/widgets/dialog_file_boxes.h"
#include "gui/widgets/input_file_boxes.h"
#include "gui/widgets/matrix_output_frame.h"
#include "gui/widgets/output_file_box.h"
#include "gui/widgets/size_box.h"
#include "gui/widgets/size_frame.h"
#include "gui/widgets/tolerance_box.h"

namespace corvane {

// The `RAS` dialog: adjusts an old matrix to new row and column totals. It
// names its own files, size and output, reads both matrices at OK, shows
// the iterations while they run and stays open for another run. Cancel
// stops a run, or else hides the dialog.
class RasDialog : public QDialog, public ToolDialog, private RasMonitor {
  Q_OBJECT

 public:
  RasDialog(ProgramState& state, Messages& messages, QWidget* parent = nullptr);

  // From the Data menu: shown modally until Cancel hides it.
  void Open() override;

  // Cancel: during a run it only asks the run to stop.
  void reject() override;

  SizeFrame& sizes() { return *sizes_; }
  SizeBox& iterationLimit() { return *number_; }
  ToleranceBox& tolerance() { return *tolerance_; }
  InputFileBoxes& oldFiles() { return *oldFiles_; }
  InputFileBoxes& controlFiles() { return *controlFiles_; }
  OutputFileBox& output() { return *output_; }
  QPushButton* okButton() const { return okButton_; }
  QAction* cancelEntry() const { return cancelEntry_; }
  bool running() const { return run_.working(); }

 signals:
  // F1: the dialog's help topic.
  void helpRequested(const QString& topic);

 private:
  QWidget* BuildIterationFrame();
  QWidget* BuildOutputFrame();
  QWidget* BuildProgressFrame();
  QLayout* BuildButtons();

  void Activate();
  void Ok();
  void Run(const RasRequest& request);
  void Focus(RasField field);

  void ShowIterations(bool shown) override;
  void ShowIteration(const RasIterationShown& shown) override;

  ProgramState& state_;
  Messages& messages_;
  SizeFrame* sizes_;
  InputFileBoxes* oldFiles_;
  InputFileBoxes* controlFiles_;
  SizeBox* number_ = nullptr;
  ToleranceBox* tolerance_ = nullptr;
  MatrixOutputFrame* outputFrame_ = nullptr;
  OutputFileBox* output_;
  DialogFileBoxes fileBoxes_;
  QGroupBox* deviationsFrame_ = nullptr;
  QLineEdit* iteration_ = nullptr;
  QLineEdit* worstRow_ = nullptr;
  QLineEdit* worstRowDeviation_ = nullptr;
  QLineEdit* worstColumn_ = nullptr;
  QLineEdit* worstColumnDeviation_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QAction* cancelEntry_ = nullptr;
  QProgressBar* progressBar_;

  QtProgress progress_;
  QtDriveChooser driveChooser_;
  WindowThreadMessages windowMessages_;
  RunContext context_;
  BackgroundRun run_;
};

}  // namespace corvane
