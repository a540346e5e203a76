#pragma once
#include "core/models/productivity_request.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// Whether the table of one year can be compared: its gross output row, some
// value added row and the price of every selected factor must be positive.
// The rows are summed over the columns from the first activity to the
// column before the first final demand (every column of that range, marked
// or not). The first fault found is shown with the dialog's title and the
// warning icon; true when there is none.
bool CheckYearData(RunContext& context, const LabeledMatrix& table,
                   const ProductivityRequest& request, int year);

}  // namespace corvane
