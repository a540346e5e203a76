#pragma once
#include "core/matrix_files/matrix_writer.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// Hands a model's result matrix to the matrix writer, which saves it as the
// output options say and shows its own closing message; a matrix that
// holds a number that is not finite is refused and nothing is written.
// True when it was saved; errorFlag is 0 afterwards either way (a failure
// was reported). `naming` names the later files of a set of worksheets.
bool SaveResultMatrix(RunContext& context, const LabeledMatrix& matrix,
                      SetNaming naming = SetNaming::ReplaceLastCharacter);

}  // namespace corvane
