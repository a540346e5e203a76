#pragma once
#include <cstdint>
#include <iosfwd>

#include "app/cli/matrix_tool_commands.h"

namespace corvane::cli {

// A one-matrix tool as a batch run: the one-matrix dialog's checks and run
// on the same core code, so that it writes the same files.
int RunOneFileTool(int16_t taskCode, const MatrixToolOptions& options, std::ostream& out,
                   std::ostream& err);

}  // namespace corvane::cli
