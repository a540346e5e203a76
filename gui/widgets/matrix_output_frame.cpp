#include "gui/widgets/matrix_output_frame.h"

#include <QHBoxLayout>

#include "gui/widgets/named_control.h"

namespace corvane {

MatrixOutputFrame::MatrixOutputFrame(ProgramState& state, Messages& messages, const QString& title,
                                     const QString& textCaption, const QString& wk1Caption,
                                     QWidget* parent)
    : QGroupBox(title, parent),
      check1_(Named(new QCheckBox(textCaption, this), "Check1")),
      check2_(Named(new QCheckBox(wk1Caption, this), "Check2")),
      output_(new OutputFileBox(state, messages, "F&ilename", this)) {
  setObjectName("Frame2");
  check1_->setChecked(true);
  output_->label()->setObjectName("Label4");
  output_->setFilterIndex([this] { return check2_->isChecked() && !check1_->isChecked() ? 3 : 1; });
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(check1_);
  layout->addWidget(check2_);
  layout->addWidget(output_, 1);
}

void MatrixOutputFrame::TakeChoices(OutputOptions& options) const {
  options.text = check1_->isChecked();
  options.print = check2_->isChecked();
}

}  // namespace corvane
