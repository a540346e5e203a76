/*
 * Splits a matrix product or a triangular solve into independent BLAS calls. Each call reads the
 * shared operands and writes only its own slice of the result, so the blocks need no locking and
 * may finish in any order. The cuts come from the sizes, and ForEachBlock uses the operation count
 * to decide whether threads are worth waking.
 */
#include "core/numeric/parallel_blas.h"

#include <algorithm>
#include <cstdint>

#include "core/numeric/numeric_threads.h"

namespace corvane {
namespace {

// The widest block of a result. Narrower blocks share out better among
// threads but make the BLAS pack the other operand once more per block.
constexpr int kWidestBlock = 256;

// 0..extent-1 in the fewest nearly equal parts no wider than kWidestBlock.
struct EvenCut {
  // Rounds up: 257 gives 2 parts, of widths 128 and 129. An extent of 0 still gives one part, of
  // width 0, so Start never divides by zero.
  explicit EvenCut(int extent)
      : extent(extent), parts(std::max(1, (extent + kWidestBlock - 1) / kWidestBlock)) {}
  // The product is taken in 64 bits because extent * part can exceed an int although the quotient
  // fits.
  int Start(int part) const {
    return static_cast<int>(static_cast<std::int64_t>(extent) * part / parts);
  }
  int Width(int part) const { return Start(part + 1) - Start(part); }

  int extent;
  int parts;
};

double Flops(int m, int n, int k) {
  return 2.0 * static_cast<double>(m) * static_cast<double>(n) * static_cast<double>(k);
}

}  // namespace

void ParallelProduct(int m, int n, int k, double alpha, const double* a, std::ptrdiff_t lda,
                     const double* b, std::ptrdiff_t ldb, double beta, double* c,
                     std::ptrdiff_t ldc) {
  // The longer side of C is cut. A block of rows needs its rows of A and all of B; a block of
  // columns needs all of A and its columns of B.
  if (m >= n) {
    const EvenCut rows(m);
    ForEachBlock(rows.parts, Flops(m, n, k), [&](int part) {
      const std::ptrdiff_t first = rows.Start(part);
      cblas_dgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, rows.Width(part), n, k, alpha,
                  a + first * lda, lda, b, ldb, beta, c + first * ldc, ldc);
    });
    return;
  }
  const EvenCut columns(n);
  ForEachBlock(columns.parts, Flops(m, n, k), [&](int part) {
    const int first = columns.Start(part);
    cblas_dgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, m, columns.Width(part), k, alpha, a, lda,
                b + first, ldb, beta, c + first, ldc);
  });
}

void ParallelTriangularSolve(CBLAS_UPLO triangle, CBLAS_DIAG diagonal, int m, int n,
                             const double* t, std::ptrdiff_t ldt, double* b, std::ptrdiff_t ldb) {
  const EvenCut columns(n);
  // Only columns are cut: within a column each unknown depends on others already solved, while
  // separate columns share nothing but T. The triangle halves the arithmetic of a full product.
  ForEachBlock(columns.parts, Flops(m, n, m) / 2, [&](int part) {
    cblas_dtrsm(CblasRowMajor, CblasLeft, triangle, CblasNoTrans, diagonal, m, columns.Width(part),
                1.0, t, ldt, b + columns.Start(part), ldb);
  });
}

}  // namespace corvane
