#pragma once
#include "core/values/matrix_view.h"

namespace corvane {

// M[t][c] = M[r1][c] + ... + M[r2][c] for c = c1..c2, summed downwards; 0
// when r1 > r2. The target row may be a scratch row (0 or rows + 1).
void ColumnSums(int r1, int r2, int c1, int c2, int t, MatrixView m);

// M[r][t] = M[r][c1] + ... + M[r][c2] for r = r1..r2, summed left to right.
void RowSums(int r1, int r2, int c1, int c2, int t, MatrixView m);

}  // namespace corvane
