#include "core/numeric/blocked_lu.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/numeric/parallel_blas.h"

namespace corvane {
namespace {

// Below this width a column block is eliminated by plain loops; above it the
// block is halved and the halves meet through one triangular solve and one
// matrix product, which is where nearly all the work goes.
constexpr int kUnblockedWidth = 16;

}  // namespace

namespace {

double* DataOf(MatrixView a, int order) {
  RequireReach(a, order, order);
  return order > 0 ? &a.at(1, 1) : nullptr;
}

}  // namespace

BlockedLu::BlockedLu(MatrixView a, int order)
    : data(DataOf(a, order)),
      lead(a.stride()),
      n(std::max(order, 0)),
      pivots(static_cast<size_t>(n)) {}

bool BlockedLu::Factor() { return n < 1 || FactorColumns(0, n); }

// Recursive right-looking elimination of columns first..first+width-1 on
// rows first..n-1. The left half is factorised, its interchanges and
// multipliers are carried to the right half, the right half is factorised,
// and its interchanges are carried back to the multipliers of the left half.
bool BlockedLu::FactorColumns(int first, int width) {
  if (width <= kUnblockedWidth) return FactorColumnsUnblocked(first, width);
  const int left = width / 2;
  const int right = width - left;
  const int middle = first + left;
  if (!FactorColumns(first, left)) return false;
  InterchangeRows(first, middle, middle, right);
  ParallelTriangularSolve(CblasLower, CblasUnit, left, right, &at(first, first), lead,
                          &at(first, middle), lead);
  ParallelProduct(n - middle, right, left, -1.0, &at(middle, first), lead, &at(first, middle), lead,
                  1.0, &at(middle, middle), lead);
  if (!FactorColumns(middle, right)) return false;
  InterchangeRows(middle, first + width, first, left);
  return true;
}

bool BlockedLu::FactorColumnsUnblocked(int first, int width) {
  const int last = first + width;  // one past the block's last column
  for (int step = first; step < last; ++step) {
    int pivotRow = step;
    double largest = std::fabs(at(step, step));
    for (int r = step + 1; r < n; ++r) {
      const double size = std::fabs(at(r, step));
      if (size > largest) {
        largest = size;
        pivotRow = r;
      }
    }
    pivots[static_cast<size_t>(step)] = pivotRow;
    const double pivot = at(pivotRow, step);
    if (pivotRow != step) {
      std::swap_ranges(&at(step, first), &at(step, last), &at(pivotRow, first));
    }
    if (pivot == 0.0) return false;
    const double reciprocal = 1.0 / pivot;
    const double* pivotTail = &at(step, step + 1);
    const int tail = last - step - 1;
    for (int r = step + 1; r < n; ++r) {
      double* row = &at(r, step);
      const double multiplier = row[0] * reciprocal;
      row[0] = multiplier;
      for (int c = 0; c < tail; ++c) row[1 + c] -= multiplier * pivotTail[c];
    }
  }
  return true;
}

void BlockedLu::InterchangeRows(int fromStep, int toStep, int firstColumn, int width) {
  for (int step = fromStep; step < toStep; ++step) {
    const int other = pivots[static_cast<size_t>(step)];
    if (other != step) {
      std::swap_ranges(&at(step, firstColumn), &at(step, firstColumn + width),
                       &at(other, firstColumn));
    }
  }
}

int BlockedLu::PermutationSign() const {
  int sign = 1;
  for (int step = 0; step < n; ++step) {
    if (pivots[static_cast<size_t>(step)] != step) sign = -sign;
  }
  return sign;
}

void BlockedLu::Publish(MatrixView a) const {
  // Undo, latest first, the interchanges that moved the multipliers of
  // earlier columns after their own step.
  for (int step = n - 1; step > 0; --step) {
    const int other = pivots[static_cast<size_t>(step)];
    if (other != step) std::swap_ranges(&at(step, 0), &at(step, step), &at(other, 0));
  }
  for (int r = 1; r < n; ++r) {
    double* row = &at(r, 0);
    for (int c = 0; c < r; ++c) row[c] = -row[c];
  }
  for (int step = 1; step < n; ++step) {
    a.at(step, 0) = pivots[static_cast<size_t>(step - 1)] + 1;
  }
  if (n >= 1) a.at(n, 0) = PermutationSign();
}

std::vector<int> PublishedPivots(ConstMatrixView a, int n) {
  RequireReach(a, n, n);
  std::vector<int> pivots(static_cast<size_t>(std::max(n, 0)));
  for (int step = 1; step <= n; ++step) {
    const double stored = step < n ? a.at(step, 0) : step;
    const double row = std::round(stored);
    if (!(row >= step && row <= n)) {
      throw std::invalid_argument("the matrix holds no factors of a successful factorisation");
    }
    pivots[static_cast<size_t>(step - 1)] = static_cast<int>(row) - 1;
    if (a.at(step, step) == 0.0) {
      throw std::invalid_argument("the factors hold a zero pivot");
    }
  }
  return pivots;
}

void UnpackLowerFactor(ConstMatrixView a, int n, const std::vector<int>& pivots,
                       std::vector<double>& lower) {
  const size_t order = static_cast<size_t>(n);
  lower.assign(order * order, 0.0);
  for (int r = 1; r < n; ++r) {
    const double* source = &a.at(r + 1, 1);
    double* target = &lower[static_cast<size_t>(r) * order];
    for (int c = 0; c < r; ++c) target[c] = -source[c];
  }
  for (int step = 1; step < n; ++step) {
    const int other = pivots[static_cast<size_t>(step)];
    if (other != step) {
      std::swap_ranges(&lower[static_cast<size_t>(step) * order],
                       &lower[static_cast<size_t>(step) * order + static_cast<size_t>(step)],
                       &lower[static_cast<size_t>(other) * order]);
    }
  }
}

}  // namespace corvane
