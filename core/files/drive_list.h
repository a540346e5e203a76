#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// A "drive" is a mount point or the user's home folder: the places an output
// can be moved to when its own file system is full.

// The user's home folder ($HOME when it is a full path, else the password
// database's entry, else "/").
std::string HomeFolder();

// The mount points listed in text of the /proc/self/mounts form, in order,
// without pseudo file systems and the system's own trees (/proc, /sys, /dev,
// /run apart from /run/media).
std::vector<std::string> MountPoints(std::string_view mountsText);

// The home folder and the mount points of this process, each once.
std::vector<std::string> KnownDrives();

// Those of KnownDrives that are folders this process may write into.
std::vector<std::string> WritableDrives();

// The drive among `drives` that holds the full path `path`: the longest one
// that is the path itself or one of its folders; "/" when none is.
std::string DriveOf(std::string_view path, const std::vector<std::string>& drives);

// The path below its drive, without a leading "/".
std::string PathBelowDrive(std::string_view path, std::string_view drive);

}  // namespace corvane
