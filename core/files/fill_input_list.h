#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/files/refused_name.h"
#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"
#include "core/values/input_file_list.h"

namespace corvane {

// The title and wording of the list checks, which differ a little between
// dialogs; the defaults are the main window's.
struct InputListTexts {
  std::string title = "Corvane - File Error";
  std::string mixedTypes = "Can not mix input files of *.TXT, *.DIF or *.WK1 types.";
};

// At a dialog's OK or a batch run's start: takes input list `list` from
// the names `typed` (at most four), trimmed and without gaps, and checks
// that there is a name, that every file exists and that all names end
// alike. Nothing when all checks passed; else the failure is reported and
// the name refused is returned.
std::optional<RefusedName> FillInputList(RunContext& context, int list,
                                         const std::vector<std::string>& typed,
                                         const InputListTexts& texts = {});

// FillInputList on the names in the boxes of input list `list` (boxes 0..3,
// or 4..7 for lists 2 and up), which show the list again without its gaps;
// a refused name's box takes the focus. True when all checks passed.
bool FillInputList(RunContext& context, FileBoxes& boxes, int list,
                   const InputListTexts& texts = {});

// The names typed for input list `list`, trimmed and without gaps.
InputFileList TakenList(const std::vector<std::string>& typed);

// The names in the boxes of input list `list`.
std::vector<std::string> BoxedNames(const FileBoxes& boxes, int list);

// Shows the names typed for input list `list` in its boxes again, trimmed
// and without gaps.
void ShowTakenNames(FileBoxes& boxes, int list, const std::vector<std::string>& typed);

}  // namespace corvane
