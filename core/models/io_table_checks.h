#pragma once
#include <optional>

#include "core/models/list_blocks.h"
#include "core/ports/run_context.h"

namespace corvane {

// The first checks of a model dialog that opens with the three blocks of an
// input-output table: a single sector is refused (focus -1, left where it
// is), then each block must name an item and the sectors must come before
// the final demands and the value added. Each failure is shown with the
// warning icon and the dialog's title; the result is the list to focus, or
// nothing when the blocks pass.
std::optional<int> CheckIOTableBlocks(const ListBlocks& lists, RunContext& context);

}  // namespace corvane
