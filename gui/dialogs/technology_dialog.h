#pragma once
#include <QAction>
#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "core/models/production_technology.h"
#include "core/ports/run_context.h"
#include "gui/dialogs/io_projection_dialog.h"
#include "gui/files/new_drive_dialog.h"
#include "gui/ports/background_run.h"
#include "gui/ports/qt_progress.h"
#include "gui/ports/window_thread_messages.h"
#include "gui/shell/dialog_registry.h"
#include "gui/widgets/dialog_file_boxes.h"
#include "gui/widgets/input_file_boxes.h"
#include "gui/widgets/matrix_output_frame.h"
#include "gui/widgets/size_frame.h"

namespace corvane {

// The `Technology` dialog: turns a Make and a Use matrix into a symmetric
// input-output table. It names its own files, sizes and output, reads both
// matrices at OK, has the projection dialog describe the Use matrix, and
// stays open for another run.
class TechnologyDialog : public QDialog, public ToolDialog {
  Q_OBJECT

 public:
  TechnologyDialog(ProgramState& state, Messages& messages, IOProjectionDialog& describer,
                   QWidget* parent = nullptr);

  // From the Data menu: shown modally until Cancel hides it.
  void Open() override;
  void reject() override;

  SizeFrame& makeSize() { return *makeSize_; }
  SizeFrame& useSize() { return *useSize_; }
  InputFileBoxes& makeFiles() { return *makeFiles_; }
  InputFileBoxes& useFiles() { return *useFiles_; }
  OutputFileBox& output() { return *outputFrame_->output(); }
  QPushButton* okButton() const { return okButton_; }
  QAction* cancelEntry() const { return cancelEntry_; }

 signals:
  // F1: the dialog's help topic.
  void helpRequested(const QString& topic);

 private:
  QWidget* BuildChoice(const char* name, const char* title, const char* first, const char* second,
                       QRadioButton*& firstOption, QRadioButton*& secondOption);
  QLayout* BuildButtons();

  void Activate();
  void Ok();
  TechnologyRequest Request() const;
  std::optional<ListBlocks> Describe(LabeledMatrix& use);
  void Settle(const TechnologyRun& converted, const TechnologyRequest& request);
  void Focus(TechnologyField field);

  ProgramState& state_;
  Messages& messages_;
  IOProjectionDialog& describer_;
  InputFileBoxes* makeFiles_;
  InputFileBoxes* useFiles_;
  SizeFrame* makeSize_;
  SizeFrame* useSize_;
  QRadioButton* industryAssumption_ = nullptr;
  QRadioButton* commodityAssumption_ = nullptr;
  QRadioButton* industryByIndustry_ = nullptr;
  QRadioButton* commodityByCommodity_ = nullptr;
  MatrixOutputFrame* outputFrame_;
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
};

}  // namespace corvane
