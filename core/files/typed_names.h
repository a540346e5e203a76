#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/files/fill_input_list.h"
#include "core/files/refused_name.h"
#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"

namespace corvane {

// The file names a run is asked to read, as typed in a dialog's boxes or
// given on the command line: up to four names for each input list, by the
// list's number. The checks take them into the state's input lists and
// note what a dialog needs to show them again: the lists they took and
// the name they refused.
struct TypedNames {
  TypedNames() = default;
  explicit TypedNames(std::map<int, std::vector<std::string>> typed) : inputs(std::move(typed)) {}

  std::map<int, std::vector<std::string>> inputs;
  std::vector<int> taken;
  std::optional<RefusedName> refused;

  // FillInputList on the names of input list `list`; false, with the
  // refusal noted, when it refused them.
  bool Take(RunContext& context, int list, const InputListTexts& texts = {});
  // Notes the refusal of another name check; true when there was none.
  bool Passed(const std::optional<RefusedName>& refusal);
};

// Runs `check` on the names in the dialog's boxes of input lists `lists`
// (boxes 0 to 3, or 4 to 7 for lists 2 and up); then each list the check
// took shows again, trimmed and without gaps, and a refused name's box
// takes the focus. Returns what `check` returned.
template <typename Result>
Result CheckBoxedNames(FileBoxes& boxes, std::initializer_list<int> lists,
                       const std::function<Result(TypedNames&)>& check) {
  TypedNames names;
  for (const int list : lists) names.inputs[list] = BoxedNames(boxes, list);
  Result result = check(names);
  for (const int list : names.taken) ShowTakenNames(boxes, list, names.inputs[list]);
  if (names.refused) ShowRefusedName(boxes, *names.refused);
  return result;
}

}  // namespace corvane
