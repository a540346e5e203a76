/*
 * Finds the places an output can go and splits a path into its drive and the rest. The mounts text
 * is parsed line by line, filtered and joined with the home folder, which comes first; the
 * writable drives are then picked from that list by asking the file system. DriveOf and
 * PathBelowDrive work on strings alone, so they need full paths and drives written without a
 * trailing slash, as AddOnce leaves them.
 */
#include "core/files/drive_list.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace corvane {
namespace {

constexpr std::array<std::string_view, 22> kPseudoFileSystems = {
    "proc",       "sysfs",    "devtmpfs",  "devpts",         "cgroup",      "cgroup2",
    "securityfs", "debugfs",  "tracefs",   "pstore",         "bpf",         "mqueue",
    "hugetlbfs",  "configfs", "fusectl",   "autofs",         "binfmt_misc", "rpc_pipefs",
    "nsfs",       "efivarfs", "selinuxfs", "fuse.gvfsd-fuse"};

// Compares whole path components: "/run/media" is under "/run", but "/running" is not, because the
// character after the prefix must be a slash. The root needs its own case, since it already ends
// in that slash.
bool IsUnder(std::string_view path, std::string_view folder) {
  if (folder == "/") return !path.empty() && path.front() == '/';
  return path == folder ||
         (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/');
}

bool IsSystemTree(std::string_view mountPoint) {
  if (IsUnder(mountPoint, "/run")) return !IsUnder(mountPoint, "/run/media");
  return IsUnder(mountPoint, "/proc") || IsUnder(mountPoint, "/sys") || IsUnder(mountPoint, "/dev");
}

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// The mounts file writes blanks, tabs, new lines and backslashes in names as
// a backslash and three octal digits.
std::string DecodeMountField(std::string_view field) {
  std::string decoded;
  for (size_t i = 0; i < field.size(); ++i) {
    // All three digits must lie inside the field; a backslash without them is copied as it stands.
    const bool octal = field[i] == '\\' && i + 3 < field.size() && IsOctal(field[i + 1]) &&
                       IsOctal(field[i + 2]) && IsOctal(field[i + 3]);
    if (octal) {
      // Each digit gives three bits: "\040" becomes 0, 32 and 0, together 32, a blank.
      decoded += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                                   (field[i + 3] - '0'));
      i += 3;
    } else {
      decoded += field[i];
    }
  }
  return decoded;
}

// Slashes at the end go first, so that two spellings of one folder count as a duplicate; the
// earliest entry keeps its place.
void AddOnce(std::vector<std::string>& drives, std::string drive) {
  while (drive.size() > 1 && drive.back() == '/') drive.pop_back();
  if (std::find(drives.begin(), drives.end(), drive) == drives.end()) drives.push_back(drive);
}

std::string ReadMountsFile() {
  std::ifstream in("/proc/self/mounts");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  const passwd* entry = getpwuid(getuid());
  if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') return entry->pw_dir;
  return "/";
}

std::vector<std::string> MountPoints(std::string_view mountsText) {
  std::vector<std::string> points;
  std::istringstream lines{std::string(mountsText)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, point, type;
    // The fields are split at blanks before decoding, because a decoded name may itself contain
    // blanks. Lines with fewer than three fields are skipped.
    if (!(fields >> device >> point >> type)) continue;
    point = DecodeMountField(point);
    if (point.empty() || point.front() != '/') continue;
    if (std::find(kPseudoFileSystems.begin(), kPseudoFileSystems.end(), type) !=
        kPseudoFileSystems.end())
      continue;
    if (IsSystemTree(point)) continue;
    AddOnce(points, point);
  }
  return points;
}

std::vector<std::string> KnownDrives() {
  std::vector<std::string> drives;
  AddOnce(drives, HomeFolder());
  for (std::string& point : MountPoints(ReadMountsFile())) AddOnce(drives, std::move(point));
  return drives;
}

std::vector<std::string> WritableDrives() {
  std::vector<std::string> writable;
  for (std::string& drive : KnownDrives()) {
    struct stat info {};
    // stat follows symbolic links, so a link to a folder counts as a folder; a drive that can't be
    // examined is left out.
    if (::stat(drive.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
        ::access(drive.c_str(), W_OK) == 0) {
      writable.push_back(std::move(drive));
    }
  }
  return writable;
}

std::string DriveOf(std::string_view path, const std::vector<std::string>& drives) {
  std::string best = "/";
  for (const std::string& drive : drives) {
    // With "/home" and "/home/u" in the list, "/home/u/x" gets "/home/u", whatever their order.
    // "/" is the starting value and never has to match.
    if (drive.size() > best.size() && IsUnder(path, drive)) best = drive;
  }
  return best;
}

std::string PathBelowDrive(std::string_view path, std::string_view drive) {
  // The drive is cut off by length without comparing it, so it must be the one DriveOf gave for
  // this path. The min keeps substr from throwing when the path is the shorter one.
  std::string_view rest = drive == "/" ? path : path.substr(std::min(drive.size(), path.size()));
  while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  return std::string(rest);
}

}  // namespace corvane
