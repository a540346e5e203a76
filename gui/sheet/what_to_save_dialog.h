#pragma once
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

namespace corvane {

// The "What to save" dialog (`Form3`): a selected block of a sheet is saved
// alone or with the whole sheet. It has no cancel: OK is the only way out.
class WhatToSaveDialog : public QDialog {
  Q_OBJECT

 public:
  explicit WhatToSaveDialog(QWidget* parent = nullptr);

  // Shows the dialog modally with "Selected Range" chosen; true when the
  // user chose "Whole Spreadsheet".
  bool AskWholeSheet();

  QRadioButton* rangeOption() const { return range_; }
  QRadioButton* wholeOption() const { return whole_; }
  QPushButton* okButton() const { return ok_; }

  void reject() override {}

 private:
  QRadioButton* range_;
  QRadioButton* whole_;
  QPushButton* ok_;
};

}  // namespace corvane
