/*
 * Implements the one-matrix tools, which share one pattern: allocate the labelled result, compute
 * into it, then carry over the labels that belong to its rows and columns. A failure is shown
 * where it occurs and comes back as false. Rows and columns count from 1. The tools that take A as
 * non-const use it as working space, for factors, scaled rows or sums, so its contents should not
 * be relied on afterwards.
 */
#include "core/models/one_matrix_operations.h"

#include <new>

#include "core/models/finite_results.h"
#include "core/models/model_run.h"
#include "core/numeric/coefficients.h"
#include "core/numeric/lu_decomposition.h"
#include "core/numeric/matrix_product.h"
#include "core/numeric/matrix_scaling.h"
#include "core/numeric/matrix_sums.h"

namespace corvane {
namespace {

constexpr const char* kTotal = "TOTAL";

// Turns a failed allocation into a message and false, so the tools need no handler of their own
// for the result. The release drops whatever the failed attempt left in the matrix.
bool Allocated(RunContext& context, LabeledMatrix& matrix, int rows, int columns) {
  try {
    matrix.Allocate(rows, columns);
    return true;
  } catch (const std::bad_alloc&) {
    matrix.Release();
    ReportNoMemory(context);
    return false;
  }
}

// Returns false in every case, so a tool can show its reason and fail in one statement.
bool Refuse(RunContext& context, const std::string& text) {
  context.Show(text, MessageIcon::Warning);
  return false;
}

void CopyRowLabels(const LabeledMatrix& from, int count, LabeledMatrix& to) {
  for (int i = 1; i <= count; ++i) to.setRowLabel(i, from.rowLabel(i));
}

// Labels are moved to the front: with `first` 4 and `count` 2, columns 4 and 5 of `from` label
// columns 1 and 2 of `to`.
void CopyColumnLabels(const LabeledMatrix& from, int first, int count, LabeledMatrix& to) {
  for (int j = 1; j <= count; ++j) to.setColumnLabel(j, from.columnLabel(first + j - 1));
}

// The size of `to` decides how much is copied, so it must be allocated beforehand, and `from` must
// reach column firstColumn + to.columns() - 1.
void CopyValues(ConstMatrixView from, int firstColumn, LabeledMatrix& to) {
  for (int i = 1; i <= to.rows(); ++i) {
    for (int j = 1; j <= to.columns(); ++j) to.at(i, j) = from.at(i, firstColumn + j - 1);
  }
}

}  // namespace

bool InvertedMatrix(RunContext& context, LabeledMatrix& a, LabeledMatrix& result) {
  const int c = a.columns();
  // Straight into the result: a third matrix of this order is what decides
  // whether the largest tables fit.
  if (!Allocated(context, result, c, c)) return false;
  // A is overwritten on the way, but its labels are still needed and are copied afterwards.
  if (!Invert(c, a.view(), result.view(), context)) return false;
  CopyRowLabels(a, c, result);
  CopyColumnLabels(a, 1, c, result);
  return true;
}

bool TransposedMatrix(RunContext& context, const LabeledMatrix& a, LabeledMatrix& result) {
  const int r = a.rows();
  const int c = a.columns();
  if (!Allocated(context, result, c, r)) return false;
  Transpose(r, c, a.view(), result.view());
  for (int j = 1; j <= c; ++j) result.setRowLabel(j, a.columnLabel(j));
  for (int i = 1; i <= r; ++i) result.setColumnLabel(i, a.rowLabel(i));
  return true;
}

bool DiagonalMatrix(RunContext& context, const LabeledMatrix& a, LabeledMatrix& result) {
  const bool rowVector = a.rows() == 1 && a.columns() > 1;
  const bool columnVector = a.columns() == 1 && a.rows() > 1;
  // A 1 x 1 matrix is neither kind of vector here and is refused as well.
  if (!rowVector && !columnVector) return Refuse(context, "Enter a vector.");
  const int k = rowVector ? a.columns() : a.rows();
  if (!Allocated(context, result, k, k)) return false;
  for (int i = 1; i <= k; ++i) {
    // Only the diagonal is assigned; the other elements keep the values they have after Allocate.
    result.at(i, i) = rowVector ? a.at(1, i) : a.at(i, 1);
    const std::string& label = rowVector ? a.columnLabel(i) : a.rowLabel(i);
    result.setRowLabel(i, label);
    result.setColumnLabel(i, label);
  }
  return true;
}

bool SolvedEquations(RunContext& context, LabeledMatrix& a, int equations, bool rescale,
                     LabeledMatrix& result) {
  const int r = equations;
  // The columns after the coefficients are the right-hand sides: 5 columns with 3 equations leave
  // k = 2.
  const int k = a.columns() - r;
  Matrix sides;
  try {
    sides.Allocate(r, k);
  } catch (const std::bad_alloc&) {
    ReportNoMemory(context);
    return false;
  }
  // The scaling spans the right-hand sides too and comes before they are copied out; dividing only
  // one side of an equation would change its solution. A row 2, 4 | 8 becomes 0.25, 0.5 | 1.
  if (rescale) ScaleRowsByLargest(r, a.columns(), a.view());
  for (int i = 1; i <= r; ++i) {
    for (int j = 1; j <= k; ++j) sides.at(i, j) = a.at(i, r + j);
  }
  // From here on A holds its factors, which Solve needs; the right-hand sides have their own
  // matrix, and Solve leaves the solutions in it.
  if (!Factorise(r, a.view())) return Refuse(context, "Singular matrix.");
  if (!Solve(r, k, sides, a.view(), context)) return false;
  if (!Allocated(context, result, r, k)) return false;
  CopyValues(sides, 1, result);
  // A solution row belongs to an unknown, and the unknowns are A's first r columns, hence column
  // labels on the rows.
  for (int i = 1; i <= r; ++i) result.setRowLabel(i, a.columnLabel(i));
  CopyColumnLabels(a, r + 1, k, result);
  return true;
}

bool RowSumVector(RunContext& context, LabeledMatrix& a, LabeledMatrix& result) {
  const int r = a.rows();
  const int c = a.columns();
  if (!Allocated(context, result, r, 1)) return false;
  // The sums go into A's scratch column first, summed as every model sums.
  RowSums(1, r, 1, c, c + 1, a.view());
  // `result` has one column, so just the scratch column c + 1 is copied.
  CopyValues(a.view(), c + 1, result);
  CopyRowLabels(a, r, result);
  result.setColumnLabel(1, kTotal);
  return true;
}

bool ColumnSumVector(RunContext& context, LabeledMatrix& a, LabeledMatrix& result) {
  const int r = a.rows();
  const int c = a.columns();
  if (!Allocated(context, result, 1, c)) return false;
  ColumnSums(1, r, 1, c, r + 1, a.view());
  // The sums stand in the scratch row r + 1, below the r rows of data.
  for (int j = 1; j <= c; ++j) result.at(1, j) = a.at(r + 1, j);
  result.setRowLabel(1, kTotal);
  CopyColumnLabels(a, 1, c, result);
  return true;
}

bool LeontiefMatrixOf(RunContext& context, const LabeledMatrix& a, LabeledMatrix& result) {
  const int r = a.rows();
  const int c = a.columns();
  if (r < c) {
    return Refuse(context, std::string("The matrix has fewer rows than columns.") + kLineBreak +
                               "[I-A] needs the inputs of every column: a row for each column.");
  }
  if (!Allocated(context, result, c, c)) return false;
  // 0 means success; another value is the column whose total is not finite.
  if (const int column = LeontiefMatrix(r, c, a.view(), result.view()); column != 0) {
    ReportTotalNotFinite(context, "column", column, a.columnLabel(column));
    return false;
  }
  // The result has c rows, so only the first c row labels are used: a 5 x 3 matrix gives a 3 x 3
  // result without the labels of rows 4 and 5.
  CopyRowLabels(a, c, result);
  CopyColumnLabels(a, 1, c, result);
  return true;
}

}  // namespace corvane
