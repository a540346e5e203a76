/*
 * Lays out four output type boxes and the output name in one row, and passes the ticked types on
 * to the output options. The check boxes hold the choice themselves; nothing reaches the options
 * until ChooseOutputs is called.
 */
#include "gui/widgets/matrix_output_frame.h"

#include <QHBoxLayout>

namespace corvane {

MatrixOutputFrame::MatrixOutputFrame(OutputFileBox* output, const QString& textCaption,
                                     const QString& wk1Caption, QWidget* parent)
    : QGroupBox("Output to", parent),
      textFile_(new QCheckBox(textCaption, this)),
      wk1File_(new QCheckBox(wk1Caption, this)),
      csvFile_(new QCheckBox("CSV file", this)),
      xlsxFile_(new QCheckBox("XLSX workbook", this)),
      output_(output) {
  setObjectName("Frame2");
  textFile_->setObjectName("Check1");
  wk1File_->setObjectName("Check2");
  csvFile_->setObjectName("CheckCsv");
  xlsxFile_->setObjectName("CheckXlsx");
  textFile_->setChecked(true);
  // The new boxes follow the WK1 box; the boxes before and after keep their order.
  setTabOrder(wk1File_, csvFile_);
  setTabOrder(csvFile_, xlsxFile_);
  // The dialog made this widget, but from here on the frame is its parent and deletes it.
  output->setParent(this);
  output->label()->setObjectName("Label4");
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(textFile_);
  layout->addWidget(wk1File_);
  layout->addWidget(csvFile_);
  layout->addWidget(xlsxFile_);
  // The stretch of 1 gives the spare width to the output name.
  layout->addWidget(output, 1);
}

void MatrixOutputFrame::ChooseOutputs(OutputOptions& options) const {
  options.Choose(textFile_->isChecked(), wk1File_->isChecked(), csvFile_->isChecked(),
                 xlsxFile_->isChecked());
}

}  // namespace corvane
