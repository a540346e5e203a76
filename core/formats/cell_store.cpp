/*
 * Puts the cells of one file into a shared matrix, its columns shifted by the offset. Storing a
 * cell does not count it towards the highest row and column: See or SetHighest has to be called
 * for that.
 */
#include "core/formats/cell_store.h"

#include <cmath>

#include "core/formats/text_encoding.h"
#include "core/values/general_number.h"
#include "core/values/label_text.h"

namespace corvane {

bool CellStore::Value(int row, int column, double value) {
  if (!std::isfinite(value)) return false;
  if (row == 0 || column == 0) {
    Label(row, column, GeneralNumber(value));
  } else if (row >= 1 && row <= rows_ && column >= 1 && column <= columns_ - offset_) {
    // With 5 stated columns and an offset of 3, file columns 1 and 2 land in 4 and 5; column 3 is
    // dropped.
    matrix_.at(row, column + offset_) = value;
  }
  return true;
}

void CellStore::Label(int row, int column, std::string_view text) {
  if (column == 0 && row >= 1 && row <= rows_) {
    matrix_.setRowLabel(row, DecodeFileText(TrimBlanks(text)));
  } else if (row == 0 && column >= 1 && column <= columns_ - offset_) {
    matrix_.setColumnLabel(column + offset_, DecodeFileText(TrimBlanks(text)));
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
