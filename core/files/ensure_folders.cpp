/*
 * Creates a folder path from the top level down, stopping at the first level that can't be made.
 * The busy sign is cleared before a failure is shown.
 */
#include "core/files/ensure_folders.h"

#include <sys/stat.h>

#include <cerrno>

#include "core/files/file_name_parts.h"

namespace corvane {
namespace {

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// One level: an existing folder is fine, anything else there is a failure.
bool MakeLevel(const std::string& level) {
  if (IsFolder(level)) return true;
  if (::mkdir(level.c_str(), 0777) == 0) return true;
  // Another process may have made the folder between the test and mkdir, which is success as well.
  return errno == EEXIST && IsFolder(level);
}

bool MakeAllLevels(const std::string& folder) {
  // Starting at 1 skips the root slash: "/a/b/" gives "/a", then "/a/b".
  for (size_t end = folder.find(kFolderSeparator, 1); end != std::string::npos;
       end = folder.find(kFolderSeparator, end + 1)) {
    if (!MakeLevel(folder.substr(0, end))) return false;
  }
  return true;
}

}  // namespace

bool EnsureFolders(RunContext& context, const std::string& folder) {
  context.progress.SetBusy(true);
  std::string levels = folder;
  // The loop only sees levels that end in a separator, so without this the last folder would not
  // be made.
  if (levels.empty() || levels.back() != kFolderSeparator) levels += kFolderSeparator;
  const bool made = MakeAllLevels(levels);
  context.progress.SetBusy(false);
  if (!made) {
    context.Show("Error while attempting to create file folders on destination drive.",
                 MessageIcon::Warning);
  }
  return made;
}

}  // namespace corvane
