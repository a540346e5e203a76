#pragma once
#include <string>
#include <string_view>

#include "core/values/grid_range.h"
#include "core/values/sheet_cells.h"

namespace corvane {

// Blocks of cells travel as text, the form other spreadsheet programs put on
// the clipboard: the cells of a row separated by tabs, the rows ended by a
// carriage return. A line feed after the carriage return is ignored; a line
// feed alone also ends a row, since programs on this platform end their
// clipboard rows with it.

// The block's text, its rows separated (not ended) by carriage returns.
// Corners outside the grid are held to it.
std::string BlockText(const SheetCells& cells, const GridRange& block);

// Stores the text into the cells, its first field at (row, column): a tab
// stores the field and moves one column right, a row end stores it and moves
// to `column` of the next row. A field without a tab or row end after it is
// not stored, and an empty field empties its cell. Fields beyond the grid's
// last row or column are dropped: the grid never grows.
void Paste_to_Grid(SheetCells& cells, int row, int column, std::string_view text);

// The rows the text fills: the number of row ends in it.
int RowsToPaste(std::string_view text);
// The extra columns the text fills: the tabs of its first row (up to its first
// row end, or in the whole text when it has none).
int ColsToPaste(std::string_view text);

}  // namespace corvane
