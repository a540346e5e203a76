#include "core/report/report_layout.h"

#include <algorithm>

namespace corvane {

std::vector<ColumnBlock> ColumnBlocks(int columns) {
  std::vector<ColumnBlock> blocks;
  for (int first = 1; first <= columns; first += kBlockColumns) {
    blocks.push_back({first, std::min(first + kBlockColumns - 1, columns)});
  }
  return blocks;
}

}  // namespace corvane
