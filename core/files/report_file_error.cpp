#include "core/files/report_file_error.h"

#include "core/files/file_error.h"
#include "core/files/focus_file_box.h"

namespace corvane {

void ReportFileError(RunContext& context, FileBoxes& boxes, int code, int box) {
  ProgramState& state = context.state;
  state.errorFlag = -1;
  const std::string& name = box == FileBoxes::kOutputBox
                                ? state.outputOptions.name
                                : state.currentList().names[static_cast<size_t>(box)];
  const std::string quoted = std::string(1, kLineBreak) + '"' + name + '"';
  if (code == file_error::kPermissionDenied) {
    context.Show("Access to file " + quoted + kLineBreak + " denied.", MessageIcon::Warning);
  } else if (code == file_error::kDiskNotReady) {
    context.Show(FileErrorText(code) + " for file " + quoted + ".", MessageIcon::Warning);
    return;
  } else {
    context.Show(FileErrorText(code) + " for " + quoted + ".", MessageIcon::Warning);
  }
  FocusFileBox(state, boxes, box);
}

}  // namespace corvane
