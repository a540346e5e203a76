#pragma once

namespace corvane::cli {

// Ctrl+C (SIGINT) and SIGTERM cancel a batch run the way the window's Cancel
// does: the core stops between blocks of its work, drops the files it was
// writing and leaves every old file as it was, and the run exits 1 with
// "Cancelled.". A second signal ends the process at once.
void StopOnInterrupt();

// Whether an interrupt arrived since the process started.
bool Interrupted();

}  // namespace corvane::cli
