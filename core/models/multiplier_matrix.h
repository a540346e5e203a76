#pragma once
#include <string>
#include <vector>

#include "core/matrix_files/matrix_writer.h"
#include "core/models/result_matrix.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The result of a multipliers-only run, the n x n `multipliers` solved in
// place, given the n labels as both its row and its column labels and
// handed to the matrix writer, which saves it as the output options say and
// shows its own closing message; a matrix that holds a number that is not
// finite is refused and nothing is written. True when it was saved (a
// failure was reported).
bool SaveMultipliers(RunContext& context, LabeledMatrix& multipliers,
                     const std::vector<std::string>& labels, const ResultTarget& target);

// Gives rows and columns 1..n of `matrix` the n account `labels`.
void LabelAccounts(LabeledMatrix& matrix, const std::vector<std::string>& labels);

}  // namespace corvane
