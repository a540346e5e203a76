#pragma once
#include <cstdint>

#include "core/ports/progress.h"
#include "core/values/input_file_list.h"

namespace corvane {

// The bar of a read of several files, as the share of their bytes read so
// far: it moves only when the share has passed the last shown one by three
// points, which keeps the updates cheap on files of many short lines.
class ReadProgressBar {
 public:
  ReadProgressBar(Progress& progress, uint64_t totalBytes)
      : progress_(progress), total_(totalBytes) {}
  // Over the lengths of the files of the list (a file that cannot be read counts 0).
  ReadProgressBar(Progress& progress, const InputFileList& list)
      : ReadProgressBar(progress, TotalLength(list)) {}

  // Called after every line or record: the byte threshold keeps the common case to one comparison.
  void Report(uint64_t bytesRead);

  static uint64_t TotalLength(const InputFileList& list);

 private:
  Progress& progress_;
  uint64_t total_;
  int lastShown_ = 0;
  uint64_t nextCheck_ = 0;
};

}  // namespace corvane
