#pragma once
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "core/values/matrix.h"

namespace corvane::bench {

// I - A for a non-negative A with column sums near 0.5: the matrices the
// models invert, row-major, seeded by their order.
inline std::vector<double> LeontiefValues(int n) {
  std::mt19937_64 generator(static_cast<uint64_t>(n));
  std::uniform_real_distribution<double> draw(0.0, 1.0 / n);
  std::vector<double> values(static_cast<size_t>(n) * static_cast<size_t>(n));
  for (size_t i = 0; i < values.size(); ++i) values[i] = -draw(generator);
  for (int i = 0; i < n; ++i) values[static_cast<size_t>(i) * static_cast<size_t>(n + 1)] += 1.0;
  return values;
}

// The same values in a matrix indexed from 1.
inline Matrix AsMatrix(int n, const std::vector<double>& values) {
  Matrix m(n, n);
  for (int r = 1; r <= n; ++r) {
    std::copy_n(values.begin() + static_cast<std::ptrdiff_t>(r - 1) * n, n, &m.at(r, 1));
  }
  return m;
}

}  // namespace corvane::bench
