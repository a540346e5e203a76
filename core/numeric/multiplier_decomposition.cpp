#include "core/numeric/multiplier_decomposition.h"

#include "core/numeric/lu_decomposition.h"
#include "core/numeric/matrix_product.h"

namespace corvane {
namespace {

// Copies rows and columns 1..n of `from` into `to`, adding `diagonal` to
// each diagonal cell.
void CopyPlusIdentity(int n, ConstMatrixView from, double diagonal, MatrixView to) {
  RequireReach(from, n, n);
  RequireReach(to, n, n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) to.at(i, j) = from.at(i, j) + (i == j ? diagonal : 0);
  }
}

// Inverts `a` (n x n, destroyed) into `x`.
bool InvertInto(int n, MatrixView a, MatrixView x, RunContext& context) {
  Matrix inverse;
  if (!Invert(n, a, inverse, context)) return false;
  CopyPlusIdentity(n, inverse, 0, x);
  return true;
}

}  // namespace

std::vector<SubsystemBounds> SubsystemPartition(int n, std::span<const bool> starts) {
  std::vector<SubsystemBounds> blocks = {{1, n}};
  for (int a = 2; a <= n && static_cast<size_t>(a) < starts.size(); ++a) {
    if (!starts[static_cast<size_t>(a)]) continue;
    blocks.back().last = a - 1;
    blocks.push_back({a, n});
  }
  return blocks;
}

bool DirectMultipliers(int n, ConstMatrixView l, std::span<const SubsystemBounds> blocks,
                       MatrixView ao, MatrixView m1, RunContext& context) {
  CopyPlusIdentity(n, l, 0, ao);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      ao.at(i, j) = -ao.at(i, j);
      m1.at(i, j) = 0;
    }
  }
  for (const SubsystemBounds& block : blocks) {
    const int size = block.last - block.first + 1;
    Matrix ld(size, size);
    for (int i = 1; i <= size; ++i) {
      for (int j = 1; j <= size; ++j) {
        ld.at(i, j) = l.at(block.first + i - 1, block.first + j - 1);
        ao.at(block.first + i - 1, block.first + j - 1) = 0;
      }
    }
    Matrix inverse;
    if (!Invert(size, ld, inverse, context)) return false;
    for (int i = 1; i <= size; ++i) {
      for (int j = 1; j <= size; ++j) {
        m1.at(block.first + i - 1, block.first + j - 1) = inverse.at(i, j);
      }
    }
  }
  return true;
}

void OpenLoopMultipliers(int n, ConstMatrixView m1, ConstMatrixView ao, MatrixView aStar,
                         MatrixView aStar2, MatrixView aStar3, MatrixView m3) {
  Multiply(n, n, n, m1, ao, aStar);
  Multiply(n, n, n, aStar, aStar, aStar2);
  Multiply(n, n, n, aStar, aStar2, aStar3);
  CopyPlusIdentity(n, aStar, 1, m3);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) m3.at(i, j) += aStar2.at(i, j);
  }
}

bool ClosedLoopMultipliers(int n, MatrixView aStar3, MatrixView m2, RunContext& context) {
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) aStar3.at(i, j) = (i == j ? 1 : 0) - aStar3.at(i, j);
  }
  return InvertInto(n, aStar3, m2, context);
}

void AdditiveMultipliers(int n, ConstMatrixView m1, ConstMatrixView m2, ConstMatrixView m3,
                         MatrixView a1, MatrixView a2, MatrixView a3) {
  CopyPlusIdentity(n, m1, -1, a1);
  // A2 = (M2 - I) M1; A3 = ((M3 - I) M2) M1, with a3 holding (M3 - I) M2 on the way.
  CopyPlusIdentity(n, m2, -1, a3);
  Multiply(n, n, n, a3, m1, a2);
  CopyPlusIdentity(n, m3, -1, a3);
  Matrix partial(n, n);
  Multiply(n, n, n, a3, m2, partial);
  Multiply(n, n, n, partial, m1, a3);
}

}  // namespace corvane
