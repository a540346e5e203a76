#include "core/files/check_file_name.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "core/files/ensure_folders.h"
#include "core/files/file_name_parts.h"
#include "core/files/focus_file_box.h"
#include "core/files/program_folder.h"

namespace corvane {
namespace {

constexpr std::array<std::string_view, 5> kRefusedExtensions = {"EXE", "DLL", "PIF", "BAT", "COM"};

// Whether a file of that name can exist: an existing file can; a folder
// cannot be a file name; a new name is tried by creating the file, which is
// removed again. Only a file created here is ever removed.
bool CanBeFile(const std::string& name) {
  struct stat info {};
  if (::stat(name.c_str(), &info) == 0) return !S_ISDIR(info.st_mode);
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return ::unlink(name.c_str()) == 0;
}

bool HasRefusedExtension(const std::string& name) {
  const std::string extension = UpperCaseName(ExtensionPart(name));
  return std::find(kRefusedExtensions.begin(), kRefusedExtensions.end(), extension) !=
         kRefusedExtensions.end();
}

std::string FailureText(const FileNameCheck& check, const std::string& folder,
                        const std::string& fileName) {
  std::string text;
  if (check.badPath) text += "The path " + UpperCaseName(folder) + " is invalid." + kLineBreak;
  if (check.badName) {
    text += fileName.empty() ? "Add a file name to the path."
                             : "The name of file " + UpperCaseName(fileName) + " is invalid.";
  }
  return text;
}

}  // namespace

FileNameCheck CheckFileName(RunContext& context, FileBoxes& boxes, std::string& name, int box) {
  FileNameCheck check;
  name = CompleteFileName(context.state, name);
  const std::string folder = FolderPart(name);
  const std::string fileName = name.substr(folder.size());
  check.badName = fileName.empty();
  check.badPath = !EnsureFolders(context, folder);
  if (!check.badPath) {
    if (!fileName.empty() && !CanBeFile(name)) check.badName = true;
    if (HasRefusedExtension(name)) check.badName = true;
  }
  if (check.ok()) return check;
  context.Show(FailureText(check, folder, fileName), MessageIcon::Warning);
  FocusFileBox(context.state, boxes, box);
  return check;
}

}  // namespace corvane
