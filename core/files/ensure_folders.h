#pragma once
#include <string>

#include "core/ports/run_context.h"

namespace corvane {

// Creates every missing level of `folder`. Returns true when all levels
// exist as folders afterwards; otherwise reports the failure and returns
// false. Levels created before a failure stay.
bool EnsureFolders(RunContext& context, const std::string& folder);

}  // namespace corvane
