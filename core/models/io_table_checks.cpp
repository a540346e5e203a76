/*
 * Gates a run on its three table blocks: the single-sector refusal comes first, and a table that
 * passes it goes to the shared selection check with the texts and order pairs given here.
 */
#include "core/models/io_table_checks.h"

#include "core/models/io_table_blocks.h"
#include "core/models/selection_checks.h"

namespace corvane {

std::optional<int> CheckIOTableBlocks(const ListBlocks& lists, RunContext& context) {
  // The -1 is still a refusal, so callers must test whether a value is present.
  if (RefuseOneSector(lists, context)) return -1;
  return CheckSelection(lists,
                        {{kSectorList, "Select sectors."},
                         {kFinalDemandList, "Select final demand columns."},
                         {kValueAddedList, "Select value added rows."}},
                        {{kSectorList, kFinalDemandList, kSectorList,
                          "Overlapping, inconsistent selection of sectors and final demands."},
                         {kSectorList, kValueAddedList, kSectorList,
                          "Overlapping, inconsistent selection of sectors and value added rows."}},
                        context.messages, context.state.errorTitle);
}

}  // namespace corvane
