#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// The bytes of a regular file, mapped read-only instead of copied: a reader
// sees them whole, and the pages it has passed can be given back, so that a
// large file never takes its own size in memory next to the matrix it fills.
class MappedInputFile {
 public:
  MappedInputFile() = default;
  MappedInputFile(const MappedInputFile&) = delete;
  MappedInputFile& operator=(const MappedInputFile&) = delete;
  ~MappedInputFile();

  // Maps the file (see OpenInputFile for what is refused); returns 0 or a
  // file error code.
  int Open(const std::string& path);

  std::string_view bytes() const { return {static_cast<const char*>(base_), size_}; }

  // Gives back the memory of the pages wholly before `position`. The bytes
  // stay readable: a page read again comes back from the file.
  void ReleaseBefore(size_t position);

 private:
  void* base_ = nullptr;
  size_t size_ = 0;
  size_t released_ = 0;
};

}  // namespace corvane
