#pragma once
#include "core/values/matrix_view.h"

namespace corvane {

// Column totals are taken over rows 1..k and divided out by multiplying
// with their reciprocal, as the factorisation does with its pivots; the
// result may differ from a true division in the last bit. Each function
// returns 0, or else the first column whose total is not finite (a sum that
// overflowed, or a value that is none) and then changes nothing: divided
// out, such a total would turn its column into zeros.

// Turns columns 1..n of M into shares of their totals over rows 1..k; a
// column whose total is 0 is left as it is.
[[nodiscard]] int Coefficients(int k, int n, MatrixView m);

// B = I - A for the square part of Z, with A[i][j] = Z[i][j] / T[j] and T[j]
// the total of column j over rows 1..k (k may exceed n: value added and
// leakage rows below the square part count in the total). B must hold
// zeros on entry; a column with total 0 becomes a unit column.
[[nodiscard]] int LeontiefMatrix(int k, int n, ConstMatrixView z, MatrixView b);

}  // namespace corvane
