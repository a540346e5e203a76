/*
 * Checks file names before a run uses them. An input name is first completed and judged as a name,
 * then opened to see that it is there; a refusal travels back as list and box, which the dialog
 * variant turns into focus. Output names go through CheckRunOutputs instead.
 */
#include "core/files/check_file.h"

#include <unistd.h>

#include "core/files/check_file_name.h"
#include "core/files/file_error.h"
#include "core/files/focus_file_box.h"
#include "core/files/input_file.h"
#include "core/files/report_file_error.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

const InputFileList& ListOf(const ProgramState& state, int list) {
  return state.inputFileLists[static_cast<size_t>(list)];
}

// The file is opened as a test and closed again at once. A missing file and one that is not
// regular get their own warning here; other codes go to ReportFileError, whose result is returned
// as it is.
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
    return ReportFileError(context, code, name, list, box);
  }
  return RefusedName{list, box};
}

}  // namespace

std::optional<RefusedName> CheckFile(RunContext& context, int list, int box) {
  // A reference, because CheckFileName completes the name in place and InputExists then opens that
  // stored full path.
  std::string& name =
      context.state.inputFileLists[static_cast<size_t>(list)].names[static_cast<size_t>(box)];
  const FileNameCheck named = CheckFileName(context, name, list, box);
  if (!named.ok()) return named.refused;
  return InputExists(context, list, box);
}

bool CheckFile(RunContext& context, FileBoxes& boxes, int list, int box) {
  const std::optional<RefusedName> refused = CheckFile(context, list, box);
  if (refused) ShowRefusedName(boxes, *refused);
  return !refused;
}

OrFailure<RunOutputs> CheckOutputBox(RunContext& context, FileBoxes& boxes, int list,
                                     const std::vector<std::string>& names) {
  OrFailure<RunOutputs> checked = CheckRunOutputs(context, ListOf(context.state, list), names);
  if (!checked.ok()) FocusFileBox(boxes, list, FileBoxes::kOutputBox);
  return checked;
}

}  // namespace corvane
