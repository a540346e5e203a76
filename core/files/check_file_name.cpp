#include "core/files/check_file_name.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>

#include "core/files/ensure_folders.h"
#include "core/files/file_error.h"
#include "core/files/file_name_parts.h"
#include "core/files/link_target.h"
#include "core/files/program_folder.h"
#include "core/files/report_file_error.h"
#include "core/files/strip_extension.h"

namespace corvane {
namespace {

constexpr std::array<std::string_view, 5> kRefusedExtensions = {"EXE", "DLL", "PIF", "BAT", "COM"};

bool HasRefusedExtension(const std::string& name) {
  const std::string extension = UpperCaseName(ExtensionPart(name));
  return std::find(kRefusedExtensions.begin(), kRefusedExtensions.end(), extension) !=
         kRefusedExtensions.end();
}

std::string InvalidName(const std::string& fileName, std::string_view why = {}) {
  std::string text = "The name of file " + fileName + " is invalid.";
  if (!why.empty()) text += kLineBreak + std::string(why);
  return text;
}

// Why `name` cannot be a file, as the message that says so; "" when it can.
// An existing file can (an output only when it is a regular file, which a
// writer can replace); a folder cannot; a new output name is tried by
// creating the file, which is removed again, and a refusal is told by its
// error. Only a file created here is ever removed. A missing input is left
// to the input check, which says that it does not exist: nothing is created
// beside a file that is only read, nor beside an output whose folder was
// checked. A link stands for the file it points to, which is what a writer
// replaces.
std::string NameProblem(const std::string& name, const std::string& fileName, NameUse use) {
  const bool output = use != NameUse::Input;
  const std::string target = LinkTarget(name);
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return InvalidName(fileName, "It is the name of a folder.");
    if (output && !S_ISREG(info.st_mode)) {
      return InvalidName(fileName, "It is not a regular file.");
    }
    return {};
  }
  if (use != NameUse::Output) return {};
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return FileErrorMessage(FileErrorCode(errno), name);
  ::close(fd);
  if (::unlink(target.c_str()) != 0) return FileErrorMessage(FileErrorCode(errno), name);
  return {};
}

}  // namespace

FileNameCheck CheckFileName(RunContext& context, std::string& name, NameUse use) {
  const bool output = use != NameUse::Input;
  FileNameCheck check;
  name = CompleteFileName(context.state, name);
  const std::string folder = FolderPart(name);
  const std::string fileName = name.substr(folder.size());
  // Outputs are named after their base name: one with none (".txt" alone,
  // or a folder) would be written as a hidden file.
  const bool noName = fileName.empty() || (output && StripExtension(fileName).empty());
  // A name without a file names nothing to write, so no folder is made for
  // it; where no folder may be made, a missing one is told by the trial
  // creation of the file.
  check.badPath = !noName && context.state.createFolders && !EnsureFolders(context, folder);
  std::string problem;
  if (!check.badPath && !noName) {
    problem = HasRefusedExtension(name) ? InvalidName(fileName) : NameProblem(name, fileName, use);
  }
  check.badName = noName || !problem.empty();
  if (check.ok()) return check;
  std::string text;
  if (check.badPath) text += "The path " + folder + " is invalid." + kLineBreak;
  text += noName ? "Add a file name to the path." : problem;
  context.Show(text, MessageIcon::Warning);
  check.message = text;
  return check;
}

FileNameCheck CheckFileName(RunContext& context, std::string& name, int list, int box) {
  FileNameCheck check =
      CheckFileName(context, name, box == FileBoxes::kOutputBox ? NameUse::Output : NameUse::Input);
  check.refused = {list, box};
  return check;
}

}  // namespace corvane
