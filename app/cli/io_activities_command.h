#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace corvane::cli {

extern const char* const kIoActivitiesUsage;

// The IO activity projection as a batch run: the main window's checks and
// read, then the projection dialog's checks and run, on the same core code,
// so that it writes the same files. Returns the exit status: 0 after a
// solution, 1 after a refusal or failure (already printed); throws
// UsageError for a mistake in the options.
int RunIoActivities(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err);

}  // namespace corvane::cli
