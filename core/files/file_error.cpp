/*
 * Reduces the many errno values to a few file error codes and turns codes into message texts. The
 * two switches are independent: a new code needs a case in FileErrorText, or it gets the general
 * text at the end.
 */
#include "core/files/file_error.h"

#include <cerrno>

namespace corvane {

int FileErrorCode(int errnoValue) {
  switch (errnoValue) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // the file may not grow any further: no room, as far as the writer can tell
      return file_error::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return file_error::kPermissionDenied;
    case EIO:
    case ENXIO:
    case ENODEV:
      return file_error::kDiskNotReady;
    // The name exists but is the wrong kind of thing, or a part of the path is not a folder.
    case EEXIST:
    case ENOTDIR:
    case EISDIR:
      return file_error::kPathAccess;
    // ENOENT doesn't tell a missing file from a missing folder, so kFileNotFound never comes from
    // this function.
    case ENOENT:
      return file_error::kPathNotFound;
    case ENAMETOOLONG:
    case EINVAL:
      return file_error::kBadFileName;
    default:
      return file_error::kDeviceIo;
  }
}

std::string FileErrorText(int code) {
  switch (code) {
    case file_error::kTypeMismatch:
      return "Type mismatch";
    case file_error::kBadFileName:
      return "Bad file name or number";
    case file_error::kFileNotFound:
      return "File not found";
    case file_error::kNotRegularFile:
      return "Not a regular file";
    case file_error::kDeviceIo:
      return "Device I/O error";
    case file_error::kDiskFull:
      return "Disk full";
    case file_error::kInputPastEnd:
      return "Input past end of file";
    case file_error::kPermissionDenied:
      return "Permission denied";
    case file_error::kDiskNotReady:
      return "Disk not ready";
    case file_error::kPathAccess:
      return "Path/File access error";
    case file_error::kPathNotFound:
      return "Path not found";
    default:
      // Codes without a text of their own end here, kDialogCancelled among them.
      return "Application-defined or object-defined error";
  }
}

}  // namespace corvane
