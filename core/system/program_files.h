#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/ports/messages.h"

namespace corvane {

// The folders that hold the program's own files (help, samples): the
// executable's folder, then ../share/corvane beside it.
std::vector<std::string> BundledFileFolders(const std::string& executableFolder);

struct ProgramFile {
  bool found = false;
  std::string fullName;  // where it was found, else where it was expected
};

// Looks for a bundled file in the folders in order. A missing file is
// reported once with "Cannot find file " and the expected full name in
// capitals; `beforeMessage` runs first so that a window kept on top (the
// splash) cannot hide the message.
ProgramFile CheckProgramFile(const std::string& relativeName,
                             const std::vector<std::string>& folders, Messages& messages,
                             const std::string& title,
                             const std::function<void()>& beforeMessage = {});

// The first of the desktop's usual calculator programs found on the search
// path (the value of PATH); empty when there is none. Not finding one is no
// error: the spreadsheet then hides its calculator button.
std::string FindCalculator(const std::string& searchPath);

}  // namespace corvane
