#pragma once
#include <string>

#include "core/ports/run_context.h"
#include "core/values/save_scope.h"
#include "core/values/sheet_cells.h"

namespace corvane {

struct SheetWrite {
  bool ok = false;
  std::string title;  // the last file's name
};

// `WriteFromGrid`: writes text/DIF/WK1/CSV/XLSX as state.outputOptions says under its name,
// honouring the scope (all but DIF); digitWidth: the width of "9" in twips (for WK1 column
// widths). The flags are outputOptions.text, .dif, .print (the worksheets), .csv and .xlsx. Each
// type's files are written beside their targets and replace them only when whole; after a file
// error the recovery may write that type again under another name. The output name is left without
// its extension; `ok` is false when the user gave up after a reported failure.
SheetWrite WriteFromGrid(RunContext& context, const SheetCells& cells, const SaveScope& scope,
                         int digitWidth);

}  // namespace corvane
