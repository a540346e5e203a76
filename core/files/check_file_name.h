#pragma once
#include <string>

#include "core/files/refused_name.h"
#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"

namespace corvane {

struct FileNameCheck {
  bool badPath = false;
  bool badName = false;
  std::string message;  // what the user was told, when the check failed
  // Where a refusal sends the focus: the name's box.
  RefusedName refused;

  bool ok() const { return !badPath && !badName; }
};

// How a name is used: read, written, or written beside a name whose folder
// was checked, where a new file is not tried: a failure to create it is a
// file error of the writer, which has its recovery.
enum class NameUse { Input, Output, OutputBeside };

// Checks a file name for input or output: completes a relative name to a
// full path in place, creates the missing folders (where the state's
// createFolders lets it), tries to create an output file when it does not
// exist yet and refuses program file extensions. A failure is reported.
FileNameCheck CheckFileName(RunContext& context, std::string& name, NameUse use);

// The same for name `box` of input list `list` (box -1 the output name),
// which a failure refuses.
FileNameCheck CheckFileName(RunContext& context, std::string& name, int list, int box);

}  // namespace corvane
