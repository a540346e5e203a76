#pragma once
#include <cstdint>
#include <iosfwd>

#include "app/cli/matrix_tool_commands.h"

namespace corvane::cli {

// A two-matrix tool as a batch run: the two-matrix dialog's checks and run
// on the same core code, so that it writes the same files. Mixed
// technology takes the answer to its totals question from --totals-on-file.
int RunTwoFilesTool(int16_t taskCode, const MatrixToolOptions& options, std::ostream& out,
                    std::ostream& err);

}  // namespace corvane::cli
