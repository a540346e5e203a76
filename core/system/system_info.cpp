/*
 * Reads facts about the running Linux system: the kernel's name and version, the memory figures
 * and the folder of the executable. A source that cannot be read gives an empty or default result
 * instead of an exception. TakeNumber serves both parsers, eating digits from the front of a view
 * so that the caller goes on from what is left.
 */
#include "core/system/system_info.h"

#include <sys/utsname.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace corvane {
namespace {

// The leading decimal number of text, moving text past it; 0 when there is none.
uint64_t TakeNumber(std::string_view& text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for 64 bits also ends here as 0.
  if (error != std::errc()) return 0;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return value;
}

uint64_t KilobytesField(std::string_view line, std::string_view key) {
  if (line.substr(0, key.size()) != key) return 0;
  line.remove_prefix(key.size());
  const uint64_t kilobytes = TakeNumber(line);
  constexpr uint64_t kMaxKilobytes = UINT64_MAX / 1024;
  // "MemTotal: 2048 kB" gives 2048 * 1024 = 2097152 bytes; a product that would overflow is held
  // at the maximum.
  return kilobytes > kMaxKilobytes ? UINT64_MAX : kilobytes * 1024;
}

}  // namespace

SystemVersion ReadSystemVersion() {
  utsname names{};
  if (uname(&names) != 0) return {};
  SystemVersion version;
  version.name = names.sysname;
  std::string_view release = names.release;
  // "6.8.0-45-generic" gives 6 and leaves ".8.0-45-generic", from which the minor number 8 is
  // taken; the rest is ignored.
  version.major = static_cast<int>(TakeNumber(release));
  if (!release.empty() && release.front() == '.') {
    release.remove_prefix(1);
    version.minor = static_cast<int>(TakeNumber(release));
  }
  return version;
}

std::string SystemVersionText(const SystemVersion& version) {
  if (version.name.empty()) return {};
  return version.name + " " + std::to_string(version.major) + "." + std::to_string(version.minor);
}

MemoryStatus ParseMemoryInfo(std::string_view text) {
  MemoryStatus status;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline takes all that is left; npos + 1 would wrap to 0 and the loop
    // would not end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // A line with another key yields 0, which leaves the figure as it was.
    if (const uint64_t bytes = KilobytesField(line, "MemTotal:")) status.physicalTotal = bytes;
    if (const uint64_t bytes = KilobytesField(line, "MemAvailable:")) {
      status.physicalAvailable = bytes;
    }
    if (const uint64_t bytes = KilobytesField(line, "SwapFree:")) status.swapFree = bytes;
  }
  return status;
}

MemoryStatus ReadMemoryStatus() {
  std::ifstream file("/proc/meminfo");
  std::ostringstream text;
  text << file.rdbuf();
  return ParseMemoryInfo(text.str());
}

std::string ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return executable.parent_path().string();
}

}  // namespace corvane
