#pragma once
#include <vector>

#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// Whether scaling the rows and columns of `old` can meet the controls at
// all, checked before the first iteration so that an impossible request is
// named instead of ending in "Did not converge". `old` is the m x k old
// matrix with its fixed cells taken out and no negative cell; `controls`
// holds the fixed cells and, in row m + 1 and column k + 1, the control
// totals; `rowTargets` and `columnTargets` (indexed from 1) are the control
// totals less the fixed cells. A target within a relative `tolerance` of
// zero counts as zero. The first row, then column, that cannot be met is
// shown with the dialog's title (warning icon):
// - a negative control total: scaling keeps every cell non-negative;
// - fixed cells that add up to more than their control total;
// - a row or column of the old matrix that is zero outside its fixed cells,
//   with a target that is not: scaling cannot make anything of zero.
bool ControlsCanBeMet(RunContext& context, const LabeledMatrix& old, const LabeledMatrix& controls,
                      const std::vector<double>& rowTargets,
                      const std::vector<double>& columnTargets, double tolerance);

}  // namespace corvane
