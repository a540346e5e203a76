#pragma once
#include "core/values/matrix.h"

namespace corvane {

// The product every model uses: R[i][j] = the sum over l = 1..k of
// P[i][l] Q[l][j], for i = 1..m and j = 1..n. A target already large enough
// (m x n data cells) is kept, with its other cells as they were; a smaller
// one is reallocated as m x n, all zero. R may share storage with P or Q.
void Multiply(int m, int k, int n, ConstMatrixView p, ConstMatrixView q, Matrix& r);
// The same into a target that must already hold m x n data cells.
void Multiply(int m, int k, int n, ConstMatrixView p, ConstMatrixView q, MatrixView r);

// T[j][i] = P[i][j] for i = 1..m, j = 1..n. A target of at least n x m data
// cells is kept, a smaller one reallocated as n x m, all zero. T may share
// storage with P.
void Transpose(int m, int n, ConstMatrixView p, Matrix& t);
void Transpose(int m, int n, ConstMatrixView p, MatrixView t);

}  // namespace corvane
