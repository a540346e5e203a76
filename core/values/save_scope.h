#pragma once
#include <vector>

namespace corvane {

// The rows and columns of a sheet that one save command writes, in matrix
// numbering (0 is the labels row or column): a keep flag for each matrix
// row 0..R and column 0..C. Decided once per Save or Save As.
struct SaveScope {
  std::vector<bool> keepRows;
  std::vector<bool> keepColumns;

  // Every row 0..rows and column 0..columns kept.
  static SaveScope Whole(int rows, int columns) {
    return {std::vector<bool>(static_cast<size_t>(rows) + 1, true),
            std::vector<bool>(static_cast<size_t>(columns) + 1, true)};
  }
  // Only the rows first..last and columns first..last kept (clipped to the sheet).
  static SaveScope Range(int rows, int columns, int firstRow, int lastRow, int firstColumn,
                         int lastColumn) {
    SaveScope scope = Whole(rows, columns);
    for (int r = 0; r <= rows; ++r)
      scope.keepRows[static_cast<size_t>(r)] = r >= firstRow && r <= lastRow;
    for (int c = 0; c <= columns; ++c) {
      scope.keepColumns[static_cast<size_t>(c)] = c >= firstColumn && c <= lastColumn;
    }
    return scope;
  }
};

}  // namespace corvane
