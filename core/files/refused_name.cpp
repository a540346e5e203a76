/*
 * Carries out what a refusal asks of the dialog: the beep first, then the focus.
 */
#include "core/files/refused_name.h"

#include "core/files/focus_file_box.h"

namespace corvane {

void ShowRefusedName(FileBoxes& boxes, const RefusedName& refused) {
  if (refused.beep) boxes.Beep();
  if (refused.focus) FocusFileBox(boxes, refused.list, refused.box);
}

}  // namespace corvane
