/*
 * Gives name checks access to a dialog's file boxes by number. Each public method runs its work
 * through AskWindowThread, and Find is called only inside that work, so the widgets are touched
 * there alone.
 */
#include "gui/widgets/dialog_file_boxes.h"

#include <QApplication>

#include "gui/ports/window_thread.h"

namespace corvane {

// The output box has a number of its own; for others the first frame that holds the number
// answers. Null means the box is absent, which Text reports as empty and the other callers ignore.
QLineEdit* DialogFileBoxes::Find(int box) const {
  if (box == kOutputBox) return output_ != nullptr ? output_->box() : nullptr;
  for (InputFileBoxes* frame : {first_, second_}) {
    if (frame != nullptr && frame->holds(box)) return frame->box(box);
  }
  return nullptr;
}

std::string DialogFileBoxes::Text(int box) const {
  return AskWindowThread([this, box] {
    const QLineEdit* edit = Find(box);
    return edit != nullptr ? edit->text().toStdString() : std::string();
  });
}

// Changes wait as well: they are few, and a check goes on with the boxes as it left them.
void DialogFileBoxes::SetText(int box, const std::string& text) {
  AskWindowThread([this, box, &text] {
    if (QLineEdit* edit = Find(box)) {
      edit->setText(QString::fromStdString(text));
      // Puts the cursor at the end without selecting, so the tail of a long name shows.
      edit->end(false);
    }
  });
}

void DialogFileBoxes::Focus(int box) {
  AskWindowThread([this, box] {
    if (QLineEdit* edit = Find(box)) {
      edit->setFocus(Qt::OtherFocusReason);
      edit->selectAll();
    }
  });
}

void DialogFileBoxes::Beep() {
  AskWindowThread([] { QApplication::beep(); });
}

}  // namespace corvane
