#include "core/system/file_probe.h"

#include <sys/stat.h>

#include <fstream>

namespace corvane {

bool FileExists(const std::string& name) {
  // A folder opens for reading on Linux, but it is no file.
  struct stat info {};
  if (stat(name.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  std::ifstream file(name, std::ios::binary);
  return file.is_open();
}

}  // namespace corvane
