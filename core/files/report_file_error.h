#pragma once
#include <string>

#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"

namespace corvane {

// The message for a file error on `name`: "Access to file ... denied." for a
// permission failure, else the error's text "for" the quoted name.
std::string FileErrorMessage(int code, const std::string& name);

// Reports a file error met on `name` while checking the name of box `box`
// (-1 the output name, else that name of input list `list`) and focuses its
// box.
void ReportFileError(RunContext& context, FileBoxes& boxes, int code, const std::string& name,
                     int list, int box);

}  // namespace corvane
