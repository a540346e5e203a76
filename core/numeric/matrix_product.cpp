/*
 * Multiplies and transposes matrices whose target may share storage with an operand. The Matrix
 * overloads provide a target that is large enough and hand over to the view overloads. These check
 * the bounds and then choose a path: straight into a separate target, or through a temporary that
 * is copied back when storage is shared.
 */
#include "core/numeric/matrix_product.h"

#include <cblas.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/numeric/blas_threads.h"

namespace corvane {
namespace {

// Square tiles of the transposition: one tile of the source and one of the
// target stay in the first-level cache together.
constexpr int kTransposeTile = 32;

bool Fits(ConstMatrixView target, int rows, int columns) {
  return target.rows() >= rows && target.columns() >= columns;
}

void CopyData(int rows, int columns, ConstMatrixView source, MatrixView target) {
  for (int r = 1; r <= rows; ++r) {
    std::copy(&source.at(r, 1), &source.at(r, 1) + columns, &target.at(r, 1));
  }
}

void MultiplySeparate(int m, int k, int n, ConstMatrixView p, ConstMatrixView q, MatrixView r) {
  // A sum over no terms is 0, so the target is cleared here; the first cells of p and q, whose
  // addresses are taken below, need not exist in this case.
  if (k < 1) {
    for (int i = 1; i <= m; ++i) std::fill(&r.at(i, 1), &r.at(i, 1) + n, 0.0);
    return;
  }
  UseOneBlasThread();
  // The factor 0.0 makes the product replace what r held instead of adding to it.
  cblas_dgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, m, n, k, 1.0, &p.at(1, 1), p.stride(),
              &q.at(1, 1), q.stride(), 0.0, &r.at(1, 1), r.stride());
}

void TransposeSeparate(int m, int n, ConstMatrixView p, MatrixView t) {
  for (int i0 = 1; i0 <= m; i0 += kTransposeTile) {
    // The last tile is cut short: with m = 70 the tiles cover rows 1..32, 33..64 and 65..70.
    const int i1 = std::min(m, i0 + kTransposeTile - 1);
    for (int j0 = 1; j0 <= n; j0 += kTransposeTile) {
      const int j1 = std::min(n, j0 + kTransposeTile - 1);
      for (int i = i0; i <= i1; ++i) {
        for (int j = j0; j <= j1; ++j) t.at(j, i) = p.at(i, j);
      }
    }
  }
}

}  // namespace

// A target too small is replaced only after the result is complete, since
// it may be one of the operands.
void Multiply(int m, int k, int n, ConstMatrixView p, ConstMatrixView q, Matrix& r) {
  if (Fits(r, m, n)) {
    Multiply(m, k, n, p, q, r.view());
    return;
  }
  Matrix product(m, n);
  Multiply(m, k, n, p, q, product.view());
  r = std::move(product);
}

void Multiply(int m, int k, int n, ConstMatrixView p, ConstMatrixView q, MatrixView r) {
  if (m < 1 || n < 1) return;
  RequireReach(p, m, k);
  RequireReach(q, k, n);
  RequireFit(r, m, n);
  if (!SharesStorage(r, p) && !SharesStorage(r, q)) {
    MultiplySeparate(m, k, n, p, q, r);
    return;
  }
  Matrix product(m, n);
  MultiplySeparate(m, k, n, p, q, product);
  // Copies just the m x n data cells, so the other cells of r keep their values.
  CopyData(m, n, product, r);
}

void Transpose(int m, int n, ConstMatrixView p, Matrix& t) {
  if (Fits(t, n, m)) {
    Transpose(m, n, p, t.view());
    return;
  }
  Matrix transposed(n, m);
  Transpose(m, n, p, transposed.view());
  t = std::move(transposed);
}

void Transpose(int m, int n, ConstMatrixView p, MatrixView t) {
  if (m < 1 || n < 1) return;
  RequireReach(p, m, n);
  RequireFit(t, n, m);
  // Written in place, t[2][1] = p[1][2] would destroy p[2][1] before its turn to be read.
  if (!SharesStorage(t, p)) {
    TransposeSeparate(m, n, p, t);
    return;
  }
  Matrix transposed(n, m);
  TransposeSeparate(m, n, p, transposed);
  CopyData(n, m, transposed, t);
}

}  // namespace corvane
