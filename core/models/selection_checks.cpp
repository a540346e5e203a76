/*
 * Tests the blocks selected in a dialog's lists against rules and, for the first rule broken,
 * shows its message and returns the list to focus; a separate test refuses a model of one sector.
 */
#include "core/models/selection_checks.h"

namespace corvane {
namespace {

std::optional<int> Refuse(int focus, const std::string& text, Messages& messages,
                          const std::string& title) {
  messages.Show({text, title, MessageIcon::Warning, MessageButtons::Ok});
  return focus;
}

}  // namespace

std::optional<int> CheckSelection(const ListBlocks& blocks,
                                  const std::vector<ValidityRule>& validity,
                                  const std::vector<OrderRule>& order, Messages& messages,
                                  const std::string& title) {
  const auto block = [&blocks](int list) { return blocks.at(static_cast<size_t>(list)); };
  // Validity comes first because the order rules compare first and last items, which say little
  // about a block that is not valid.
  for (const ValidityRule& rule : validity) {
    if (!block(rule.list).IsValid()) return Refuse(rule.list, rule.message, messages, title);
  }
  for (const OrderRule& rule : order) {
    // Blocks may leave a gap but not share an item: 1 to 5 before 6 to 8 passes, 1 to 5 before 5
    // to 8 is refused.
    if (block(rule.before).last >= block(rule.after).first) {
      return Refuse(rule.focus, rule.message, messages, title);
    }
  }
  return std::nullopt;
}

std::optional<int> CheckSelection(const AccountSelection& selection,
                                  const std::vector<ValidityRule>& validity,
                                  const std::vector<OrderRule>& order, Messages& messages,
                                  const std::string& title) {
  return CheckSelection(BlocksOf(selection), validity, order, messages, title);
}

// True means refused: a first block from 3 to 3 gets the message, 3 to 4 passes.
bool RefuseOneSector(const ListBlocks& blocks, RunContext& context) {
  if (blocks[0].first < blocks[0].last) return false;
  context.Show("A one sector model is not accepted.", MessageIcon::Warning);
  return true;
}

bool RefuseOneSector(const AccountSelection& selection, RunContext& context) {
  return RefuseOneSector(BlocksOf(selection), context);
}

}  // namespace corvane
