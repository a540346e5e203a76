#include "core/files/mapped_input_file.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/files/file_error.h"
#include "core/files/input_file.h"

namespace corvane {
namespace {

// Pages are given back in runs of this many bytes, so that a reader that
// reports every line costs a system call only now and then.
constexpr size_t kReleaseStep = size_t{8} << 20;

}  // namespace

MappedInputFile::~MappedInputFile() {
  if (base_ != nullptr) ::munmap(base_, size_);
}

int MappedInputFile::Open(const std::string& path) {
  int fd = -1;
  if (const int code = OpenInputFile(path, fd); code != 0) return code;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int code = FileErrorCode(errno);
    ::close(fd);
    return code;
  }
  const size_t size = static_cast<size_t>(info.st_size);
  if (size < kMappedFrom) return ReadOpenFile(fd, read_);
  int code = 0;
  void* base = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (base == MAP_FAILED) {
    code = FileErrorCode(errno);
  } else {
    ::madvise(base, size, MADV_SEQUENTIAL);
    base_ = base;
    size_ = size;
  }
  ::close(fd);
  return code;
}

void MappedInputFile::ReleaseBefore(size_t position) {
  if (base_ == nullptr || position < released_ + kReleaseStep) return;
  static const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  const size_t end = std::min(position, size_) / page * page;
  if (end <= released_) return;
  ::madvise(static_cast<char*>(base_) + released_, end - released_, MADV_DONTNEED);
  released_ = end;
}

}  // namespace corvane
