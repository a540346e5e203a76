/*
 * Partitions the list stably into names and blanks; `last` becomes 1 for A, empty, B and -1 for
 * none.
 */
#include "core/files/compact_input_list.h"

#include <algorithm>

namespace corvane {

void CompactInputList(InputFileList& list) {
  const auto firstEmpty = std::stable_partition(
      list.names.begin(), list.names.end(), [](const std::string& name) { return !name.empty(); });
  list.last = static_cast<int>(firstEmpty - list.names.begin()) - 1;
}

}  // namespace corvane
