#include "core/matrix_files/fitted_matrix_writer.h"

#include "core/matrix_files/matrix_writer.h"

namespace corvane {

void WriteFittedMatrix(RunContext& context, const LabeledMatrix& matrix) {
  ProgramState& state = context.state;
  const NumberFormat remembered = state.numberFormat;
  state.numberFormat.FitTo(matrix.at(matrix.rows(), matrix.columns()));
  WriteMatrix(context, matrix);
  state.numberFormat = remembered;
}

}  // namespace corvane
