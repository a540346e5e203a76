#include "core/files/link_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "core/files/file_name_parts.h"

namespace corvane {
namespace {

// As many links as the system follows itself before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

bool IsLink(const std::string& name) {
  struct stat info {};
  return ::lstat(name.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::string ReadLink(const std::string& name) {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t length = ::readlink(name.c_str(), buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

std::string LinkTarget(const std::string& name) {
  std::string current = name;
  for (int step = 0; step < kMaxLinks; ++step) {
    if (!IsLink(current)) return current;
    const std::string pointed = ReadLink(current);
    if (pointed.empty()) return name;
    // A relative link is relative to the folder that holds the link.
    current = pointed.front() == kFolderSeparator ? pointed : FolderPart(current) + pointed;
  }
  return name;
}

}  // namespace corvane
