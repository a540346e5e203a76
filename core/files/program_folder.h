#pragma once
#include <string>
#include <string_view>

#include "core/values/program_state.h"

namespace corvane {

// The folder that bare file names belong to: the working folder at start-up
// (kept in the state), or the current working folder when none was kept.
std::string ProgramFolder(const ProgramState& state);

// The name as a full path: "~/..." lies in the home folder, any other
// relative name in the program's folder; a full path stays as it is.
std::string CompleteFileName(const ProgramState& state, std::string_view name);

}  // namespace corvane
