#pragma once
#include <span>

#include "core/values/matrix_view.h"

namespace corvane {

// diag(y) M: M[i][j] = M[i][j] y[i] for rows i = 1..min(a, b) and columns
// j = 1..c. Callers pass a = the rows of M, b = the length of y, c = the
// columns of M, so a short vector scales only its own rows.
void ScaleRows(int a, int b, int c, std::span<const double> y, MatrixView m);

// M diag(x): M[j][i] = M[j][i] x[i] for columns i = 1..min(c, a) and rows
// j = 1..b. Callers pass a and c as the columns of M and the length of x,
// b as the rows of M.
void ScaleColumns(int a, int b, int c, std::span<const double> x, MatrixView m);

// Divides each row i = 1..r, over columns 1..c, by the largest magnitude
// among those c elements. A row of zeros has no scale and stays as it is.
void ScaleRowsByLargest(int r, int c, MatrixView m);

// M[i][j] = s M[i][j] for rows 1..r and columns 1..c.
void ScaleAll(int r, int c, double s, MatrixView m);

}  // namespace corvane
