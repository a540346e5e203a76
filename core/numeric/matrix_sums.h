#pragma once
#include <span>

#include "core/values/matrix_view.h"

namespace corvane {

// Vectors are indexed from 1 like the matrices; their index 0 exists and is
// not used.

// M[t][c] = M[r1][c] + ... + M[r2][c] for c = c1..c2, summed downwards; 0
// when r1 > r2. The target row may be a scratch row (0 or rows + 1).
void ColumnSums(int r1, int r2, int c1, int c2, int t, MatrixView m);

// M[r][t] = M[r][c1] + ... + M[r][c2] for r = r1..r2, summed left to right.
void RowSums(int r1, int r2, int c1, int c2, int t, MatrixView m);

// y' M into row 0: M[0][i] = the sum over j = 1..min(b, a) of y[j] M[j][i]
// for i = 1..c, summed downwards.
void RowVectorProduct(int a, int b, int c, std::span<const double> y, MatrixView m);

}  // namespace corvane
