#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// The running kernel, as uname reports it ("Linux", 6, 1).
struct SystemVersion {
  std::string name;
  int major = 0;
  int minor = 0;
};

SystemVersion ReadSystemVersion();

// "Linux 6.1", or empty when the system could not be asked.
std::string SystemVersionText(const SystemVersion& version);

// Physical and virtual memory in bytes; zero when unknown.
struct MemoryStatus {
  uint64_t physicalTotal = 0;
  uint64_t physicalAvailable = 0;
  uint64_t swapFree = 0;

  // What a new allocation can still be given without paging the system to death.
  uint64_t Obtainable() const { return physicalAvailable + swapFree; }
};

// Reads /proc/meminfo.
MemoryStatus ReadMemoryStatus();

// The fields of a /proc/meminfo text; unknown or malformed lines are passed over.
MemoryStatus ParseMemoryInfo(std::string_view text);

// The folder that holds the running executable, without a trailing "/";
// empty when the system does not say.
std::string ExecutableFolder();

}  // namespace corvane
