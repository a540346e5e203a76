#pragma once
#include <string>

namespace corvane {

// The error codes that file operations report to their callers; the
// recovery after an output error tells them apart.
namespace file_error {
constexpr int kTypeMismatch = 13;
constexpr int kBadFileName = 52;
constexpr int kFileNotFound = 53;
constexpr int kNotRegularFile = 54;  // a folder, pipe, socket or device where a file was wanted
constexpr int kDeviceIo = 57;
constexpr int kDiskFull = 61;
constexpr int kInputPastEnd = 62;
constexpr int kPermissionDenied = 70;
constexpr int kDiskNotReady = 71;
constexpr int kPathAccess = 75;
constexpr int kPathNotFound = 76;
constexpr int kDialogCancelled = 32755;
}  // namespace file_error

// The code for an errno value of the operating system.
int FileErrorCode(int errnoValue);

// The standard text of an error code ("Disk full", "Permission denied", ...).
std::string FileErrorText(int code);

}  // namespace corvane
