#pragma once
#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"

namespace corvane {

// Reports a file error met while checking the name of box `box` (-1 the
// output name, else that name of the current input list) and marks the
// failure in errorFlag.
void ReportFileError(RunContext& context, FileBoxes& boxes, int code, int box);

}  // namespace corvane
