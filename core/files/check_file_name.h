#pragma once
#include <string>

#include "core/files/refused_name.h"
#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"

namespace corvane {

struct FileNameCheck {
  bool badPath = false;
  bool badName = false;
  // Where a refusal sends the focus: the name's box.
  RefusedName refused;

  bool ok() const { return !badPath && !badName; }
};

// Checks a file name for input or output: completes a relative name to a
// full path in place, creates the missing folders, tries to create the file
// when it does not exist yet and refuses program file extensions. The name
// is name `box` of input list `list` (box -1 the output name). A failure is
// reported.
FileNameCheck CheckFileName(RunContext& context, std::string& name, int list, int box);

}  // namespace corvane
