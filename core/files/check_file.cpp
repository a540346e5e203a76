#include "core/files/check_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "core/files/check_file_name.h"
#include "core/files/file_error.h"
#include "core/files/input_file.h"
#include "core/files/report_file_error.h"
#include "core/files/run_input.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

const InputFileList& ListOf(const ProgramState& state, int list) {
  return state.inputFileLists[static_cast<size_t>(list)];
}

bool IsNoInput(RunContext& context, int list) {
  return !RefuseRunInput(context, ListOf(context.state, list), context.state.outputOptions.name);
}

bool MayReplaceOutput(RunContext& context) {
  ProgramState& state = context.state;
  struct stat info {};
  if (::stat(state.outputOptions.name.c_str(), &info) != 0) return true;
  const MessageAnswer answer = context.messages.Show(
      {"File " + state.outputOptions.name + " exists." + kLineBreak + "Replace existing file?",
       "File Confirm", MessageIcon::Question, MessageButtons::YesNoCancel, Question::ReplaceFile});
  state.replaceAnswer = answer == MessageAnswer::Yes  ? ReplaceAnswer::Yes
                        : answer == MessageAnswer::No ? ReplaceAnswer::No
                                                      : ReplaceAnswer::Cancel;
  return answer == MessageAnswer::Yes;
}

std::optional<RefusedName> InputExists(RunContext& context, int list, int box) {
  const std::string& name = ListOf(context.state, list).names[static_cast<size_t>(box)];
  int fd = -1;
  const int code = OpenInputFile(name, fd);
  if (code == 0) {
    ::close(fd);
    return std::nullopt;
  }
  const std::string shown = TrimTrailingBlanks(name);
  if (code == file_error::kPathNotFound) {
    context.Show("File: " + shown + " does not exist.", MessageIcon::Warning);
  } else if (code == file_error::kNotRegularFile) {
    context.Show("File: " + shown + " is not a regular file.", MessageIcon::Warning);
  } else {
    return ReportFileError(context, code, list, box);
  }
  return RefusedName{list, box};
}

}  // namespace

std::optional<RefusedName> CheckFile(RunContext& context, int list, int box) {
  ProgramState& state = context.state;
  const bool output = box == FileBoxes::kOutputBox;
  std::string& name =
      output ? state.outputOptions.name
             : state.inputFileLists[static_cast<size_t>(list)].names[static_cast<size_t>(box)];
  const FileNameCheck named = CheckFileName(context, name, list, box);
  if (!named.ok()) return named.refused;
  if (!output) return InputExists(context, list, box);
  if (IsNoInput(context, list) && MayReplaceOutput(context)) return std::nullopt;
  return RefusedName{list, box};
}

bool CheckFile(RunContext& context, FileBoxes& boxes, int list, int box) {
  const std::optional<RefusedName> refused = CheckFile(context, list, box);
  if (refused) ShowRefusedName(boxes, *refused);
  return !refused;
}

}  // namespace corvane
