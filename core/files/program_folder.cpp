/*
 * Turns a name into a full path by looking at its first characters. Relative names rest on the
 * program's folder, which falls back on the working folder and, if even that cannot be told, on
 * "/".
 */
#include "core/files/program_folder.h"

#include <filesystem>
#include <system_error>

#include "core/files/drive_list.h"
#include "core/files/file_name_parts.h"

namespace corvane {
namespace {

std::string WorkingFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::string("/") : folder.string();
}

}  // namespace

std::string ProgramFolder(const ProgramState& state) {
  return state.programFolder.empty() ? WorkingFolder() : state.programFolder;
}

std::string CompleteFileName(const ProgramState& state, std::string_view name) {
  if (!name.empty() && name.front() == kFolderSeparator) return std::string(name);
  if (name == "~") return HomeFolder();
  // The slash is required: "~bob/x" is no home folder name here and is joined to the program's
  // folder.
  if (name.starts_with("~/")) return JoinPath(HomeFolder(), name.substr(2));
  return JoinPath(ProgramFolder(state), name);
}

}  // namespace corvane
