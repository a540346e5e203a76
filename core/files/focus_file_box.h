#pragma once
#include "core/ports/file_boxes.h"

namespace corvane {

// Focuses box `box` of input list `list` (the second row of boxes for lists
// 2 and up), or the output box for -1, with its whole text selected.
void FocusFileBox(FileBoxes& boxes, int list, int box);

// The dialog box that shows name `box` of input list `list`.
int InputBoxOf(int list, int box);

}  // namespace corvane
