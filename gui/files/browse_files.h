#pragma once
#include <QWidget>
#include <string>
#include <vector>

#include "core/ports/messages.h"
#include "core/values/program_state.h"
#include "gui/files/common_file_dialog.h"

namespace corvane {

// The open dialog behind an input "Browse..." button, starting in
// InputFolder with filter `filter` (1 text, 2 DIF, 3 WK1, 4 all files).
// Returns true with the chosen full names in `chosen`, and InputFolder
// becomes their folder; otherwise the failure is reported.
bool BrowseInputFiles(QWidget* parent, ProgramState& state, Messages& messages, int filter,
                      std::vector<std::string>& chosen);

// The save dialog behind an output "Browse...", starting in OutputFolder with
// filter `filter` (1 text, 2 DIF, 3 WK1). A chosen name becomes the output
// name and OutputFolder its folder; otherwise the failure is reported.
bool BrowseOutputFile(QWidget* parent, ProgramState& state, Messages& messages, int filter);

// The same with a dialog of the caller's own texts.
bool BrowseOutputFile(QWidget* parent, ProgramState& state, Messages& messages,
                      const FileDialogRequest& request);

// The texts of the save dialog that BrowseOutputFile(filter) shows.
FileDialogRequest OutputFileRequest(const ProgramState& state, int filter);

}  // namespace corvane
