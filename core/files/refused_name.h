#pragma once
#include "core/ports/file_boxes.h"

namespace corvane {

// A file name that a check refused: name `box` (0 to 3) of input list
// `list`, or the output name (box FileBoxes::kOutputBox). A dialog focuses
// its box, unless the fault is none of the name's (a drive that is not
// ready), and beeps at a list that holds no name at all.
struct RefusedName {
  int list = 0;
  int box = FileBoxes::kOutputBox;
  bool focus = true;
  bool beep = false;
};

// Beeps and focuses the refused name's box as `refused` says.
void ShowRefusedName(FileBoxes& boxes, const RefusedName& refused);

}  // namespace corvane
