#include "core/files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/files/file_error.h"

namespace corvane {
namespace {

constexpr size_t kBufferSize = 1 << 16;

}  // namespace

OutputFile::~OutputFile() { Abandon(); }

int OutputFile::Open(const std::string& target) {
  Abandon();
  error_ = 0;
  target_ = target;
  temporary_ = target + ".corvane-XXXXXX";
  fd_ = mkstemp(temporary_.data());
  if (fd_ < 0) {
    temporary_.clear();
    Fail(errno);
    return error_;
  }
  // A replaced file keeps its permissions; a new one gets the usual ones.
  struct stat existing {};
  fchmod(fd_, ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644);
  buffer_.reserve(kBufferSize);
  return 0;
}

void OutputFile::Write(std::string_view bytes) {
  if (fd_ < 0 || error_ != 0) return;
  buffer_.append(bytes);
  if (buffer_.size() >= kBufferSize) Flush();
}

void OutputFile::WriteLine(std::string_view line) {
  Write(line);
  Write("\r\n");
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
  if (fd_ < 0) return error_ != 0 ? error_ : file_error::kBadFileName;
  Flush();
  if (error_ == 0 && ::fsync(fd_) != 0 && errno != EINVAL) Fail(errno);
  if (::close(fd_) != 0 && error_ == 0) Fail(errno);
  fd_ = -1;
  if (error_ == 0 && std::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
  if (error_ != 0) {
    ::unlink(temporary_.c_str());
  }
  temporary_.clear();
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
