#include "core/numeric/multiplier_decomposition.h"

#include <algorithm>
#include <stdexcept>

#include "core/numeric/lu_decomposition.h"
#include "core/numeric/matrix_product.h"

namespace corvane {
namespace {

double Kronecker(int r, int c) { return r == c ? 1.0 : 0.0; }

// R = P - I.
void LessIdentity(int n, ConstMatrixView p, MatrixView r) {
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) r.at(i, j) = p.at(i, j) - Kronecker(i, j);
  }
}

// The sub-system of each account, 1..n; refuses blocks that do not cover
// the accounts in order.
std::vector<int> SubsystemOf(int n, std::span<const SubsystemBounds> blocks) {
  std::vector<int> owner(static_cast<size_t>(n) + 1, 0);
  int next = 1;
  for (size_t b = 0; b < blocks.size(); ++b) {
    if (blocks[b].first != next || blocks[b].last < blocks[b].first || blocks[b].last > n) {
      throw std::invalid_argument("sub-systems must cover the accounts in order");
    }
    std::fill(owner.begin() + blocks[b].first, owner.begin() + blocks[b].last + 1,
              static_cast<int>(b));
    next = blocks[b].last + 1;
  }
  if (next != n + 1) throw std::invalid_argument("sub-systems must cover the accounts in order");
  return owner;
}

// Ao = Ld - L: the payments between sub-systems. Written as 0 - L so that a
// zero of L stays +0 rather than -0.
void OffBlockPart(int n, ConstMatrixView l, const std::vector<int>& owner, MatrixView ao) {
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      ao.at(r, c) =
          owner[static_cast<size_t>(r)] == owner[static_cast<size_t>(c)] ? 0.0 : 0.0 - l.at(r, c);
    }
  }
}

}  // namespace

std::vector<SubsystemBounds> SubsystemPartition(int n, std::span<const bool> starts) {
  std::vector<SubsystemBounds> blocks;
  if (n < 1) return blocks;
  blocks.push_back({1, n});
  const int marked = std::min(n, static_cast<int>(starts.size()) - 1);
  for (int a = 2; a <= marked; ++a) {
    if (!starts[static_cast<size_t>(a)]) continue;
    blocks.back().last = a - 1;
    blocks.push_back({a, n});
  }
  return blocks;
}

bool DirectMultipliers(int n, ConstMatrixView l, std::span<const SubsystemBounds> blocks,
                       MatrixView ao, MatrixView m1, RunContext& context) {
  RequireReach(l, n, n);
  RequireFit(ao, n, n);
  RequireFit(m1, n, n);
  const std::vector<int> owner = SubsystemOf(n, blocks);
  for (int r = 1; r <= n; ++r) std::fill(&m1.at(r, 1), &m1.at(r, 1) + n, 0.0);
  // Each block is copied into its place in Ao, which Invert destroys; Ao
  // gets its own values once every block is inverted.
  for (const SubsystemBounds& block : blocks) {
    const int order = block.last - block.first + 1;
    for (int r = block.first; r <= block.last; ++r) {
      std::copy(&l.at(r, block.first), &l.at(r, block.last) + 1, &ao.at(r, block.first));
    }
    if (!Invert(order, DiagonalBlock(ao, block.first, order), DiagonalBlock(m1, block.first, order),
                context)) {
      return false;
    }
  }
  OffBlockPart(n, l, owner, ao);
  return true;
}

void OpenLoopMultipliers(int n, ConstMatrixView m1, ConstMatrixView ao, MatrixView aStar,
                         MatrixView aStar2, MatrixView aStar3, MatrixView m3) {
  RequireFit(m3, n, n);
  Multiply(n, n, n, m1, ao, aStar);
  Multiply(n, n, n, aStar, aStar, aStar2);
  Multiply(n, n, n, aStar, aStar2, aStar3);
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) m3.at(r, c) = Kronecker(r, c) + aStar.at(r, c) + aStar2.at(r, c);
  }
}

bool ClosedLoopMultipliers(int n, MatrixView aStar3, MatrixView m2, RunContext& context) {
  RequireReach(aStar3, n, n);
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) aStar3.at(r, c) = Kronecker(r, c) - aStar3.at(r, c);
  }
  return Invert(n, aStar3, m2, context);
}

// M2 - I and M3 - I wait in A3 for their products, and (M3 - I) M2 in A1
// for its last one, so that no further n x n matrix is needed.
void AdditiveMultipliers(int n, ConstMatrixView m1, ConstMatrixView m2, ConstMatrixView m3,
                         MatrixView a1, MatrixView a2, MatrixView a3,
                         const std::function<void(const char* part)>& starting) {
  RequireReach(m1, n, n);
  RequireReach(m2, n, n);
  RequireReach(m3, n, n);
  RequireFit(a1, n, n);
  RequireFit(a2, n, n);
  RequireFit(a3, n, n);
  const auto start = [&starting](const char* part) {
    if (starting) starting(part);
  };
  start("A2");
  LessIdentity(n, m2, a3);
  Multiply(n, n, n, a3, m1, a2);
  start("A3");
  LessIdentity(n, m3, a3);
  Multiply(n, n, n, a3, m2, a1);
  Multiply(n, n, n, a1, m1, a3);
  start("A1");
  LessIdentity(n, m1, a1);
}

}  // namespace corvane
