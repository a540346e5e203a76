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

// Independent partial sums let the additions overlap instead of waiting on
// each other; the order is fixed, so the result is the same on every run.
constexpr int kLanes = 8;

double WeightedSum(const double* values, const double* weights, int count) {
  Pair a = {}, b = {}, c = {}, d = {};
  int i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    a += Load(values + i) * Load(weights + i);
    b += Load(values + i + 2) * Load(weights + i + 2);
    c += Load(values + i + 4) * Load(weights + i + 4);
    d += Load(values + i + 6) * Load(weights + i + 6);
  }
  double sum = 0;
  for (; i < count; ++i) sum += values[i] * weights[i];
  for (const Pair lane : {a, b, c, d}) sum += lane[0] + lane[1];
  return sum;
}

void AddScaled(double* __restrict into, const double* __restrict values, double factor, int count) {
  const Pair scale = {factor, factor};
  int i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    for (int k = 0; k < kLanes; k += 2) {
      Store(into + i + k, Load(into + i + k) + scale * Load(values + i + k));
    }
  }
  for (; i < count; ++i) into[i] += factor * values[i];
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

ScalingStep BiproportionalScaling::Step() {
  ScalingStep step;
  step.converged = true;
  std::fill(columnSums_.begin(), columnSums_.end(), 0.0);
  const double* columnFactors = columnFactors_.data() + 1;
  for (int r = 1; r <= m_; ++r) {
    const double* row = prior_.row(r) + 1;
    const auto i = static_cast<size_t>(r);
    const double sum = rowFactors_[i] * WeightedSum(row, columnFactors, k_);
    const double factor = FactorFor(rowTargets_[i], sum);
    if (sum != 0 && !WithinTolerance(factor, tolerance_)) step.converged = false;
    rowFactors_[i] *= factor;
    NoteDeviation(step.row, r, sum * factor, rowTargets_[i]);
    // The row is still in cache: its share of the column sums costs no second read.
    if (rowFactors_[i] != 0) AddScaled(columnSums_.data() + 1, row, rowFactors_[i], k_);
  }
  for (int c = 1; c <= k_; ++c) {
    const auto j = static_cast<size_t>(c);
    const double sum = columnFactors_[j] * columnSums_[j];
    const double factor = FactorFor(columnTargets_[j], sum);
    if (sum != 0 && !WithinTolerance(factor, tolerance_)) step.converged = false;
    columnFactors_[j] *= factor;
    NoteDeviation(step.column, c, sum * factor, columnTargets_[j]);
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
