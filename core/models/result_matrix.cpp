#include "core/models/result_matrix.h"

#include "core/models/finite_results.h"

namespace corvane {

bool SaveResultMatrix(RunContext& context, const LabeledMatrix& matrix, SetNaming naming) {
  bool written = false;
  if (ResultsAreFinite(context, matrix)) {
    WriteMatrix(context, matrix, naming);
    written = context.state.errorFlag == 0;
  }
  context.state.errorFlag = 0;
  return written;
}

}  // namespace corvane
