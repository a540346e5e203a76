#pragma once
#include <cstddef>
#include <vector>

#include "core/values/matrix_view.h"

namespace corvane {

// The working form of an LU factorisation with row pivoting: the n x n data
// block of a view, row-major, with the unit lower factor L below the
// diagonal and U on and above it, and pivots[i] the (0-based) row that was
// interchanged with row i at step i. Every interchange has been applied to
// whole rows, so P A = L U holds with the rows of L in their final order:
// that is the form the level-3 kernels work with.
struct BlockedLu {
  double* data;         // element [1][1] of the view
  std::ptrdiff_t lead;  // distance between rows
  int n;
  std::vector<int> pivots;

  BlockedLu(MatrixView a, int order);

  double& at(int r, int c) const { return data[r * lead + c]; }

  // Factorises in place. At each step the pivot is the entry of largest
  // magnitude in the column on or below the diagonal; a later row replaces
  // the current choice only when strictly larger, so the uppermost row wins
  // a tie. Multipliers are formed with the reciprocal of the pivot. Stops
  // at the first zero pivot, the last one included, and returns false;
  // nothing is ever divided by zero.
  bool Factor();

  // The sign of the row permutation: +1 or -1.
  int PermutationSign() const;

  // Rewrites the factors into the form the callers see: each column of
  // multipliers in the row order of its own step, with reversed signs;
  // column 0 of the view holds the pivot rows (1-based) of steps 1..n-1 and
  // the sign of the permutation in row n.
  void Publish(MatrixView a) const;

 private:
  bool FactorColumns(int first, int width);
  bool FactorColumnsUnblocked(int first, int width);
  void InterchangeRows(int fromStep, int toStep, int firstColumn, int width);
};

// The lower factor of published factors, unpacked into the working form:
// an n x n row-major block with L below the diagonal (signs restored, rows
// in their final order) and zeros elsewhere. Pivots are read back from
// column 0; a value that is no pivot row of its step, or a zero on the
// diagonal of U, is refused with std::invalid_argument: such factors did not
// come from a successful Factorise, and solving with them would divide by
// zero.
std::vector<int> PublishedPivots(ConstMatrixView a, int n);
void UnpackLowerFactor(ConstMatrixView a, int n, const std::vector<int>& pivots,
                       std::vector<double>& lower);

}  // namespace corvane
