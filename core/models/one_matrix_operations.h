#pragma once
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The one-matrix tools on a matrix A read as r x c with its labels. Each
// makes the labelled matrix that the tool saves; a failure (want of memory,
// a singular matrix, a matrix the tool cannot take) is shown with the
// active title, and the result is then false and `result` not to be saved.

// A^-1, c x c, with A's labels; A is factorised in place.
bool InvertedMatrix(RunContext& context, LabeledMatrix& a, LabeledMatrix& result);

// A', c x r: A's column labels become the row labels and its row labels the
// column labels.
bool TransposedMatrix(RunContext& context, const LabeledMatrix& a, LabeledMatrix& result);

// The k x k matrix with the vector A (one row or one column, k > 1) on its
// diagonal, labelled both ways with the vector's element labels.
bool DiagonalMatrix(RunContext& context, const LabeledMatrix& a, LabeledMatrix& result);

// A holds r equations: the coefficients in columns 1..r, one right-hand side
// in each later column. The r x k solutions are labelled by the unknowns
// (A's column labels 1..r) and by the right-hand sides' labels. With
// `rescale` each row of A is first divided by its largest magnitude.
bool SolvedEquations(RunContext& context, LabeledMatrix& a, int equations, bool rescale,
                     LabeledMatrix& result);

// The r x 1 row sums, labelled "TOTAL", and the 1 x c column sums; A's
// scratch column or row holds them on the way.
bool RowSumVector(RunContext& context, LabeledMatrix& a, LabeledMatrix& result);
bool ColumnSumVector(RunContext& context, LabeledMatrix& a, LabeledMatrix& result);

// I - A, c x c, with A the coefficients of the columns' totals over all r
// rows (rows below the square part count in the totals). A matrix with
// fewer rows than columns lacks inputs of some columns and is refused.
bool LeontiefMatrixOf(RunContext& context, const LabeledMatrix& a, LabeledMatrix& result);

}  // namespace corvane
