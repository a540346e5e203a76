#include "core/system/file_probe.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace corvane {
namespace {

constexpr const char* kProbeName = "corvane-write-probe.$$$";

}  // namespace

bool FileExists(const std::string& name) {
  // A folder opens for reading on Linux, but it is no file.
  struct stat info {};
  if (stat(name.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  std::ifstream file(name, std::ios::binary);
  return file.is_open();
}

bool DirectoryWritable(const std::string& folder) {
  const std::string probe = (std::filesystem::path(folder) / kProbeName).string();
  std::FILE* file = std::fopen(probe.c_str(), "wb");
  if (file == nullptr) return false;
  std::fclose(file);
  std::remove(probe.c_str());
  return true;
}

}  // namespace corvane
