#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/files/check_run_outputs.h"
#include "core/files/refused_name.h"
#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"

namespace corvane {

// Box 0 to 3: that name of input list `list` must be valid and exist.
// Nothing when the check passed; else the failure is reported and the name
// refused is returned.
std::optional<RefusedName> CheckFile(RunContext& context, int list, int box);

// CheckFile, with the refused name's box focused. True when the check passed.
bool CheckFile(RunContext& context, FileBoxes& boxes, int list, int box);

// The names a dialog's output box stands for, checked as CheckRunOutputs
// does against input list `list` (the list the run reads); a refusal
// focuses the output box.
OrFailure<RunOutputs> CheckOutputBox(RunContext& context, FileBoxes& boxes, int list,
                                     const std::vector<std::string>& names);

}  // namespace corvane
