/*
 * Words the places by nesting: the line and sheet forms extend CellPlace, so a change to its
 * wording reaches them too.
 */
#include "core/formats/read_place.h"

namespace corvane {

std::string LinePlace(size_t line) { return "line " + std::to_string(line); }

std::string LineCellPlace(size_t line, int row, int column) {
  return LinePlace(line) + ", " + CellPlace(row, column);
}

std::string CellPlace(int row, int column) {
  return "row " + std::to_string(row) + ", column " + std::to_string(column);
}

std::string RecordPlace(size_t byte) { return "record at byte " + std::to_string(byte); }

std::string SheetCellPlace(int row, int column) {
  std::string letters;
  // Letters have no zero digit, hence the - 1: 28 gives B, then 27 / 26 = 1 puts A before it:
  // "AB".
  for (int rest = column; rest > 0; rest = (rest - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
  }
  return CellPlace(row, column) + " (" + letters + std::to_string(row) + ")";
}

}  // namespace corvane
