#pragma once
#include "core/values/matrix_view.h"

namespace corvane {

// R[i][j] = P[i][j] + Q[i][j] for i = 1..a, j = 1..b. R may be P or Q.
void Add(int a, int b, ConstMatrixView p, ConstMatrixView q, MatrixView r);

// R[i][j] = P[i][j] - Q[i][j] for i = 1..a, j = 1..b. R may be P or Q.
void Subtract(int a, int b, ConstMatrixView p, ConstMatrixView q, MatrixView r);

}  // namespace corvane
