#pragma once
#include <QCheckBox>

#include "gui/sheet/sheet_file_dialog.h"
#include "gui/widgets/dialog_file_boxes.h"
#include "gui/widgets/output_file_box.h"

namespace corvane {

// The sheets' "File Out" dialog (`FileOut`): the types to save (text, DIF,
// WK1, CSV, XLSX) and the output name, each type's file checked before anything is
// written. Loaded once and shared by every sheet. Ask() is true when
// "&Save" accepted the types and the name, which are then in the output
// options.
class FileOutDialog : public SheetFileDialog {
  Q_OBJECT

 public:
  FileOutDialog(ProgramState& state, Messages& messages, QWidget* parent = nullptr);

  QCheckBox* textBox() const { return text_; }  // Check1
  QCheckBox* difBox() const { return dif_; }    // Check2
  QCheckBox* wk1Box() const { return wk1_; }    // Check3
  QCheckBox* csvBox() const { return csv_; }    // CheckCsv
  QCheckBox* xlsxBox() const { return xlsx_; }  // CheckXlsx
  OutputFileBox& output() { return *output_; }
  QPushButton* saveButton() const { return okButton(); }

 private:
  void Activate() override;
  void Confirm() override;
  // The save dialog's filter: the last checked of text, DIF, WK1, CSV and XLSX.
  int FilterIndex() const;
  // Whether the file of one checked type may be written under the name.
  bool CheckType(const char* extension);

  QCheckBox* text_;
  QCheckBox* dif_;
  QCheckBox* wk1_;
  QCheckBox* csv_;
  QCheckBox* xlsx_;
  OutputFileBox* output_;
  DialogFileBoxes fileBoxes_;
};

}  // namespace corvane
