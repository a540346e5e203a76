/*
 * Runs the name checks of input lists, noting each list before its check, so a refused list counts
 * as taken too.
 */
#include "core/files/typed_names.h"

namespace corvane {

bool TypedNames::Take(RunContext& context, int list, const InputListTexts& texts) {
  taken.push_back(list);
  return Passed(FillInputList(context, list, inputs[list], texts));
}

bool TypedNames::Passed(const std::optional<RefusedName>& refusal) {
  refused = refusal;
  return !refusal.has_value();
}

}  // namespace corvane
