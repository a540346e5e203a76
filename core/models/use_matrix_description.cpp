/*
 * Checks the four blocks of a use matrix description, first for a single sector and then by rules
 * that CheckSelection applies in order.
 */
#include "core/models/use_matrix_description.h"

#include "core/models/selection_checks.h"

namespace corvane {

std::optional<int> CheckUseMatrixDescription(const ListBlocks& description, RunContext& context) {
  if (RefuseOneSector(description, context)) return -1;
  // Touching blocks are allowed, shared rows are not: commodities ending at row 40 need primary
  // inputs from 41 on.
  return CheckSelection(
      description,
      {{kIndustryList, "Select industries."},
       {kCommodityList, "Select commodity rows."},
       {kPrimaryInputList, "Select primary input rows."},
       {kUseFinalDemandList, "Select final demand columns."}},
      {{kCommodityList, kPrimaryInputList, kCommodityList,
        "Overlapping, inconsistent selection of commodities and primary input rows."},
       {kIndustryList, kUseFinalDemandList, kIndustryList,
        "Overlapping, inconsistent selection of industries and final demand columns."}},
      context.messages, context.state.errorTitle);
}

}  // namespace corvane
