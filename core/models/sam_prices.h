#pragma once
#include "core/models/run_result.h"
#include "core/models/sam_accounts.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The SAM price model, the dual of the multiplier model: for each marked
// column of exogenous prices (a scenario), the price of each endogenous
// account equals its unit cost, the coefficients of its column times the
// prices of the accounts it pays, P = A'P + v; written as text and print
// reports. An exogenous account whose price is 0 in the last scenario is
// paid in proportion to the payer's own price in every scenario. In
// multipliers-only mode the price multipliers (I - A')^-1 are saved as a
// matrix and, with more than one sub-system, decomposed. The run changes
// the workspace as the multiplier model's does.
RunResult<FiledReports> RunSamPriceModel(RunContext& context, LabeledMatrix& workspace,
                                         const SamRequest& request);

}  // namespace corvane
