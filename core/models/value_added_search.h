#pragma once
#include "core/models/io_table_blocks.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The first step of an IO model's run: the caption says so, and a table
// without a positive value added entry in the sector columns is refused
// ("There is no value added.", error icon, "Corvane - Data Error"). True
// when there is value added.
bool SearchValueAdded(RunContext& context, const LabeledMatrix& workspace,
                      const IOTableBlocks& blocks);

}  // namespace corvane
