#include "core/models/selection_checks.h"

namespace corvane {
namespace {

std::optional<int> Refuse(int focus, const std::string& text, Messages& messages,
                          const std::string& title) {
  messages.Show({text, title, MessageIcon::Warning, MessageButtons::Ok});
  return focus;
}

}  // namespace

std::optional<int> CheckSelection(const AccountSelection& selection,
                                  const std::vector<ValidityRule>& validity,
                                  const std::vector<OrderRule>& order, Messages& messages,
                                  const std::string& title) {
  for (const ValidityRule& rule : validity) {
    if (!selection.IsValid(rule.list)) return Refuse(rule.list, rule.message, messages, title);
  }
  for (const OrderRule& rule : order) {
    if (selection.last(rule.before) >= selection.first(rule.after)) {
      return Refuse(rule.focus, rule.message, messages, title);
    }
  }
  return std::nullopt;
}

bool RefuseOneSector(const AccountSelection& selection, RunContext& context) {
  if (selection.first(0) < selection.last(0)) return false;
  context.Show("A one sector model is not accepted.", MessageIcon::Warning);
  return true;
}

}  // namespace corvane
