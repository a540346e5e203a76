#pragma once
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"
#include "gui/files/new_drive_dialog.h"
#include "gui/ports/background_run.h"
#include "gui/ports/qt_progress.h"
#include "gui/ports/window_thread_messages.h"
#include "gui/shell/dialog_registry.h"

namespace corvane {

// What the dialogs of the IO models share: a fixed window with the
// program's icon, centred when loaded; the instruction Label4 over the
// selection lists; the OK (default) and Cancel buttons and the File menu's
// Cancel (Ctrl+C); the hidden progress bar that the matrix writer uses; the
// run context of the dialog's runs; and help by context numbers (F1).
class SelectionDialog : public QDialog, public ModelDialog {
  Q_OBJECT

 public:
  // The help context numbers are kept on the dialog and its lists as this
  // property; F1 opens the help topic of the nearest one.
  static constexpr const char* kHelpContextProperty = "helpContextId";

  // Shows the dialog modally on the workspace until it is hidden.
  void ShowModal(LabeledMatrix& workspace) override;

  QPushButton* okButton() const { return okButton_; }
  QAction* cancelEntry() const { return cancelEntry_; }

  // Cancel: during a run it only asks the run to stop; otherwise the
  // normal pointer, and the dialog hides with its selections.
  void reject() override;

 signals:
  void helpRequested(const QString& topic);

 protected:
  SelectionDialog(const char* name, const char* caption, ProgramState& state, Messages& messages,
                  QWidget* parent);

  // Lays the dialog out: Label4 over `lists`, and below them `options`,
  // the progress bar's place and the buttons; then centres it.
  void Arrange(QWidget* lists, QLayout* options);
  // Each item with its number, wide enough for labels of 30 characters.
  void SizeList(QListWidget* list) const;
  // The row of the dialog's two options: Label5 and Option1 and Option2,
  // the second one chosen; Tab enters them on the chosen one.
  QLayout* BuildChoices(const char* label, const char* first, const char* second);
  void ShowChoices(bool shown);

  // Prepares the dialog for a show on the workspace.
  virtual void Activate() = 0;
  virtual void Ok() = 0;
  // The help file's topic for a help context number.
  virtual QString HelpTopic(int context) const = 0;

  ProgramState& state_;
  LabeledMatrix* workspace_ = nullptr;
  QLabel* instruction_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QProgressBar* progressBar_;
  QLabel* scopeLabel_ = nullptr;
  QRadioButton* allResults_ = nullptr;
  QRadioButton* outputOnly_ = nullptr;
  QAction* cancelEntry_ = nullptr;
  QtProgress progress_;
  QtDriveChooser driveChooser_;
  WindowThreadMessages windowMessages_;
  RunContext context_;
  BackgroundRun run_;

 private:
  QLayout* BuildButtons();
  void AskForHelp();
};

}  // namespace corvane
