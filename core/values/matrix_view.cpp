#include "core/values/matrix_view.h"

#include <functional>

namespace corvane {

bool SharesStorage(ConstMatrixView a, ConstMatrixView b) {
  const std::less<const double*> before;  // a total order even across arrays
  return before(a.begin(), b.end()) && before(b.begin(), a.end());
}

}  // namespace corvane
