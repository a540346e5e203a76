#pragma once
#include <string>
#include <vector>

#include "core/models/sam_accounts.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"
#include "core/values/matrix_view.h"

namespace corvane {

// Splits the multiplier matrix of a SAM model into direct (M1), open loop
// (M3) and closed loop (M2) multipliers, M = M3 M2 M1, and into the
// additive parts M = I + A1 + A2 + A3, over the endogenous sub-systems that
// the request's third list starts (account 1 and each marked account
// 2..N). `l` is the model's N x N matrix I - A with unit rows and columns
// for exogenous accounts; it is only read. The six matrices are saved with
// the account `labels` as M1, M2, M3, A1, A2, A3 in the folder of the
// output name, as the output options say. Want of memory and a failed inversion end it with their
// messages.
void DecomposeMultipliers(RunContext& context, ConstMatrixView l,
                          const std::vector<std::string>& labels, const SamRequest& request);

// The end of a multipliers-only run of a SAM model: the multipliers (N x N,
// solved in place) saved under the output name and, with more than one
// sub-system, their decomposition over `l`. True when the multipliers were
// saved.
bool SaveSamMultipliers(RunContext& context, LabeledMatrix& multipliers, ConstMatrixView l,
                        const std::vector<std::string>& labels, const SamRequest& request);

}  // namespace corvane
