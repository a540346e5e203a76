#pragma once
#include <vector>

namespace corvane {

// What the text and comma tables share: the caption shown while they are
// written and the blocks of six result columns they are cut into.
inline constexpr const char* kWritingCaption = "Writing results ...";

inline constexpr int kBlockColumns = 6;
// Result columns are 17 characters apart; the first heading is centred on
// column 38 and the first column's decimal points stand in column 37.
inline constexpr int kColumnSpacing = 17;
inline constexpr int kCentreColumn = 38;

// Result columns first..last (counted from 1) of one block.
struct ColumnBlock {
  int first = 1;
  int last = 0;

  // How far column j is moved right of the block's first column.
  int Offset(int j) const { return (j - first) * kColumnSpacing; }
};

std::vector<ColumnBlock> ColumnBlocks(int columns);

}  // namespace corvane
