#pragma once
#include <string>
#include <vector>

#include "core/matrix_files/matrix_writer.h"
#include "core/models/result_matrix.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"
#include "core/values/matrix_view.h"

namespace corvane {

// The result of a multipliers-only run, the n x n `multipliers` solved in
// place, given the n labels as both its row and its column labels and
// handed to the matrix writer, which saves it as the output options say and
// shows its own closing message; a matrix that holds a number that is not
// finite is refused and nothing is written. True when it was saved (a
// failure was reported). `naming` names the later files of a set of
// worksheets.
bool SaveMultipliers(RunContext& context, LabeledMatrix& multipliers,
                     const std::vector<std::string>& labels, const ResultTarget& target,
                     SetNaming naming = SetNaming::ReplaceLastCharacter);

// The same for a copy of rows and columns 1..n of `multipliers`.
bool SaveMultipliers(RunContext& context, ConstMatrixView multipliers,
                     const std::vector<std::string>& labels, const ResultTarget& target,
                     SetNaming naming = SetNaming::ReplaceLastCharacter);

}  // namespace corvane
