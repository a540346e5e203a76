#pragma once
// What the benchmarks that time a model beside one Leontief inverse of the
// same table share: the timing of one piece of work and the inverse itself.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "core/numeric/coefficients.h"
#include "core/numeric/lu_decomposition.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"
#include "core/values/matrix.h"

namespace corvane::bench {

struct Timing {
  double wall;
  double processor;
};

inline double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

template <typename Work>
Timing Measure(Work&& work) {
  const double processorStart = ProcessorSeconds();
  const auto start = std::chrono::steady_clock::now();
  work();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          ProcessorSeconds() - processorStart};
}

// The fastest of an iteration's times, wall and processor apart.
struct Fastest {
  Timing best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  void Take(Timing t) {
    best.wall = std::min(best.wall, t.wall);
    best.processor = std::min(best.processor, t.processor);
  }
};

// One Leontief inverse as the IO models form it: I - A from the flows of
// the n sectors over the sector and the `valueAdded` rows below them (rows
// and columns from 1 of `m`), then its inverse.
inline void LeontiefInverse(const LabeledMatrix& m, int n, int valueAdded, RunContext& context) {
  Matrix z(n + valueAdded, n);
  for (int r = 1; r <= n + valueAdded; ++r) {
    for (int c = 1; c <= n; ++c) z.at(r, c) = m.at(r, c);
  }
  Matrix b(n, n);
  if (LeontiefMatrix(n + valueAdded, n, z, b) != 0) throw std::runtime_error("not finite");
  Matrix inverse;
  if (!Invert(n, b, inverse, context)) throw std::runtime_error("singular");
}

}  // namespace corvane::bench
