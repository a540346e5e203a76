#include "core/files/fill_input_list.h"

#include "core/files/check_file.h"
#include "core/files/compact_input_list.h"
#include "core/files/file_name_parts.h"
#include "core/files/focus_file_box.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

constexpr int kBoxesPerList = 4;

bool Refuse(RunContext& context, FileBoxes& boxes, const std::string& text,
            const std::string& title, int list, int box) {
  context.messages.Show({text, title, MessageIcon::Warning, MessageButtons::Ok});
  FocusFileBox(boxes, list, box);
  return false;
}

std::string TypeOf(const std::string& name) { return UpperCaseName(LastCharacters(name, 3)); }

// The first name that does not end like the first one, or -1.
int FirstMixedName(const InputFileList& list) {
  for (int i = 1; i <= list.last; ++i) {
    if (TypeOf(list.names[static_cast<size_t>(i)]) != TypeOf(list.names[0])) return i;
  }
  return -1;
}

}  // namespace

bool FillInputList(RunContext& context, FileBoxes& boxes, int list, const InputListTexts& texts) {
  ProgramState& state = context.state;
  InputFileList& names = state.inputFileLists[static_cast<size_t>(list)];
  for (int i = 0; i < kBoxesPerList; ++i) {
    names.names[static_cast<size_t>(i)] = TrimBlanks(boxes.Text(InputBoxOf(list, i)));
  }
  CompactInputList(names);
  for (int i = 0; i < kBoxesPerList; ++i) {
    boxes.SetText(InputBoxOf(list, i), names.names[static_cast<size_t>(i)]);
  }
  if (names.last < 0) {
    boxes.Beep();
    return Refuse(context, boxes, "Enter input-file name(s).", texts.title, list, 0);
  }
  for (int i = 0; i <= names.last; ++i) {
    if (!CheckFile(context, boxes, list, i)) return false;
  }
  const int mixed = FirstMixedName(names);
  if (mixed >= 0) return Refuse(context, boxes, texts.mixedTypes, texts.title, list, mixed);
  return true;
}

}  // namespace corvane
