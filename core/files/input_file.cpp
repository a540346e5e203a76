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

}  // namespace corvane
