#pragma once
#include <QCheckBox>
#include <QGroupBox>

#include "core/values/program_state.h"
#include "gui/widgets/output_file_box.h"

namespace corvane {

// The "Output to" frame of the dialogs that save a matrix: a check box for
// text matrix files (Check1, checked at first), one for WK1 files (Check2),
// one each for a CSV file (CheckCsv) and an XLSX workbook (CheckXlsx), and
// the output name with its label and "Browse..." (Label4).
class MatrixOutputFrame : public QGroupBox {
  Q_OBJECT

 public:
  // The frame takes `output`, which the dialog made for its file checks.
  MatrixOutputFrame(OutputFileBox* output, const QString& textCaption, const QString& wk1Caption,
                    QWidget* parent = nullptr);

  QCheckBox* text() const { return textFile_; }
  QCheckBox* wk1() const { return wk1File_; }
  QCheckBox* csv() const { return csvFile_; }
  QCheckBox* xlsx() const { return xlsxFile_; }
  OutputFileBox* output() const { return output_; }

  // The chosen output types into the shared output options.
  void ChooseOutputs(OutputOptions& options) const;

 private:
  QCheckBox* textFile_;
  QCheckBox* wk1File_;
  QCheckBox* csvFile_;
  QCheckBox* xlsxFile_;
  OutputFileBox* output_;
};

}  // namespace corvane
