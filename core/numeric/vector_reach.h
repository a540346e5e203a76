#pragma once
#include <span>
#include <stdexcept>

namespace corvane {

// Refuses, as a programming error, a vector too short for index `highest`.
inline void RequireVectorReach(std::span<const double> v, int highest) {
  if (highest >= 0 && static_cast<size_t>(highest) >= v.size()) {
    throw std::out_of_range("vector index beyond the vector's end");
  }
}

}  // namespace corvane
