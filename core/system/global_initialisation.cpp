/*
 * Fills the shared program state once, guarded by its `initialised` flag; an empty start folder
 * becomes "/", and both file folders end in a slash.
 */
#include "core/system/global_initialisation.h"

namespace corvane {

void GlobalInitialisation(ProgramState& state, const std::string& startFolder) {
  if (state.initialised) return;
  state.sheetSize = SheetSize{};
  state.numberFormat.Reset();
  std::string folder = startFolder;
  if (folder.empty() || folder.back() != '/') folder += '/';
  state.inputFolder = folder;
  state.outputFolder = folder;
  state.initialised = true;
}

}  // namespace corvane
