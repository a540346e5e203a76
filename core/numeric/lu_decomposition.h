#pragma once
#include "core/ports/run_context.h"
#include "core/values/matrix.h"

namespace corvane {

// Square systems of order n in rows and columns 1..n of a matrix.

// Factorises A in place by Gaussian elimination with row interchanges and
// returns true when every pivot is non-zero and the matrix is not nearly
// singular: a reciprocal condition number (1-norm, estimated from the
// factors) below 1e-12 fails as a zero pivot does, and one below 1e-8 is
// recorded in the run's ConditionWarnings (condition_warnings.h). Afterwards A holds U on and
// above the diagonal and, below it, the multipliers of each column with
// reversed signs, in the row order of that column's step; A[i][0] is the
// pivot row of step i (i = 1..n-1) and A[n][0] the sign of the row
// permutation. On false (a zero pivot, the last one included) A is partly
// factorised and must not be solved with. Shows no message: callers word
// their own.
bool Factorise(int n, MatrixView a);

// Solves A x = B[.][j] for j = 1..m in place in B, with the factors of a
// successful Factorise(n, A). When B has fewer than n data rows it says so
// in a plain message and leaves B as it is. Returns true when B was solved.
bool Solve(int n, int m, MatrixView b, ConstMatrixView a, RunContext& context);

// Makes X the inverse of A (n x n, reallocated); A is factorised in place
// and so destroyed. Reports want of memory and a singular (or nearly
// singular, as for Factorise) matrix with the active dialog's title and returns false; A is
// untouched when memory runs out.
bool Invert(int n, MatrixView a, Matrix& x, RunContext& context);
// The same into a target that must already hold n x n data cells and must
// not share storage with A; only its data cells 1..n are written.
bool Invert(int n, MatrixView a, MatrixView x, RunContext& context);

}  // namespace corvane
