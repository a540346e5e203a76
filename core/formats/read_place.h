#pragma once
#include <cstddef>
#include <string>

namespace corvane {

// Where in a file a reader stopped, in the words a message shows: lines
// count from 1, rows and columns in the file's own numbering (the label
// row and column are 0), bytes from 0.
std::string LinePlace(size_t line);                           // "line 12"
std::string LineCellPlace(size_t line, int row, int column);  // "line 40, row 2, column 3"
std::string CellPlace(int row, int column);                   // "row 3, column 5"
std::string RecordPlace(size_t byte);                         // "record at byte 496"
// A cell of a sheet as a spreadsheet shows it, row and column from 1:
// "row 4, column 3 (C4)".
std::string SheetCellPlace(int row, int column);

}  // namespace corvane
