#pragma once
#include <string>

namespace corvane {

// What a sheet knows about itself as a document, one record per slot of
// the sheet table.
struct SheetState {
  bool changed = false;      // edited since it was opened, erased or saved
  bool untitled = true;      // no file of its own: Save acts as Save As
  bool scopeChosen = false;  // the rows and columns to save are decided for this command
  bool closed = false;       // the window is gone; the slot may be reused
  std::string fileName;      // "" while untitled
};

}  // namespace corvane
