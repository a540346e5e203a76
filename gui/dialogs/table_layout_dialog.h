#pragma once
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "core/values/wide_table_layout.h"

namespace corvane {

// "CSV and XLSX Layout": how many leading rows and columns of a CSV, TSV
// or XLSX input file hold labels (Automatic: found from the file), and
// which sheet of a workbook to read. OK keeps the choice in the program
// state for every later read; Cancel leaves it as it was.
class TableLayoutDialog : public QDialog {
  Q_OBJECT

 public:
  TableLayoutDialog(WideTableLayout& layout, QWidget* parent = nullptr);

  QSpinBox* labelRows() const { return labelRows_; }
  QSpinBox* labelColumns() const { return labelColumns_; }
  QLineEdit* sheet() const { return sheet_; }
  QPushButton* okButton() const { return ok_; }

  // Shows the kept layout and waits for OK or Cancel.
  int Open();

 private:
  void Keep();

  WideTableLayout& layout_;
  QSpinBox* labelRows_;
  QSpinBox* labelColumns_;
  QLineEdit* sheet_;
  QPushButton* ok_;
};

}  // namespace corvane
