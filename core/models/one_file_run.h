#pragma once
#include "core/matrix_files/matrix_reader.h"
#include "core/models/one_file_request.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

struct OneFileOutcome {
  enum class Result {
    TooLarge,    // the workspace could not be had (reported)
    ReadFailed,  // the reader reported why; `found` holds what it found
    Refused,     // the task could not take the matrix (reported)
    Written,     // the result was saved and the closing message shown
    NotWritten,  // the user gave up after a file error
    HandedOn,    // the workspace holds the matrix for the next dialog
  };
  Result result = Result::Refused;
  FoundSize found;
};

// The OK run of a checked request: allocates `workspace`, reads input list
// 0 into it as the task's size, and runs the task, which saves its result
// under the output options. The balanced table and the leakages leave the
// matrix in the workspace for their own dialogs; the caller frees it.
OneFileOutcome RunOneFile(RunContext& context, const OneFileRequest& request,
                          LabeledMatrix& workspace);

}  // namespace corvane
