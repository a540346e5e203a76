#pragma once
#include "core/ports/run_context.h"
#include "core/values/sheet_cells.h"

namespace corvane {

struct SheetRead {
  bool ok = true;
  bool abandoned = false;
  int rows = 0;
  int columns = 0;
};

// `ReadIntoGrid`: reads the files of input list 0 side by side into the cells (the caller has
// already run Erase with its prompt); rows/columns: the matrix size reached.
SheetRead ReadIntoGrid(RunContext& context, SheetCells& cells);

}  // namespace corvane
