/*
 * Words a file error around the quoted name, shows it as a warning and returns which box the
 * dialog should turn to.
 */
#include "core/files/report_file_error.h"

#include "core/files/file_error.h"

namespace corvane {

std::string FileErrorMessage(int code, const std::string& name) {
  // The line break comes first, so the name starts a line of its own in each of the messages
  // below.
  const std::string quoted = std::string(1, kLineBreak) + '"' + name + '"';
  if (code == file_error::kPermissionDenied)
    return "Access to file " + quoted + kLineBreak + " denied.";
  if (code == file_error::kDiskNotReady) return FileErrorText(code) + " for file " + quoted + ".";
  return FileErrorText(code) + " for " + quoted + ".";
}

RefusedName ReportFileError(RunContext& context, int code, const std::string& name, int list,
                            int box) {
  context.Show(FileErrorMessage(code, name), MessageIcon::Warning);
  return {list, box, code != file_error::kDiskNotReady};
}

}  // namespace corvane
