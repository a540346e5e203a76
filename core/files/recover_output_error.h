#pragma once
#include "core/ports/run_context.h"

namespace corvane {

// Called by a writer after a file error, with its files closed and the error
// code in `errorFlag`. Leaves errorFlag -1 to ask for the whole output to be
// written again (possibly under a changed `outputOptions.name`), 0 to give up.
void RecoverOutputError(RunContext& context);

}  // namespace corvane
