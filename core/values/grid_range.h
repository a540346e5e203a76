#pragma once

namespace corvane {

// A block of grid cells, both corners included, in grid positions.
struct GridRange {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  bool operator==(const GridRange&) const = default;
};

}  // namespace corvane
