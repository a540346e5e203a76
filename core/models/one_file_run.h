#pragma once
#include "core/matrix_files/matrix_reader.h"
#include "core/models/one_file_request.h"
#include "core/models/run_result.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The OK run of a checked request: allocates `workspace`, reads input list
// 0 into it as the task's size, and runs the task, which saves its result
// under the output options. The balanced table and the leakages leave the
// matrix in the workspace for their own dialogs; the caller frees it. A
// run that ends short says how (TooLarge, ReadFailed with the size found,
// Refused, NotWritten).
RunResult<ToolResult, ToolFailure> RunOneFile(RunContext& context, const OneFileRequest& request,
                                              LabeledMatrix& workspace);

}  // namespace corvane
