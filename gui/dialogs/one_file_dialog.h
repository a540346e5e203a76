#pragma once
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <map>

#include "core/models/one_file_run.h"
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
#include "gui/widgets/size_frame.h"

namespace corvane {

// The `OneFile` dialog: every task on one matrix (the algebra and data
// tools, file translation, small files, and the entry to the balancing and
// leakage dialogs), set up for the current TaskCode each time it opens. OK
// reads the matrix into a workspace of its own and runs the task; Cancel
// hides the dialog.
class OneFileDialog : public QDialog, public ToolDialog {
  Q_OBJECT

 public:
  // What a dialog that works on the matrix read does with it: the
  // balancing (TaskCode 26) and the leakages (32). It runs modally on the
  // workspace, which is freed when it returns.
  using HandOff = std::function<void(LabeledMatrix& workspace)>;

  OneFileDialog(ProgramState& state, Messages& messages, QWidget* parent = nullptr);

  // From a menu: set up for the TaskCode and shown modally until it closes.
  void Open() override;
  // Every one-matrix task, but the balancing and the leakages only once
  // their dialog takes the hand-off.
  bool Serves(int16_t taskCode) const override;
  void SetHandOff(int16_t taskCode, HandOff handOff) { handOffs_[taskCode] = std::move(handOff); }

  void reject() override;

  SizeFrame& sizes() { return *sizes_; }
  InputFileBoxes& inputs() { return *inputs_; }
  OutputFileBox& output() { return *output_; }
  QPushButton* okButton() const { return okButton_; }

 signals:
  // F1: the help topic of the current task.
  void helpRequested(const QString& topic);

 private:
  QWidget* BuildOutputFrame();
  QWidget* BuildScaleFrame();
  QLayout* BuildButtons();

  void Activate();
  void Ok();
  OneFileRequest Request() const;
  void Focus(OneFileField field);
  bool TakeSquareSize(int16_t taskCode, const FoundSize& found);
  void OfferFoundSize(const OneFileRequest& request, const FoundSize& found);
  void Finish(const OneFileRequest& request, bool handedOn, LabeledMatrix& workspace);

  ProgramState& state_;
  Messages& messages_;
  InputFileBoxes* inputs_;
  OutputFileBox* output_;
  SizeFrame* sizes_;
  DialogFileBoxes fileBoxes_;
  MatrixOutputFrame* outputFrame_ = nullptr;
  QGroupBox* scaleFrame_ = nullptr;
  QRadioButton* largestInRow_ = nullptr;  // also "Yes", rescale the equations, when solving
  QRadioButton* byConstant_ = nullptr;    // also "No" when solving
  QLineEdit* constant_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QProgressBar* progressBar_;

  QtProgress progress_;
  QtDriveChooser driveChooser_;
  WindowThreadMessages windowMessages_;
  RunContext context_;
  BackgroundRun run_;
  std::map<int16_t, HandOff> handOffs_;
};

}  // namespace corvane
