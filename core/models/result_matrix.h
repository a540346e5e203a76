#pragma once
#include <optional>
#include <string>

#include "core/matrix_files/matrix_writer.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// Where a model's result matrix goes: the name it is saved under and the
// files the run read, which it never replaces.
struct ResultTarget {
  std::string name;
  const InputFileList& inputs;
};

// Hands a model's result matrix to the matrix writer, which saves it as the
// output options say and shows its own closing message; a matrix that
// holds a number that is not finite is refused and nothing is written.
// The files written, or nothing after a failure (shown).
std::optional<SavedMatrix> SaveResultMatrix(RunContext& context, const LabeledMatrix& matrix,
                                            const ResultTarget& target);

}  // namespace corvane
