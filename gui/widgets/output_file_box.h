#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "core/ports/messages.h"
#include "core/values/program_state.h"
#include "gui/files/common_file_dialog.h"

namespace corvane {

// The output name box with its label and its "Browse...": a name chosen in
// the save dialog becomes the output name and shows in the box.
class OutputFileBox : public QWidget {
  Q_OBJECT

 public:
  OutputFileBox(ProgramState& state, Messages& messages, const QString& label = "F&ilename",
                QWidget* parent = nullptr);

  QLineEdit* box() const { return box_; }
  QLabel* label() const { return label_; }
  QPushButton* browseButton() const { return browse_; }

  // Which filter the save dialog starts with (1 text, 2 DIF, 3 WK1).
  void setFilterIndex(std::function<int()> filterIndex) { filterIndex_ = std::move(filterIndex); }
  // For dialogs whose save dialog has texts of their own.
  void setRequest(std::function<FileDialogRequest()> request) { request_ = std::move(request); }

  // The output name in the box, with the caret at its end.
  void ShowName();
  // What "Browse..." does.
  void Browse();

 private:
  ProgramState& state_;
  Messages& messages_;
  QLabel* label_;
  QLineEdit* box_;
  QPushButton* browse_;
  std::function<int()> filterIndex_ = [] { return 1; };
  std::function<FileDialogRequest()> request_;
};

}  // namespace corvane
