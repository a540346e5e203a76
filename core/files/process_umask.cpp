/*
 * Finds the umask by scanning the process's status text and, where that yields no usable value, by
 * asking the system through a set and a restore. The scan takes plain text and touches no file, so
 * it depends on nothing but its argument.
 */
#include "core/files/process_umask.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

namespace corvane {
namespace {

constexpr std::string_view kUmaskLabel = "Umask:";

std::optional<mode_t> OctalAfterBlanks(std::string_view text) {
  size_t at = text.find_first_not_of(" \t");
  if (at == std::string_view::npos) return std::nullopt;
  mode_t mask = 0;
  size_t digits = 0;
  // At most five digits are taken, so the mask cannot overflow; a sixth leaves the scan short of
  // the line's end and the value is refused. "0022" gives 2 * 8 + 2 = 18, which is octal 22.
  for (; at < text.size() && text[at] >= '0' && text[at] <= '7' && digits < 5; ++at, ++digits) {
    mask = static_cast<mode_t>(mask * 8 + static_cast<mode_t>(text[at] - '0'));
  }
  const bool ended = at == text.size() || text[at] == '\n';
  if (digits == 0 || !ended || mask > 0777) return std::nullopt;
  return mask;
}

}  // namespace

std::optional<mode_t> UmaskInStatus(std::string_view status) {
  size_t start = 0;
  while (start < status.size()) {
    // On a last line without a line feed find gives npos, which the minimum turns into the end of
    // the text.
    const size_t end = std::min(status.find('\n', start), status.size());
    const std::string_view line = status.substr(start, end - start);
    if (line.substr(0, kUmaskLabel.size()) == kUmaskLabel) {
      return OctalAfterBlanks(line.substr(kUmaskLabel.size()));
    }
    start = end + 1;
  }
  return std::nullopt;
}

mode_t ProcessUmask() {
  std::ifstream file("/proc/self/status", std::ios::binary);
  // A file that did not open reads as an empty text, which holds no label and so leads to the
  // fallback below.
  const std::string status((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
  if (const std::optional<mode_t> mask = UmaskInStatus(status)) return *mask;
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

}  // namespace corvane
