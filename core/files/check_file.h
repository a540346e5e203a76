#pragma once
#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"

namespace corvane {

// Box -1: the output name must be a valid name that is none of the input
// files, and an existing file may be replaced only when the user says so
// (the answer goes to replaceAnswer).
// Box 0 to 3: that name of the current input list must be valid and exist.
// Returns true when the check passed; a failure is reported, the box is
// focused and errorFlag is -1.
bool CheckFile(RunContext& context, FileBoxes& boxes, int box);

}  // namespace corvane
