#pragma once
#include <optional>

#include "core/models/list_blocks.h"
#include "core/ports/run_context.h"

namespace corvane {

// The lists of the projection dialog when it describes a commodity by
// industry use matrix for the production technology conversion.
enum UseMatrixList {
  kIndustryList = 0,
  kCommodityList = 1,
  kPrimaryInputList = 2,
  kUseFinalDemandList = 3
};

// The checks of the dialog's OK in this mode, in order: more than one
// industry, every block valid, commodities above the primary inputs and
// industries left of the final demands. Each failure is shown with the
// warning icon and the calling dialog's title; the result is the list to
// focus (-1 to leave the focus where it is), or nothing when the
// description may be used.
std::optional<int> CheckUseMatrixDescription(const ListBlocks& description, RunContext& context);

}  // namespace corvane
