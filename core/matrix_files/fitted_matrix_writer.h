#pragma once
#include "core/matrix_files/matrix_writer.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// WriteMatrix for a table whose last row and column hold its totals: the
// numbers get one decimal in a field as wide as the grand total (the last
// cell) needs, and the shared number format is as before afterwards.
OrFailure<SavedMatrix> WriteFittedMatrix(RunContext& context, const LabeledMatrix& matrix,
                                         const std::string& name, const InputFileList& inputs);

}  // namespace corvane
