#include "gui/widgets/matrix_output_frame.h"

#include <QHBoxLayout>

namespace corvane {

MatrixOutputFrame::MatrixOutputFrame(OutputFileBox* output, const QString& textCaption,
                                     const QString& wk1Caption, QWidget* parent)
    : QGroupBox("Output to", parent),
      check1_(new QCheckBox(textCaption, this)),
      check2_(new QCheckBox(wk1Caption, this)),
      checkCsv_(new QCheckBox("CSV file", this)),
      checkXlsx_(new QCheckBox("XLSX workbook", this)),
      output_(output) {
  setObjectName("Frame2");
  check1_->setObjectName("Check1");
  check2_->setObjectName("Check2");
  checkCsv_->setObjectName("CheckCsv");
  checkXlsx_->setObjectName("CheckXlsx");
  check1_->setChecked(true);
  // The new boxes follow the WK1 box; the boxes before and after keep their order.
  setTabOrder(check2_, checkCsv_);
  setTabOrder(checkCsv_, checkXlsx_);
  output->setParent(this);
  output->label()->setObjectName("Label4");
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(check1_);
  layout->addWidget(check2_);
  layout->addWidget(checkCsv_);
  layout->addWidget(checkXlsx_);
  layout->addWidget(output, 1);
}

void MatrixOutputFrame::ChooseOutputs(OutputOptions& options) const {
  options.Choose(check1_->isChecked(), check2_->isChecked(), checkCsv_->isChecked(),
                 checkXlsx_->isChecked());
}

}  // namespace corvane
