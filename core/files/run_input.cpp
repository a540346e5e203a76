/*
 * Keeps a run from writing over what it reads, by comparing the files that names lead to and not
 * their spelling. The lookup returns the matching input's name, and the refusal treats an empty
 * result as leave to go on.
 */
#include "core/files/run_input.h"

#include <sys/stat.h>

#include <algorithm>

#include "core/ports/report_failure.h"

namespace corvane {
namespace {

bool Identify(const std::string& name, struct stat& info) {
  return !name.empty() && ::stat(name.c_str(), &info) == 0;
}

}  // namespace

std::string RunInputAt(const InputFileList& inputs, const std::string& name) {
  struct stat output {};
  if (!Identify(name, output)) return {};
  // A negative count becomes 0 before the cast, which would otherwise make it huge, and a count
  // beyond the array stops at its size.
  const size_t used =
      std::min(static_cast<size_t>(std::max(inputs.count(), 0)), inputs.names.size());
  for (size_t i = 0; i < used; ++i) {
    const std::string& input = inputs.names[i];
    struct stat info {};
    // Inode numbers are unique only within one device, so both must match.
    if (Identify(input, info) && info.st_dev == output.st_dev && info.st_ino == output.st_ino) {
      return input;
    }
  }
  return {};
}

std::optional<Failure> RefuseRunInput(RunContext& context, const InputFileList& inputs,
                                      const std::string& name) {
  const std::string input = RunInputAt(inputs, name);
  if (input.empty()) return std::nullopt;
  const std::string what =
      input == name ? " is an input file of this run." : " is the input file " + input + ".";
  return ReportFailure(context, "File " + name + what + kLineBreak + "Choose another output name.",
                       MessageIcon::Warning);
}

}  // namespace corvane
