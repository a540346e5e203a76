#pragma once
#include <cstdint>
#include <optional>

#include "core/matrix_files/matrix_writer.h"
#include "core/models/run_result.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// A make table V (industries in rows, commodities in columns) split by the
// user into V = V1 + V2 and combined into one mixed matrix: the traditional
// assumption for a square table, the alternative one for any other.

// Runs the variant of `taskCode` (task::kMixedTechnology, the traditional
// one, or task::kMixedTechnologyNotSquare, the alternative one) on V1 and V2
// as read (both of one size): asks whether the files end in a totals row and
// column unless `totalsOnFile` says so, computes on the rest and writes the
// result with V1's labels, with new totals when the files had them.
// The files written; a run that ends short says how (TooLarge, Refused,
// NotWritten, or Cancelled on the totals question).
RunResult<SavedMatrix, ToolFailure> RunMixedTechnology(RunContext& context, int16_t taskCode,
                                                       const LabeledMatrix& v1,
                                                       const LabeledMatrix& v2,
                                                       std::optional<bool> totalsOnFile);

// The traditional result R = (C1')^-1 diag(h1) + V2 of the leading n x n
// blocks of V1 and V2 into R, where C1 is V1 with each row divided by its
// total (a row whose total is 0 stays as it is) and h1, h2 the column totals;
// a column whose total h1 + h2 is 0 is 0. False when C1' could not be
// inverted (reported by the inversion).
bool TraditionalMixedTechnology(RunContext& context, int n, ConstMatrixView v1, ConstMatrixView v2,
                                MatrixView r);

// The alternative result R = M^-1 D2 diag(q) of the leading r x c blocks,
// where M = D2 E1' + diag(1 - s1): E1 is V1 with each row divided by the
// row total of V1 + V2, s1 its row sums, D2 is V2 with each column divided
// by its total (a row or column whose total is 0 stays as it is) and q the
// column totals of V1 + V2. Any r and c, more rows than columns included.
// False when M could not be inverted (reported by the inversion) or the
// memory for the work matrices could not be had (reported).
bool AlternativeMixedTechnology(RunContext& context, int r, int c, ConstMatrixView v1,
                                ConstMatrixView v2, MatrixView result);

}  // namespace corvane
