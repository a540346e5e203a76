/*
 * Finds files and programs by trying folders in order. CheckProgramFile walks a folder list such
 * as BundledFileFolders returns and reports a miss through Messages, while FindCalculator walks a
 * PATH string and stays silent. Both probe with FileExists, so a directory of the right name does
 * not count.
 */
#include "core/system/program_files.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "core/system/file_probe.h"

namespace corvane {
namespace {

std::string Capitals(std::string text) {
  // The character passes as unsigned because toupper is undefined for negative values, which bytes
  // above 127 can be.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string Joined(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).lexically_normal().string();
}

bool IsExecutableFile(const std::string& name) {
  return FileExists(name) && access(name.c_str(), X_OK) == 0;
}

}  // namespace

std::vector<std::string> BundledFileFolders(const std::string& executableFolder) {
  const std::filesystem::path folder = executableFolder.empty() ? "." : executableFolder;
  // From /opt/app/bin the second folder is /opt/app/share/corvane, worked out from the text alone
  // without following symbolic links.
  return {folder.lexically_normal().string(),
          (folder / ".." / "share" / "corvane").lexically_normal().string()};
}

ProgramFile CheckProgramFile(const std::string& relativeName,
                             const std::vector<std::string>& folders, Messages& messages,
                             const std::string& title, const std::function<void()>& beforeMessage) {
  ProgramFile file;
  for (const std::string& folder : folders) {
    file.fullName = Joined(folder, relativeName);
    if (FileExists(file.fullName)) {
      file.found = true;
      return file;
    }
  }
  // After a miss the name is the last one tried; with no folders it is still empty and falls back
  // to the relative name.
  if (file.fullName.empty()) file.fullName = relativeName;
  if (beforeMessage) beforeMessage();
  messages.Show({"Cannot find file " + Capitals(file.fullName), title, MessageIcon::Information,
                 MessageButtons::Ok});
  return file;
}

std::string FindCalculator(const std::string& searchPath) {
  static constexpr const char* kCalculators[] = {
      "gnome-calculator", "kcalc",       "mate-calc", "galculator",
      "qalculate-gtk",    "speedcrunch", "xcalc"};
  // Programs form the outer loop, so list order outranks path order: a gnome-calculator in the
  // last folder beats a kcalc in the first.
  for (const char* program : kCalculators) {
    std::string_view rest = searchPath;
    while (!rest.empty()) {
      const size_t colon = rest.find(':');
      const std::string folder(rest.substr(0, colon));
      rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
      if (folder.empty()) continue;
      const std::string candidate = Joined(folder, program);
      if (IsExecutableFile(candidate)) return candidate;
    }
  }
  return {};
}

}  // namespace corvane
