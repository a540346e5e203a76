/*
 * Builds an impact multipliers request from the dialog's selection and decides whether it may run.
 * From copies the choices without judging them; CheckImpactMultipliers then tests the blocks, the
 * effect rows and the households in that order. The first refusal shows a message and returns the
 * control to focus, and an empty result means that all the tests passed.
 */
#include "core/models/impact_request.h"

#include <algorithm>
#include <string>

#include "core/models/io_table_checks.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

// Shows the text and hands back the focus, so a check can refuse in a single return statement.
std::optional<int> Refuse(int focus, const std::string& text, RunContext& context) {
  context.Show(text, MessageIcon::Warning);
  return focus;
}

std::optional<int> CheckEffects(const ImpactMultipliersRequest& q, const LabeledMatrix& m,
                                RunContext& context) {
  if (q.effects.empty()) return Refuse(kEffectList, "Select effect rows.", context);
  for (const int row : q.effects) {
    // Both ends count as sectors: with sectors 1 to 10, row 10 is refused and row 11 passes. The
    // row need not lie in the value added block.
    if (row >= q.s1 && row <= q.s2) {
      return Refuse(kEffectList,
                    "Effect row " + std::to_string(row) + " (" + TrimBlanks(m.rowLabel(row)) +
                        ") is a sector row." + kLineBreak +
                        "Effects are measured on rows other than the sectors.",
                    context);
    }
  }
  return std::nullopt;
}

std::optional<int> CheckHouseholds(const ImpactMultipliersRequest& q, RunContext& context) {
  // True when exactly one of the two is named. The focus goes to the one left out: row 12 with
  // column 0 leads to the column box.
  if ((q.householdRow > 0) != (q.householdColumn > 0)) {
    return Refuse(q.householdRow > 0 ? kHouseholdColumnBox : kHouseholdRowBox,
                  "Name both the household income row and the household consumption column, "
                  "or neither.",
                  context);
  }
  if (!q.closed()) return std::nullopt;
  if (q.householdRow < q.e1 || q.householdRow > q.e2) {
    return Refuse(kHouseholdRowBox, "The household income row must be one of the value added rows.",
                  context);
  }
  if (q.householdColumn < q.f1 || q.householdColumn > q.f2) {
    return Refuse(kHouseholdColumnBox,
                  "The household consumption column must be one of the final demand columns.",
                  context);
  }
  return std::nullopt;
}

}  // namespace

ImpactMultipliersRequest ImpactMultipliersRequest::From(const AccountSelection& s, int householdRow,
                                                        int householdColumn,
                                                        MatrixFileChoice files) {
  ImpactMultipliersRequest q;
  // Assigns the inherited block bounds alone; the request's own fields are filled below.
  static_cast<IOTableBlocks&>(q) = IOTableBlocks::From(s);
  q.effects = s.MarkedItems(kEffectList);
  q.householdRow = householdRow;
  q.householdColumn = householdColumn;
  q.files = files;
  return q;
}

ListBlocks ImpactMultipliersRequest::Lists() const {
  ListBlocks lists = IOTableBlocks::Lists();
  // The marked rows are reduced to their lowest and highest. With none marked the entry stays as
  // the base made it, since minmax_element would have nothing to point at.
  if (!effects.empty()) {
    const auto [low, high] = std::minmax_element(effects.begin(), effects.end());
    lists[kEffectList] = {*low, *high};
  }
  return lists;
}

std::optional<int> CheckImpactMultipliers(const ImpactMultipliersRequest& request,
                                          const LabeledMatrix& workspace, RunContext& context) {
  // The blocks come first because the later checks compare rows and columns with their bounds.
  const std::optional<int> focus = CheckIOTableBlocks(request.Lists(), context);
  if (focus) return focus;
  if (auto refused = CheckEffects(request, workspace, context)) return refused;
  return CheckHouseholds(request, context);
}

}  // namespace corvane
