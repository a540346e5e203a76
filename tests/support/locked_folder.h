#pragma once
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/test_context.h"

namespace corvane::testing {

// A folder this process cannot create files in, even as root (there by
// making it immutable); tests skip where neither works.
class LockedFolder {
 public:
  LockedFolder() {
    path_ = folder_.File("locked");
    std::filesystem::create_directory(path_);
    ::chmod(path_.c_str(), 0555);
    if (::geteuid() == 0) SetImmutable(true);
  }
  ~LockedFolder() {
    if (::geteuid() == 0) SetImmutable(false);
    ::chmod(path_.c_str(), 0755);
  }
  bool locked() const {
    const std::string probe = path_ + "/probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
  }
  const std::string& path() const { return path_; }

 private:
  void SetImmutable(bool on) {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
  }

  TempFolder folder_;
  std::string path_;
};

// Points HOME at a temporary folder for the life of the object, so that
// names generated in the home folder are known.
class TemporaryHome {
 public:
  TemporaryHome() {
    const char* home = std::getenv("HOME");
    saved_ = home != nullptr ? home : "";
    ::setenv("HOME", folder_.path().c_str(), 1);
  }
  ~TemporaryHome() { ::setenv("HOME", saved_.c_str(), 1); }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TempFolder folder_;
  std::string saved_;
};

}  // namespace corvane::testing
