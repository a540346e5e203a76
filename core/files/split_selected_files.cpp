#include "core/files/split_selected_files.h"

#include <algorithm>

namespace corvane {

void SplitSelectedFiles(ProgramState& state, const std::vector<std::string>& chosen) {
  for (InputFileList& list : state.inputFileLists) list = InputFileList{};
  InputFileList& current = state.currentList();
  const size_t taken = std::min(chosen.size(), current.names.size());
  std::copy_n(chosen.begin(), taken, current.names.begin());
  current.last = static_cast<int>(taken) - 1;
}

}  // namespace corvane
