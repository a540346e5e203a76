#pragma once
#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"

namespace corvane {

// Box -1: the output name must be a valid name that is none of the files of
// input list `list` (the list the run reads), and an existing file may be
// replaced only when the user says so (the answer goes to replaceAnswer).
// Box 0 to 3: that name of input list `list` must be valid and exist.
// Returns true when the check passed; a failure is reported and the box is
// focused.
bool CheckFile(RunContext& context, FileBoxes& boxes, int list, int box);

}  // namespace corvane
