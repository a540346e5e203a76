#pragma once
#include <string>

#include "core/values/program_state.h"

namespace corvane {

// The shared state every window expects once the program has started: the
// spreadsheet's first offered size, the number format, and the start
// folder as the first folder of the file dialogs. Done once; a later call
// changes nothing.
void GlobalInitialisation(ProgramState& state, const std::string& startFolder);

}  // namespace corvane
