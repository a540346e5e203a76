/*
 * Opens a regular file and reads it whole, in two steps joined by the descriptor. ReadOpenFile
 * closes that descriptor even when reading fails, so its caller must not close it again.
 */
#include "core/files/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/files/file_error.h"

namespace corvane {

int OpenInputFile(const std::string& path, int& fd) {
  fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that no such file can exist; FileErrorCode would call it an access error.
    return errno == ENOTDIR ? file_error::kPathNotFound : FileErrorCode(errno);
  }
  struct stat info {};
  int code = 0;
  if (::fstat(fd, &info) != 0) {
    code = FileErrorCode(errno);
  } else if (!S_ISREG(info.st_mode)) {
    code = file_error::kNotRegularFile;
  }
  if (code != 0) {
    ::close(fd);
    fd = -1;
  }
  return code;
}

int ReadOpenFile(int fd, std::string& bytes) {
  bytes.clear();
  struct stat info {};
  // The size is only a hint for the reservation; the loop reads until the end, whatever the size
  // was.
  if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[1 << 16];
  int code = 0;
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count > 0) {
      bytes.append(buffer, static_cast<size_t>(count));
    } else if (count == 0) {
      // A read interrupted by a signal falls through and is tried again.
      break;
    } else if (errno != EINTR) {
      code = FileErrorCode(errno);
      break;
    }
  }
  ::close(fd);
  return code;
}

}  // namespace corvane
