#pragma once
#include <functional>
#include <optional>

#include "core/matrix_files/matrix_reader.h"
#include "core/models/run_result.h"
#include "core/models/two_matrix_request.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// A failed read names the list that failed (kMatrixAList or kMatrixBList).
struct TwoMatrixFailure : ToolFailure {
  // After a refused task: the size box that takes the focus, when it names one.
  std::optional<TwoMatrixField> focus;
};

// The tasks that only collect the two matrices (balanced make and use
// tables, productivity change) hand them to the dialog that carries on.
using MatrixPairHandOff = std::function<void(LabeledMatrix& a, LabeledMatrix& b)>;

// The OK run of a checked request: allocates A and B at their stated sizes,
// reads them from input lists 1 and 2, and runs the task on them, or hands
// them on (`handOff`, which the tasks that only collect need). A run that
// ends short says how.
RunResult<ToolResult, TwoMatrixFailure> RunTwoMatrixTask(RunContext& context,
                                                         const TwoMatrixRequest& request,
                                                         const MatrixPairHandOff& handOff = {});

// The task on two matrices as read, the result saved through the matrix
// writer: C = A + B or A - B into A (cells of A beyond B's size keep their
// values), C = AB, C = Aê with the vector e in B, C = êB with e in A, or
// mixed technology on V1 = A and V2 = B.
RunResult<ToolResult, TwoMatrixFailure> ComputeTwoMatrixTask(RunContext& context,
                                                             const TwoMatrixRequest& request,
                                                             LabeledMatrix& a, LabeledMatrix& b);

}  // namespace corvane
