/*
 * Turns a list's box into a dialog box: list 2, box 1 is box 5; the output box stays unmapped.
 */
#include "core/files/focus_file_box.h"

namespace corvane {

int InputBoxOf(int list, int box) { return list >= 2 ? box + 4 : box; }

void FocusFileBox(FileBoxes& boxes, int list, int box) {
  boxes.Focus(box == FileBoxes::kOutputBox ? box : InputBoxOf(list, box));
}

}  // namespace corvane
