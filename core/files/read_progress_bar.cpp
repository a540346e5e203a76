/*
 * Turns a running byte count into a percentage for the bar, and after each update works out the
 * byte count below which the next calls can return at once.
 */
#include "core/files/read_progress_bar.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace corvane {

void ReadProgressBar::Report(uint64_t bytesRead) {
  if (bytesRead < nextCheck_ || total_ == 0) return;
  const auto percent = static_cast<int>(
      std::lround(100.0 * static_cast<double>(bytesRead) / static_cast<double>(total_)));
  if (percent > lastShown_) {
    progress_.SetBar(std::min(percent, 100));
    // With 1000 bytes in all, a report at 100 shows 10 and stores 13; the next check is then at
    // 135, where 13.5 rounds to 14.
    lastShown_ = percent + 3;
  }
  // Below this many bytes the percentage cannot round above lastShown_.
  nextCheck_ = static_cast<uint64_t>((lastShown_ + 0.5) * static_cast<double>(total_) / 100.0);
}

uint64_t ReadProgressBar::TotalLength(const InputFileList& list) {
  uint64_t total = 0;
  for (int i = 0; i < list.count(); ++i) {
    std::error_code error;
    const uintmax_t length = std::filesystem::file_size(list.names[static_cast<size_t>(i)], error);
    if (!error) total += static_cast<uint64_t>(length);
  }
  return total;
}

}  // namespace corvane
