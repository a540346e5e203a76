/*
 * Checks targets and overlaps for routines working on views.
 */
#include "core/values/matrix_view.h"

#include <functional>

namespace corvane {

void RequireFit(ConstMatrixView target, int rows, int columns) {
  if (target.rows() < rows || target.columns() < columns) {
    throw std::out_of_range("target matrix too small");
  }
}

bool SharesStorage(ConstMatrixView a, ConstMatrixView b) {
  const std::less<const double*> before;  // a total order even across arrays
  // Whole spans are compared, gaps between rows included: side-by-side windows of one matrix count
  // as sharing.
  return before(a.begin(), b.end()) && before(b.begin(), a.end());
}

}  // namespace corvane
