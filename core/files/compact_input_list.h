#pragma once
#include "core/values/input_file_list.h"

namespace corvane {

// Moves the non-empty names of the list to its front, keeping their order,
// and sets `last` to match.
void CompactInputList(InputFileList& list);

}  // namespace corvane
