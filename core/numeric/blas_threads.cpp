/*
 * Limits OpenBLAS to one thread through a function-local static, which is initialised exactly
 * once.
 */
#include "core/numeric/blas_threads.h"

#include <cblas.h>

namespace corvane {

void UseOneBlasThread() {
  static const bool settled = [] {
    openblas_set_num_threads(1);
    return true;
  }();
  (void)settled;
}

}  // namespace corvane
