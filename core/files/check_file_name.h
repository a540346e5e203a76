#pragma once
#include <string>

#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"

namespace corvane {

struct FileNameCheck {
  bool badPath = false;
  bool badName = false;

  bool ok() const { return !badPath && !badName; }
};

// Checks a file name for input or output: completes a relative name to a
// full path in place, creates the missing folders, tries to create the file
// when it does not exist yet and refuses program file extensions. A failure
// is reported and box `box` of input list `list` (-1 the output box) gets
// the focus.
FileNameCheck CheckFileName(RunContext& context, FileBoxes& boxes, std::string& name, int list,
                            int box);

}  // namespace corvane
