#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/values/program_state.h"
#include "gui/widgets/size_box.h"

namespace corvane {

// The main window's "Options" dialog: the largest number of rows and
// columns a table may have. OK makes it the program's limit (the main
// window keeps it for the next start); Cancel leaves it as it was.
class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit OptionsDialog(ProgramState& state, QWidget* parent = nullptr);

  SizeBox& accounts() { return *accounts_; }
  QPushButton* okButton() const { return ok_; }

 signals:
  // F1: the dialog's help topic.
  void helpRequested(const QString& topic);

 protected:
  void accept() override;

 private:
  ProgramState& state_;
  SizeBox* accounts_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace corvane
