#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/models/sam_accounts.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"
#include "core/values/matrix_view.h"

namespace corvane {

// The parts of a multiplier decomposition: M1, M2, M3, A1, A2, A3.
using DecompositionParts = std::array<LabeledMatrix, 6>;

// Splits the multiplier matrix of a SAM model into direct (M1), open loop
// (M3) and closed loop (M2) multipliers, M = M3 M2 M1, and into the
// additive parts M = I + A1 + A2 + A3, over the endogenous sub-systems that
// the request's third list starts (account 1 and each marked account
// 2..N). `l` is the model's N x N matrix I - A with unit rows and columns
// for exogenous accounts; it is only read. The parts carry the account
// `labels`. Want of memory and a failed inversion end it with their
// messages, and nothing is returned.
std::optional<DecompositionParts> DecomposeMultipliers(RunContext& context, ConstMatrixView l,
                                                       const std::vector<std::string>& labels,
                                                       const SamRequest& request);

// The end of a multipliers-only run of a SAM model: the multipliers (N x N,
// solved in place) saved under the output name and, with more than one
// sub-system, their decomposition over `l`, saved as M1, M2, M3, A1, A2, A3
// in the folder of the output name. Every part is computed before anything
// is written, and the multipliers and the parts are committed together, all
// or none. True when every file was saved (a failure was reported).
bool SaveSamMultipliers(RunContext& context, LabeledMatrix& multipliers, ConstMatrixView l,
                        const std::vector<std::string>& labels, const SamRequest& request);

}  // namespace corvane
