#pragma once
#include <sys/types.h>

#include <optional>
#include <string_view>

namespace corvane {

// The umask on the "Umask:" line of a process status text (as
// /proc/self/status holds it); none when no such line reads as octal.
std::optional<mode_t> UmaskInStatus(std::string_view status);

// The process's umask, read without changing it where the system tells it;
// elsewhere it is set for a moment and put back, which another thread
// creating a file at that moment could see.
mode_t ProcessUmask();

}  // namespace corvane
