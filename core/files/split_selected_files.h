#pragma once
#include <string>
#include <vector>

#include "core/values/program_state.h"

namespace corvane {

// After the open dialog: every input list is emptied and the first four of
// the chosen full names become input list `list`; more are dropped.
void SplitSelectedFiles(ProgramState& state, int list, const std::vector<std::string>& chosen);

}  // namespace corvane
