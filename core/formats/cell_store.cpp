#include "core/formats/cell_store.h"

#include "core/values/label_text.h"

namespace corvane {

void CellStore::Value(int row, int column, double value) {
  if (row < 1 || row > rows_ || column < 1 || column > columns_ - offset_) return;
  matrix_.at(row, column + offset_) = value;
}

void CellStore::Label(int row, int column, std::string_view text) {
  if (column == 0 && row >= 1 && row <= rows_) {
    matrix_.setRowLabel(row, TrimBlanks(text));
  } else if (row == 0 && column >= 1 && column <= columns_ - offset_) {
    matrix_.setColumnLabel(column + offset_, TrimBlanks(text));
  }
}

void CellStore::See(int row, int column) {
  if (row > highestRow_) highestRow_ = row;
  if (column > highestColumn_) highestColumn_ = column;
}

void CellStore::SetHighest(int row, int column) {
  highestRow_ = row;
  highestColumn_ = column;
}

}  // namespace corvane
