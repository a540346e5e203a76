/*
 * Empties the input lists and refills one of them from the chosen names; `list` must be a valid
 * index into them.
 */
#include "core/files/split_selected_files.h"

#include <algorithm>

namespace corvane {

void SplitSelectedFiles(ProgramState& state, int list, const std::vector<std::string>& chosen) {
  for (InputFileList& emptied : state.inputFileLists) emptied = InputFileList{};
  InputFileList& filled = state.inputFileLists[static_cast<size_t>(list)];
  const size_t taken = std::min(chosen.size(), filled.names.size());
  std::copy_n(chosen.begin(), taken, filled.names.begin());
  // An index, not a count: three names give 2, none gives -1.
  filled.last = static_cast<int>(taken) - 1;
}

}  // namespace corvane
