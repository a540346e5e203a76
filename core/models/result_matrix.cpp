#include "core/models/result_matrix.h"

#include "core/models/finite_results.h"

namespace corvane {

bool SaveResultMatrix(RunContext& context, const LabeledMatrix& matrix,
                      const ResultTarget& target) {
  return ResultsAreFinite(context, matrix) &&
         WriteMatrix(context, matrix, target.name, target.inputs).ok();
}

}  // namespace corvane
