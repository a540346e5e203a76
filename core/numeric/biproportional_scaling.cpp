#include "core/numeric/biproportional_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace corvane {
namespace {

// Two doubles side by side: the portable build's vector registers, so
// that a row costs half the instructions. Loads and stores go through
// memcpy, as the rows need not be aligned.
using Pair = double __attribute__((vector_size(16)));

Pair Load(const double* from) {
  Pair pair;
  std::memcpy(&pair, from, sizeof pair);
  return pair;
}

void Store(double* to, Pair pair) { std::memcpy(to, &pair, sizeof pair); }

// The weighted sums of two rows, which read the weights once for both.
// Independent partial sums let the additions overlap instead of waiting on
// each other; the order is fixed, so the result is the same on every run.
struct TwoSums {
  double first;
  double second;
};

TwoSums WeightedSums(const double* first, const double* second, const double* weights, int count) {
  Pair a = {}, b = {}, c = {}, d = {};
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const Pair low = Load(weights + i);
    const Pair high = Load(weights + i + 2);
    a += Load(first + i) * low;
    b += Load(first + i + 2) * high;
    c += Load(second + i) * low;
    d += Load(second + i + 2) * high;
  }
  TwoSums sums{a[0] + a[1] + b[0] + b[1], c[0] + c[1] + d[0] + d[1]};
  for (; i < count; ++i) {
    sums.first += first[i] * weights[i];
    sums.second += second[i] * weights[i];
  }
  return sums;
}

// into += factor x values; a factor of 0 adds nothing (not even 0 x inf).
void AddScaled(double* __restrict into, const double* values, double factor, int count) {
  if (factor == 0) return;
  const Pair scale = {factor, factor};
  int i = 0;
  for (; i + 2 <= count; i += 2) Store(into + i, Load(into + i) + scale * Load(values + i));
  for (; i < count; ++i) into[i] += factor * values[i];
}

// The same for two rows, which reads and writes `into` once for both.
void AddScaledPair(double* __restrict into, const double* first, double firstFactor,
                   const double* second, double secondFactor, int count) {
  if (firstFactor == 0 || secondFactor == 0) {
    AddScaled(into, first, firstFactor, count);
    AddScaled(into, second, secondFactor, count);
    return;
  }
  const Pair one = {firstFactor, firstFactor};
  const Pair two = {secondFactor, secondFactor};
  int i = 0;
  for (; i + 2 <= count; i += 2) {
    Store(into + i, Load(into + i) + (one * Load(first + i) + two * Load(second + i)));
  }
  for (; i < count; ++i) into[i] += firstFactor * first[i] + secondFactor * second[i];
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
      columnSums_(static_cast<size_t>(k) + 1, 0.0) {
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
  // Rows go in pairs, each pair read once while it is in cache: its sums
  // give its factors, then its share of the column sums.
  for (int r = 1; r <= m_; r += 2) {
    const int next = std::min(r + 1, m_);
    const double* first = prior_.row(r) + 1;
    const double* second = prior_.row(next) + 1;
    const TwoSums sums = WeightedSums(first, second, columnFactors, k_);
    const double firstFactor = ScaleRow(r, sums.first, step);
    if (next == r) {
      AddScaled(columnSums, first, firstFactor, k_);
    } else {
      AddScaledPair(columnSums, first, firstFactor, second, ScaleRow(next, sums.second, step), k_);
    }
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
