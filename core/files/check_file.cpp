#include "core/files/check_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "core/files/check_file_name.h"
#include "core/files/file_error.h"
#include "core/files/focus_file_box.h"
#include "core/files/input_file.h"
#include "core/files/report_file_error.h"
#include "core/files/run_input.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

bool Fail(FileBoxes& boxes, int list, int box) {
  FocusFileBox(boxes, list, box);
  return false;
}

const InputFileList& ListOf(const ProgramState& state, int list) {
  return state.inputFileLists[static_cast<size_t>(list)];
}

bool IsNoInput(RunContext& context, FileBoxes& boxes, int list) {
  return !RefuseRunInput(context, ListOf(context.state, list), context.state.outputOptions.name) ||
         Fail(boxes, list, FileBoxes::kOutputBox);
}

bool MayReplaceOutput(RunContext& context, FileBoxes& boxes) {
  ProgramState& state = context.state;
  struct stat info {};
  if (::stat(state.outputOptions.name.c_str(), &info) != 0) return true;
  const MessageAnswer answer = context.messages.Show(
      {"File " + state.outputOptions.name + " exists." + kLineBreak + "Replace existing file?",
       "File Confirm", MessageIcon::Question, MessageButtons::YesNoCancel, Question::ReplaceFile});
  state.replaceAnswer = answer == MessageAnswer::Yes  ? ReplaceAnswer::Yes
                        : answer == MessageAnswer::No ? ReplaceAnswer::No
                                                      : ReplaceAnswer::Cancel;
  return answer == MessageAnswer::Yes || Fail(boxes, 0, FileBoxes::kOutputBox);
}

bool InputExists(RunContext& context, FileBoxes& boxes, int list, int box) {
  const std::string& name = ListOf(context.state, list).names[static_cast<size_t>(box)];
  int fd = -1;
  const int code = OpenInputFile(name, fd);
  if (code == 0) {
    ::close(fd);
    return true;
  }
  const std::string shown = TrimTrailingBlanks(name);
  if (code == file_error::kPathNotFound) {
    context.Show("File: " + shown + " does not exist.", MessageIcon::Warning);
  } else if (code == file_error::kNotRegularFile) {
    context.Show("File: " + shown + " is not a regular file.", MessageIcon::Warning);
  } else {
    ReportFileError(context, boxes, code, list, box);
    return false;
  }
  return Fail(boxes, list, box);
}

}  // namespace

bool CheckFile(RunContext& context, FileBoxes& boxes, int list, int box) {
  ProgramState& state = context.state;
  std::string& name =
      box == FileBoxes::kOutputBox
          ? state.outputOptions.name
          : state.inputFileLists[static_cast<size_t>(list)].names[static_cast<size_t>(box)];
  if (!CheckFileName(context, boxes, name, list, box).ok()) return Fail(boxes, list, box);
  if (box != FileBoxes::kOutputBox) return InputExists(context, boxes, list, box);
  return IsNoInput(context, boxes, list) && MayReplaceOutput(context, boxes);
}

}  // namespace corvane
