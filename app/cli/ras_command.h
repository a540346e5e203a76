#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace corvane::cli {

extern const char* const kRasUsage;

// The RAS adjustment as a batch run: the dialog's checks, reads and run on
// the same core code, so that it writes the same files. The iterations are
// shown on standard error when it is a terminal. Returns the exit status:
// 0 after a solution, 1 after a refusal or failure (already printed);
// throws UsageError for a mistake in the options.
int RunRasCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace corvane::cli
