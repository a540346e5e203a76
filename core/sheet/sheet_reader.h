#pragma once
#include "core/ports/run_context.h"
#include "core/values/sheet_cells.h"

namespace corvane {

// ok: false after a failure, which was reported; the cells read so far stay.
// rows/columns: the matrix size reached, which the grid now has (after a
// failure the size it had grown to, or what the refused DIF header said).
struct SheetRead {
  bool ok = true;
  int rows = 0;
  int columns = 0;
};

// `ReadIntoGrid`: reads the files of input list 0 side by side into the cells (the caller has
// already run Erase with its prompt); rows/columns: the matrix size reached. Sets the output
// types and name, the sheet size and the number format as the files say; a failure is reported
// and `ok` is false.
SheetRead ReadIntoGrid(RunContext& context, SheetCells& cells);

}  // namespace corvane
