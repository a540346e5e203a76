#pragma once
#include "core/matrix_files/matrix_writer.h"
#include "core/models/balance_request.h"
#include "core/models/run_result.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// Builds the square balanced table from the use table alone, or from the
// use table and the `make` table (industries by commodities, totals in its
// last row and column), and saves it as the output options say with one
// decimal in a field that fits its grand total; the number format is as
// before afterwards; it never replaces one of `inputs`, the files the run
// read last. The files written; after a refusal or failure nothing was
// written.
RunResult<SavedMatrix> RunBalanceIO(RunContext& context, const LabeledMatrix& use,
                                    const LabeledMatrix* make, const BalanceRequest& request,
                                    const InputFileList& inputs);

}  // namespace corvane
