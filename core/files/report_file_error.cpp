#include "core/files/report_file_error.h"

#include "core/files/file_error.h"
#include "core/files/focus_file_box.h"

namespace corvane {

std::string FileErrorMessage(int code, const std::string& name) {
  const std::string quoted = std::string(1, kLineBreak) + '"' + name + '"';
  if (code == file_error::kPermissionDenied)
    return "Access to file " + quoted + kLineBreak + " denied.";
  if (code == file_error::kDiskNotReady) return FileErrorText(code) + " for file " + quoted + ".";
  return FileErrorText(code) + " for " + quoted + ".";
}

void ReportFileError(RunContext& context, FileBoxes& boxes, int code, const std::string& name,
                     int list, int box) {
  context.Show(FileErrorMessage(code, name), MessageIcon::Warning);
  // A drive that is not ready is no fault of the name in the box.
  if (code != file_error::kDiskNotReady) FocusFileBox(boxes, list, box);
}

}  // namespace corvane
