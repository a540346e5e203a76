#include "core/numeric/biproportional_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace corvane {
namespace {

// Four doubles side by side. Every build does the same additions in the
// same order, so a result never depends on the machine; where the processor
// has 256-bit registers the kernels are cloned to use them (without fused
// multiply-add, which would round differently). The type may alias double
// and needs no alignment, so rows are read in place.
using Quad = double __attribute__((vector_size(32), aligned(8), may_alias));

// Rows are taken four at a time: the weights and the column sums are then
// read once for four rows, which is what bounds an iteration's speed.
constexpr int kBlock = 4;

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define CORVANE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define CORVANE_VECTOR_CLONES
#endif

const Quad& At(const double* from) { return *reinterpret_cast<const Quad*>(from); }
Quad& At(double* to) { return *reinterpret_cast<Quad*>(to); }

// The weighted sums of a block of rows. Two independent partial sums per
// row let the additions overlap instead of waiting on each other.
CORVANE_VECTOR_CLONES
void WeightedSums(const double* const* rows, const double* weights, int count, double* sums) {
  Quad low[kBlock] = {}, high[kBlock] = {};
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const Quad w0 = At(weights + i);
    const Quad w1 = At(weights + i + 4);
#pragma GCC unroll 4
    for (int j = 0; j < kBlock; ++j) {
      low[j] += At(rows[j] + i) * w0;
      high[j] += At(rows[j] + i + 4) * w1;
    }
  }
  for (int j = 0; j < kBlock; ++j) {
    const Quad both = low[j] + high[j];
    double sum = (both[0] + both[1]) + (both[2] + both[3]);
    for (int c = i; c < count; ++c) sum += rows[j][c] * weights[c];
    sums[j] = sum;
  }
}

// into += the rows times their factors.
CORVANE_VECTOR_CLONES
void AddScaled(double* __restrict into, const double* const* rows, const double* factors,
               int count) {
  const Quad f0 = {factors[0], factors[0], factors[0], factors[0]};
  const Quad f1 = {factors[1], factors[1], factors[1], factors[1]};
  const Quad f2 = {factors[2], factors[2], factors[2], factors[2]};
  const Quad f3 = {factors[3], factors[3], factors[3], factors[3]};
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    At(into + i) += (f0 * At(rows[0] + i) + f1 * At(rows[1] + i)) +
                    (f2 * At(rows[2] + i) + f3 * At(rows[3] + i));
  }
  for (; i < count; ++i) {
    into[i] += (factors[0] * rows[0][i] + factors[1] * rows[1][i]) +
               (factors[2] * rows[2][i] + factors[3] * rows[3][i]);
  }
}

// The factor that brings `sum` to `target`; 0 for a sum of 0.
double FactorFor(double target, double sum) { return sum != 0 ? target / sum : 0; }

// A NaN factor never counts as converged.
bool WithinTolerance(double factor, double tolerance) { return std::abs(factor - 1) <= tolerance; }

void NoteDeviation(WorstDeviation& worst, int index, double sum, double target) {
  if (target == 0) return;
  const double deviation = (sum - target) / target;
  if (std::abs(deviation) > std::abs(worst.deviation)) worst = {index, deviation};
}

// A row's or column's part of an iteration: `sum`, its weighted sum before
// the factor, times the factor meets the target. Notes whether the factor
// lay within the tolerance of 1 and how far the line stays from its target,
// and returns the new cumulative factor.
double ScaleLine(int index, double weightedSum, double target, double& cumulative, double tolerance,
                 ScalingStep& step, WorstDeviation& worst) {
  const double sum = cumulative * weightedSum;
  const double factor = FactorFor(target, sum);
  if (sum != 0 && !WithinTolerance(factor, tolerance)) step.converged = false;
  cumulative *= factor;
  NoteDeviation(worst, index, sum * factor, target);
  return cumulative;
}

}  // namespace

BiproportionalScaling::BiproportionalScaling(ConstMatrixView prior, int m, int k,
                                             std::vector<double> rowTargets,
                                             std::vector<double> columnTargets, double tolerance)
    : prior_(prior),
      m_(m),
      k_(k),
      rowTargets_(std::move(rowTargets)),
      columnTargets_(std::move(columnTargets)),
      tolerance_(tolerance),
      rowFactors_(static_cast<size_t>(m) + 1, 1.0),
      columnFactors_(static_cast<size_t>(k) + 1, 1.0),
      columnSums_(static_cast<size_t>(k) + 1, 0.0),
      zeroRow_(static_cast<size_t>(k), 0.0) {
  RequireReach(prior, m, k);
  if (rowTargets_.size() <= static_cast<size_t>(m) ||
      columnTargets_.size() <= static_cast<size_t>(k)) {
    throw std::out_of_range("scaling targets shorter than the matrix");
  }
}

double BiproportionalScaling::ScaleRow(int r, double weightedSum, ScalingStep& step) {
  const auto i = static_cast<size_t>(r);
  return ScaleLine(r, weightedSum, rowTargets_[i], rowFactors_[i], tolerance_, step, step.row);
}

ScalingStep BiproportionalScaling::Step() {
  ScalingStep step;
  step.converged = true;
  std::fill(columnSums_.begin(), columnSums_.end(), 0.0);
  const double* columnFactors = columnFactors_.data() + 1;
  double* columnSums = columnSums_.data() + 1;
  // Rows go in blocks, each block read once while it is in cache: its sums
  // give its factors, then its share of the column sums. Rows past the last
  // and rows whose factor is 0 read as the zero row, so that they add
  // nothing (not even 0 x inf).
  for (int first = 1; first <= m_; first += kBlock) {
    const double* rows[kBlock];
    for (int j = 0; j < kBlock; ++j) {
      rows[j] = first + j <= m_ ? prior_.row(first + j) + 1 : zeroRow_.data();
    }
    double sums[kBlock];
    WeightedSums(rows, columnFactors, k_, sums);
    double factors[kBlock] = {};
    for (int j = 0; j < kBlock && first + j <= m_; ++j) {
      factors[j] = ScaleRow(first + j, sums[j], step);
      if (factors[j] == 0) rows[j] = zeroRow_.data();
    }
    AddScaled(columnSums, rows, factors, k_);
  }
  for (int c = 1; c <= k_; ++c) {
    const auto j = static_cast<size_t>(c);
    ScaleLine(c, columnSums_[j], columnTargets_[j], columnFactors_[j], tolerance_, step,
              step.column);
  }
  return step;
}

void BiproportionalScaling::ScaledInto(MatrixView out) const {
  RequireReach(out, m_, k_);
  for (int r = 1; r <= m_; ++r) {
    const double rowFactor = rowFactors_[static_cast<size_t>(r)];
    const double* from = prior_.row(r);
    double* to = out.row(r);
    for (int c = 1; c <= k_; ++c)
      to[c] = rowFactor * from[c] * columnFactors_[static_cast<size_t>(c)];
  }
}

}  // namespace corvane
