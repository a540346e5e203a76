/*
 * Takes the names typed for an input list into the run's state and checks them there. TakenList
 * trims and closes gaps, and the checks then rely on the names standing at 0 to `last`. The first
 * failure ends the checks and names the box at fault. The overload for dialogs runs the same
 * checks on the names in the boxes.
 */
#include "core/files/fill_input_list.h"

#include "core/files/check_file.h"
#include "core/files/compact_input_list.h"
#include "core/files/file_name_parts.h"
#include "core/files/focus_file_box.h"
#include "core/files/typed_names.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

constexpr int kBoxesPerList = 4;

RefusedName Refuse(RunContext& context, const std::string& text, const std::string& title,
                   RefusedName refused) {
  context.messages.Show({text, title, MessageIcon::Warning, MessageButtons::Ok});
  return refused;
}

// The last three characters in capitals, so "a.txt" and "B.TXT" both give "TXT".
std::string TypeOf(const std::string& name) { return UpperCaseName(LastCharacters(name, 3)); }

// The first name that does not end like the first one, or -1.
int FirstMixedName(const InputFileList& list) {
  // Needs a list without gaps: names[0] is the measure for the rest, and a single name can't be
  // mixed.
  for (int i = 1; i <= list.last; ++i) {
    if (TypeOf(list.names[static_cast<size_t>(i)]) != TypeOf(list.names[0])) return i;
  }
  return -1;
}

}  // namespace

InputFileList TakenList(const std::vector<std::string>& typed) {
  InputFileList names;
  // Names beyond the list's fixed size are ignored; places without a typed name stay empty.
  for (size_t i = 0; i < typed.size() && i < names.names.size(); ++i) {
    names.names[i] = TrimBlanks(typed[i]);
  }
  CompactInputList(names);
  return names;
}

std::optional<RefusedName> FillInputList(RunContext& context, int list,
                                         const std::vector<std::string>& typed,
                                         const InputListTexts& texts) {
  // A reference into the run's state: CheckFile gets only the indices of list and name, so the
  // list must be stored before the loop. It stays stored when a check fails.
  InputFileList& names = context.state.inputFileLists[static_cast<size_t>(list)];
  names = TakenList(typed);
  if (names.last < 0) {
    return Refuse(context, "Enter input-file name(s).", texts.title, {list, 0, true, true});
  }
  for (int i = 0; i <= names.last; ++i) {
    if (auto refused = CheckFile(context, list, i)) return refused;
  }
  // Comes last, so a name that CheckFile refuses is reported before mixed types are.
  const int mixed = FirstMixedName(names);
  if (mixed >= 0) return Refuse(context, texts.mixedTypes, texts.title, {list, mixed});
  return std::nullopt;
}

bool FillInputList(RunContext& context, FileBoxes& boxes, int list, const InputListTexts& texts) {
  return CheckBoxedNames<bool>(boxes, {list},
                               [&](TypedNames& names) { return names.Take(context, list, texts); });
}

std::vector<std::string> BoxedNames(const FileBoxes& boxes, int list) {
  std::vector<std::string> typed;
  for (int i = 0; i < kBoxesPerList; ++i) typed.push_back(boxes.Text(InputBoxOf(list, i)));
  return typed;
}

void ShowTakenNames(FileBoxes& boxes, int list, const std::vector<std::string>& typed) {
  const InputFileList names = TakenList(typed);
  // Goes over all the boxes, not just up to `last`, so that boxes emptied by closing a gap are
  // cleared.
  for (int i = 0; i < kBoxesPerList; ++i) {
    boxes.SetText(InputBoxOf(list, i), names.names[static_cast<size_t>(i)]);
  }
}

}  // namespace corvane
