#pragma once
#include <string_view>

#include "core/formats/wide_table_target.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// Where a format reader puts the cells it meets in one file of a list read
// side by side. It applies the placement rule of the matrix reader: a value
// lands at [row][column + offset] inside the stated size, a label of
// column 0 names a row, a label of row 0 names a column, and everything else
// (the corner cell, cells beyond the stated size, negative positions) is
// dropped. It also keeps the highest row and column seen in the file.
class CellStore final : public WideTableTarget {
 public:
  CellStore(LabeledMatrix& matrix, int statedRows, int statedColumns, int columnOffset)
      : matrix_(matrix), rows_(statedRows), columns_(statedColumns), offset_(columnOffset) {}

  // A numeric cell: a value at a data position (row and column 1 or more);
  // in the label row or column (a sector code, a year) its general number
  // form becomes the label. False, storing nothing, for NaN or an infinity,
  // which no workspace may hold.
  [[nodiscard]] bool Value(int row, int column, double value) override;
  // A text cell: stored only at a label position; leading and trailing
  // blanks are trimmed. Each label is decoded on its own, as UTF-8 when it
  // is valid UTF-8, else as Windows-1252, so that one odd label cannot
  // spoil the others of its file.
  void Label(int row, int column, std::string_view text) override;
  // Counts a position towards the highest row and column of the file.
  void See(int row, int column) override;
  // Sets the highest row and column outright (a format that knows them only at its end).
  void SetHighest(int row, int column);

  int highestRow() const { return highestRow_; }
  int highestColumn() const { return highestColumn_; }

 private:
  LabeledMatrix& matrix_;
  int rows_;
  int columns_;
  int offset_;
  int highestRow_ = 0;
  int highestColumn_ = 0;
};

}  // namespace corvane
