#pragma once
#include "gui/sheet/sheet_file_dialog.h"
#include "gui/widgets/dialog_file_boxes.h"
#include "gui/widgets/input_file_boxes.h"
#include "gui/widgets/size_frame.h"

namespace corvane {

// The sheets' "Input Files" dialog (`FileIn`): up to four files to open
// side by side into a sheet and the matrix size, which only serves the
// memory test and the size offered next time (the reader sizes the sheet
// from the files). Loaded once and shared by every sheet. Ask() is true
// when "&Open" accepted the names, which are then input list 0.
class FileInDialog : public SheetFileDialog {
  Q_OBJECT

 public:
  FileInDialog(ProgramState& state, Messages& messages, QWidget* parent = nullptr);

  // After a failed read: the size boxes show the size the reader reached.
  void ShowSize(int rows, int columns);

  InputFileBoxes& inputs() { return *inputs_; }
  SizeFrame& sizes() { return *sizes_; }
  QPushButton* openButton() const { return okButton(); }

 private:
  void Activate() override;
  void Confirm() override;
  // Whether a matrix of the size in the boxes, with its labels, can be had.
  static bool MemoryFor(int rows, int columns);

  InputFileBoxes* inputs_;
  SizeFrame* sizes_;
  DialogFileBoxes fileBoxes_;
};

}  // namespace corvane
