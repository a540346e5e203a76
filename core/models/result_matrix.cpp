#include "core/models/result_matrix.h"

#include "core/matrix_files/matrix_writer.h"
#include "core/models/finite_results.h"

namespace corvane {

bool SaveResultMatrix(RunContext& context, const LabeledMatrix& matrix) {
  if (!ResultsAreFinite(context, matrix)) return false;
  WriteMatrix(context, matrix);
  const bool written = context.state.errorFlag == 0;
  context.state.errorFlag = 0;
  return written;
}

}  // namespace corvane
