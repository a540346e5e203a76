#pragma once
#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

#include "core/ports/run_context.h"
#include "gui/ports/qt_progress.h"

namespace corvane {

// What the sheets' two file dialogs share: a fixed border without a close
// box, the default button and "Cancel" under the controls, and a modal
// showing that tells whether the user went on or cancelled.
class SheetFileDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally; true unless it was cancelled.
  bool Ask();
  void reject() override;

  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 protected:
  SheetFileDialog(ProgramState& state, Messages& messages, const QString& okCaption,
                  QWidget* parent);
  // Lays the controls out above the buttons and centres the dialog.
  void Finish(QVBoxLayout* controls);
  // Set up each time before the dialog shows.
  virtual void Activate() = 0;
  // The default button's command.
  virtual void Confirm() = 0;
  // The dialog hides with the user's choice taken.
  void Done();

  ProgramState& state_;
  QtProgress progress_;
  RunContext context_;

 private:
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace corvane
