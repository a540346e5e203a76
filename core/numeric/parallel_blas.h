#pragma once
#include <cblas.h>

#include <cstddef>

namespace corvane {

// The level-3 BLAS calls of the numerical core, row-major, on the core's
// threads (numeric_threads.h). Each cuts its result into blocks by the
// sizes alone, so every element is computed the same way whatever the
// thread count.

// C = alpha A B + beta C for A m x k, B k x n, C m x n; k >= 1.
void ParallelProduct(int m, int n, int k, double alpha, const double* a, std::ptrdiff_t lda,
                     const double* b, std::ptrdiff_t ldb, double beta, double* c,
                     std::ptrdiff_t ldc);

// B = T^-1 B in place for T m x m triangular, B m x n.
void ParallelTriangularSolve(CBLAS_UPLO triangle, CBLAS_DIAG diagonal, int m, int n,
                             const double* t, std::ptrdiff_t ldt, double* b, std::ptrdiff_t ldb);

}  // namespace corvane
