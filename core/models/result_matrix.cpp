#include "core/models/result_matrix.h"

#include "core/models/finite_results.h"

namespace corvane {

bool SaveResultMatrix(RunContext& context, const LabeledMatrix& matrix, SetNaming naming) {
  bool written = false;
  if (ResultsAreFinite(context, matrix)) {
    written = WriteMatrix(context, matrix, context.state.outputOptions.name,
                          context.state.currentList(), naming)
                  .ok();
  }
  context.state.errorFlag = 0;
  return written;
}

}  // namespace corvane
