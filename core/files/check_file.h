#pragma once
#include <optional>

#include "core/files/refused_name.h"
#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"

namespace corvane {

// Box -1: the output name must be a valid name that is none of the files of
// input list `list` (the list the run reads), and an existing file may be
// replaced only when the user says so (the answer goes to replaceAnswer).
// Box 0 to 3: that name of input list `list` must be valid and exist.
// Nothing when the check passed; else the failure is reported and the name
// refused is returned.
std::optional<RefusedName> CheckFile(RunContext& context, int list, int box);

// CheckFile, with the refused name's box focused. True when the check passed.
bool CheckFile(RunContext& context, FileBoxes& boxes, int list, int box);

}  // namespace corvane
