#include "core/models/result_matrix.h"

#include "core/models/finite_results.h"

namespace corvane {

bool SaveResultMatrix(RunContext& context, const LabeledMatrix& matrix, SetNaming naming) {
  if (!ResultsAreFinite(context, matrix)) return false;
  WriteMatrix(context, matrix, naming);
  const bool written = context.state.errorFlag == 0;
  context.state.errorFlag = 0;
  return written;
}

}  // namespace corvane
