#include "gui/widgets/matrix_output_frame.h"

#include <QHBoxLayout>

namespace corvane {

MatrixOutputFrame::MatrixOutputFrame(OutputFileBox* output, const QString& textCaption,
                                     const QString& wk1Caption, QWidget* parent)
    : QGroupBox("Output to", parent),
      check1_(new QCheckBox(textCaption, this)),
      check2_(new QCheckBox(wk1Caption, this)),
      output_(output) {
  setObjectName("Frame2");
  check1_->setObjectName("Check1");
  check2_->setObjectName("Check2");
  check1_->setChecked(true);
  output->setParent(this);
  output->label()->setObjectName("Label4");
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(check1_);
  layout->addWidget(check2_);
  layout->addWidget(output, 1);
}

void MatrixOutputFrame::ChooseOutputs(OutputOptions& options) const {
  options.text = check1_->isChecked();
  options.print = check2_->isChecked();
}

}  // namespace corvane
