#pragma once
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/models/model_request.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"
#include "gui/ports/background_run.h"
#include "gui/ports/qt_progress.h"
#include "gui/ports/window_thread_messages.h"
#include "gui/results/results_table.h"
#include "gui/shell/dialog_registry.h"
#include "gui/widgets/dialog_file_boxes.h"
#include "gui/widgets/input_file_boxes.h"
#include "gui/widgets/menu_source.h"
#include "gui/widgets/output_file_box.h"
#include "gui/widgets/size_frame.h"

namespace corvane {

// The main window `IO`: the model request (model, projection, leakages,
// multipliers only, input files, outputs, matrix size), its OK, which reads
// the workspace and shows the model's dialog, and the menus that start
// every other task.
class IoWindow : public QWidget, public MenuSource {
  Q_OBJECT

 public:
  IoWindow(ProgramState& state, Messages& messages, const DialogRegistry& dialogs,
           QWidget* parent = nullptr);

  // The File, Data, IO, Algebra and Help menus (the frame adds its Window menu).
  QList<QMenu*> Menus() const override {
    return {fileMenu_, dataMenu_, ioMenu_, algebraMenu_, helpMenu_};
  }

  // Start-up: the algebra captions get their scaling letter, and the help
  // contents are offered only when the help file was found.
  void SetAlgebraCaptions();
  void ShowContentsEntry(bool helpFound);
  // The results windows, whose count limits output to the screen.
  void SetResultsTable(ResultsTable* results) { results_ = results; }

  // The window became the active one.
  void Activate();
  // The "O&K" button.
  void RunRequest();
  // An entry of the IO menu: the OK sequence on the window's files, size
  // and output, for the model dialog of `taskCode` instead of the chosen
  // model's.
  void RunMenuModel(int16_t taskCode);

  SizeBox& rows() { return sizes_->rows(); }
  SizeBox& columns() { return sizes_->columns(); }

 signals:
  void ExitRequested();
  void HelpOnHelpRequested();
  void ContentsRequested();
  void AboutRequested();
  // F1 in a dialog of the main window: its help topic.
  void HelpTopicRequested(const QString& topic);

 protected:
  // A plain widget has no default button: Enter presses the focused button, else "O&K".
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* BuildModelFrames();
  QWidget* BuildInputFrame();
  QWidget* BuildOutputFrame();
  QWidget* BuildSizeFrame();
  void BuildMenus();
  QAction* AddTool(QMenu& menu, const QString& caption, int16_t taskCode, ToolWindow window,
                   const QKeySequence& shortcut = {});

  void ChoiceChanged();
  void MultipliersToggled(bool on);
  void EstimateSize();
  // The label rows and columns, and the sheet, of CSV, TSV and XLSX input files.
  void ChooseTableLayout();
  // The "&Options..." entry: the account limit, kept between runs.
  void ShowOptions();
  // The output "Browse...": the save dialog for print and text reports.
  FileDialogRequest SaveOutputRequest() const;

  // Steps of the OK sequence; each returns false after reporting why it stopped.
  bool CheckOutputs();
  void ReadAndShowModel(int rows, int columns);
  void ShowModelDialog(LabeledMatrix& workspace);
  bool Refuse(const RequestRefusal& refusal);
  bool ShowError(const std::string& text, const std::string& title, MessageIcon icon,
                 QWidget* focus);

  ProgramState& state_;
  Messages& messages_;
  const DialogRegistry& dialogs_;
  QtProgress progress_;
  WindowThreadMessages windowMessages_;
  RunContext context_;
  BackgroundRun run_;  // the table's read
  ResultsTable* results_ = nullptr;

  QRadioButton* ioModel_;
  QRadioButton* samModel_;
  QRadioButton* activitiesProjection_;
  QRadioButton* pricesProjection_;
  QRadioButton* leakagesYes_;
  QRadioButton* leakagesNo_;
  QCheckBox* multipliersOnly_;
  InputFileBoxes* inputs_;
  QCheckBox* screenOutput_;
  QCheckBox* textOutput_;
  QCheckBox* printOutput_;  // a WK1 file in multipliers-only mode
  QCheckBox* csvOutput_;
  QCheckBox* xlsxOutput_;
  OutputFileBox* output_;
  DialogFileBoxes fileBoxes_;
  SizeFrame* sizes_;
  QPushButton* okButton_;
  QProgressBar* progressBar_;

  QMenu* fileMenu_;
  QMenu* dataMenu_;
  QMenu* ioMenu_;
  QMenu* algebraMenu_;
  QMenu* helpMenu_;
  QAction* contents_ = nullptr;
  int16_t menuTask_ = 0;  // the IO menu's model during its OK sequence, else 0
  QAction* scaleColumns_ = nullptr;
  QAction* scaleRows_ = nullptr;
};

}  // namespace corvane
