#pragma once
#include <string>

#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"

namespace corvane {

// The title and wording of the list checks, which differ a little between
// dialogs; the defaults are the main window's.
struct InputListTexts {
  std::string title = "Corvane - File Error";
  std::string mixedTypes = "Can not mix input files of *.TXT, *.DIF or *.WK1 types.";
};

// At a dialog's OK: takes input list `list` (boxes 0..3, or 4..7 for lists 2
// and up) from the boxes, closes its gaps, shows it again, and checks that
// there is a name, that every file exists and that all names end alike.
// Returns true when all checks passed; else the failure is reported and its
// box focused.
bool FillInputList(RunContext& context, FileBoxes& boxes, int list,
                   const InputListTexts& texts = {});

}  // namespace corvane
