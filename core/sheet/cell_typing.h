#pragma once
#include "core/values/grid_range.h"
#include "core/values/sheet_cells.h"

namespace corvane {

// What a key typed into the grid does to the selected block: every cell of
// the block takes the same keystroke, so one entry fills a whole block.

// The characters a cell takes from the keyboard: the blank, "+", ",", "-",
// ".", the digits, the capitals, and "_" to "z" (the small letters, "_" and
// the grave accent).
bool IsCellCharacter(char32_t character);

// Appends the character to every cell of the block.
void AppendToBlock(SheetCells& cells, const GridRange& block, char character);

// Every non-empty cell of the block loses its last character (a whole
// character, however many bytes it takes).
void DropLastCharacter(SheetCells& cells, const GridRange& block);

}  // namespace corvane
