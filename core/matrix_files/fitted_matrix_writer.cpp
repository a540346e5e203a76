/*
 * Lends the shared number format to a single write: fits it to the last cell, saves the matrix and
 * puts the remembered format back.
 */
#include "core/matrix_files/fitted_matrix_writer.h"

namespace corvane {

OrFailure<SavedMatrix> WriteFittedMatrix(RunContext& context, const LabeledMatrix& matrix,
                                         const std::string& name, const InputFileList& inputs) {
  ProgramState& state = context.state;
  const NumberFormat remembered = state.numberFormat;
  // Must precede WriteMatrix, which takes the format from the shared state.
  state.numberFormat.FitTo(matrix.at(matrix.rows(), matrix.columns()));
  OrFailure<SavedMatrix> saved = WriteMatrix(context, matrix, name, inputs);
  state.numberFormat = remembered;
  return saved;
}

}  // namespace corvane
