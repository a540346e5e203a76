#pragma once
#include "core/models/run_result.h"
#include "core/models/sam_accounts.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The SAM multiplier model on the workspace: the levels x = (I - A)^-1 e of
// the endogenous accounts for each marked column of exogenous expenditures
// e, written as text and print reports; or, in multipliers-only mode, the
// multiplier matrix (I - A)^-1 saved as a matrix and, with more than one
// sub-system, its decomposition. The run changes the workspace as the
// model's accounting does: "*" on the labels of exogenous accounts, turned
// negative cells (with leakages) and the residual account (with residuals).
RunResult<FiledReports> RunSamModel(RunContext& context, LabeledMatrix& workspace,
                                    const SamRequest& request);

}  // namespace corvane
