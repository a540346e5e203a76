#include "gui/widgets/dialog_file_boxes.h"

#include <QApplication>

namespace corvane {

QLineEdit* DialogFileBoxes::Find(int box) const {
  if (box == kOutputBox) return output_ != nullptr ? output_->box() : nullptr;
  for (InputFileBoxes* frame : {first_, second_}) {
    if (frame != nullptr && frame->holds(box)) return frame->box(box);
  }
  return nullptr;
}

std::string DialogFileBoxes::Text(int box) const {
  const QLineEdit* edit = Find(box);
  return edit != nullptr ? edit->text().toStdString() : std::string();
}

void DialogFileBoxes::SetText(int box, const std::string& text) {
  if (QLineEdit* edit = Find(box)) {
    edit->setText(QString::fromStdString(text));
    edit->end(false);
  }
}

void DialogFileBoxes::Focus(int box) {
  if (QLineEdit* edit = Find(box)) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  }
}

void DialogFileBoxes::Beep() { QApplication::beep(); }

}  // namespace corvane
