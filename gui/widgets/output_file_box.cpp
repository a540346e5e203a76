/*
 * Joins the output name box to the save dialog, with the shared output options as the source of
 * the name shown. Browse builds a request, runs the dialog and, on success, has ShowName read the
 * name back from the state.
 */
#include "gui/widgets/output_file_box.h"

#include <QHBoxLayout>

#include "gui/files/browse_files.h"

namespace corvane {

OutputFileBox::OutputFileBox(ProgramState& state, Messages& messages, const QString& label,
                             QWidget* parent)
    : QWidget(parent),
      state_(state),
      messages_(messages),
      label_(new QLabel(label, this)),
      box_(new QLineEdit(this)),
      browse_(new QPushButton("Browse...", this)) {
  box_->setObjectName("txtOutput");
  browse_->setObjectName("butOutput");
  label_->setBuddy(box_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label_);
  layout->addWidget(box_, 1);
  layout->addWidget(browse_);
  connect(browse_, &QPushButton::clicked, this, &OutputFileBox::Browse);
}

void OutputFileBox::ShowName() {
  box_->setText(QString::fromStdString(state_.outputOptions.name));
  box_->end(false);
}

void OutputFileBox::Browse() {
  // A request set by the owner wins, and the filter index is then not asked for.
  const FileDialogRequest request =
      request_ ? request_() : OutputFileRequest(state_, filterIndex_());
  // When the dialog reports no choice, the text in the box stays as it was.
  if (BrowseOutputFile(window(), state_, messages_, request)) ShowName();
}

}  // namespace corvane
