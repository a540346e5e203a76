#include "core/files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/files/file_error.h"
#include "core/files/link_target.h"
#include "core/files/process_umask.h"
#include "core/ports/cancel_scope.h"

namespace corvane {
namespace {

constexpr size_t kBufferSize = 1 << 16;
constexpr mode_t kNewFileMode = 0666;

// The mode the written file ends with: that of the regular file it
// replaces, else what a new file gets (mkstemp makes 0600).
mode_t ModeFor(const std::string& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    return existing.st_mode & 07777;
  }
  return kNewFileMode & ~ProcessUmask();
}

}  // namespace

OutputFile::~OutputFile() { Abandon(); }

int OutputFile::Open(const std::string& name) {
  Abandon();
  error_ = 0;
  name_ = name;
  target_ = LinkTarget(name);
  temporary_ = target_ + ".corvane-XXXXXX";
  fd_ = mkstemp(temporary_.data());
  if (fd_ < 0) {
    temporary_.clear();
    Fail(errno);
    return error_;
  }
  mode_ = ModeFor(target_);
  ::fchmod(fd_, mode_);
  buffer_.reserve(kBufferSize);
  return 0;
}

void OutputFile::Write(std::string_view bytes) {
  if (fd_ < 0 || error_ != 0) return;
  buffer_.append(bytes);
  if (buffer_.size() < kBufferSize) return;
  Flush();
  // Every 64 KB a cancelled run stops; the file's owner drops the temporary.
  StopIfRunCancelled();
}

void OutputFile::WriteLine(std::string_view line) {
  Write(line);
  Write("\r\n");
}

void OutputFile::WriteByName(const std::function<int(const std::string& temporary)>& write) {
  if (fd_ < 0 || error_ != 0) return;
  Flush();
  if (error_ != 0) return;
  if (const int errnoValue = write(temporary_); errnoValue != 0) {
    Fail(errnoValue);
    return;
  }
  // The library may have renamed a file of its own over the temporary one:
  // what is synced, and the mode, must be those of the file now there.
  const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    Fail(errno);
    return;
  }
  ::close(fd_);
  fd_ = fd;
  ::fchmod(fd_, mode_);
}

void OutputFile::Flush() {
  size_t done = 0;
  while (done < buffer_.size() && error_ == 0) {
    const ssize_t written = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (written < 0) {
      if (errno != EINTR) Fail(errno);
    } else {
      done += static_cast<size_t>(written);
    }
  }
  buffer_.clear();
}

int OutputFile::Commit() {
  if (Finish() != 0) return error_;
  return Publish();
}

int OutputFile::Finish() {
  if (fd_ < 0) {
    if (error_ == 0 && temporary_.empty()) error_ = file_error::kBadFileName;
    if (error_ != 0) Abandon();
    return error_;
  }
  Flush();
  if (error_ == 0 && ::fsync(fd_) != 0 && errno != EINVAL) Fail(errno);
  if (::close(fd_) != 0 && error_ == 0) Fail(errno);
  fd_ = -1;
  if (error_ != 0) Abandon();
  return error_;
}

int OutputFile::Publish() {
  if (fd_ >= 0 && Finish() != 0) return error_;
  if (error_ == 0 && temporary_.empty()) error_ = file_error::kBadFileName;
  if (error_ == 0 && std::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
  if (error_ != 0) {
    Abandon();
  } else {
    temporary_.clear();
  }
  return error_;
}

void OutputFile::Abandon() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
  buffer_.clear();
}

void OutputFile::Fail(int errnoValue) {
  if (error_ == 0) error_ = FileErrorCode(errnoValue);
}

}  // namespace corvane
