/*
 * Writes a result matrix only after its values pass the finiteness check, and returns nothing when
 * either the check or the writing fails.
 */
#include "core/models/result_matrix.h"

#include "core/models/finite_results.h"

namespace corvane {

std::optional<SavedMatrix> SaveResultMatrix(RunContext& context, const LabeledMatrix& matrix,
                                            const ResultTarget& target) {
  if (!ResultsAreFinite(context, matrix)) return std::nullopt;
  const OrFailure<SavedMatrix> saved = WriteMatrix(context, matrix, target.name, target.inputs);
  if (!saved.ok()) return std::nullopt;
  return saved.value();
}

}  // namespace corvane
