#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/models/account_selection.h"
#include "core/models/list_blocks.h"
#include "core/ports/messages.h"
#include "core/ports/run_context.h"

namespace corvane {

// A list whose block must name at least one item, and what to say when it
// does not ("Select sectors.").
struct ValidityRule {
  int list;
  std::string message;
};

// The block of `before` must end before the block of `after` begins
// (last[before] < first[after]); a breach is reported with `message` and
// sends the focus to `focus`.
struct OrderRule {
  int before;
  int after;
  int focus;
  std::string message;
};

// Applies the validity rules, then the order rules, each in the given order,
// and stops at the first broken one: its message is shown with the warning
// icon and `title`. Returns the list that should take the focus, or nothing
// when the blocks pass.
std::optional<int> CheckSelection(const ListBlocks& blocks,
                                  const std::vector<ValidityRule>& validity,
                                  const std::vector<OrderRule>& order, Messages& messages,
                                  const std::string& title);
std::optional<int> CheckSelection(const AccountSelection& selection,
                                  const std::vector<ValidityRule>& validity,
                                  const std::vector<OrderRule>& order, Messages& messages,
                                  const std::string& title);

// The first check of every dialog that names a sector block (its list 0):
// a block of a single sector is refused, with the dialog's title. True when
// refused; the focus stays where it is.
bool RefuseOneSector(const ListBlocks& blocks, RunContext& context);
bool RefuseOneSector(const AccountSelection& selection, RunContext& context);

}  // namespace corvane
