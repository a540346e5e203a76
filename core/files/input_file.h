#pragma once
#include <string>

namespace corvane {

// Opens a file for reading without ever waiting: a named pipe without a
// writer would otherwise hold open() for ever. Only a regular file is
// accepted; a folder, a pipe, a socket or a device gives kNotRegularFile.
// Returns 0 and the open descriptor in fd (the caller closes it), or a file
// error code: kPathNotFound when no such file exists, else the errno mapping.
int OpenInputFile(const std::string& path, int& fd);

// Reads an open file to its end into bytes (its size reserved first) and
// closes it. Returns 0 or a file error code.
int ReadOpenFile(int fd, std::string& bytes);

}  // namespace corvane
