#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// The bytes of a regular file for a reader that sees them whole. A large
// file is mapped read-only instead of copied, and the pages the reader has
// passed can be given back, so that it never takes its own size in memory
// next to the matrix it fills. A smaller one is simply read: the page faults
// of a fresh mapping cost more than the copy, and its size does not matter.
class MappedInputFile {
 public:
  MappedInputFile() = default;
  MappedInputFile(const MappedInputFile&) = delete;
  MappedInputFile& operator=(const MappedInputFile&) = delete;
  ~MappedInputFile();

  // Files from this size on are mapped.
  static constexpr size_t kMappedFrom = size_t{64} << 20;

  // Maps or reads the file (see OpenInputFile for what is refused); returns
  // 0 or a file error code.
  int Open(const std::string& path);

  std::string_view bytes() const {
    return base_ != nullptr ? std::string_view(static_cast<const char*>(base_), size_) : read_;
  }

  // Gives back the memory of the mapped pages wholly before `position`. The
  // bytes stay readable: a page read again comes back from the file.
  void ReleaseBefore(size_t position);

 private:
  void* base_ = nullptr;
  size_t size_ = 0;
  size_t released_ = 0;
  std::string read_;  // a smaller file's bytes
};

}  // namespace corvane
