/*
 * Decides whether a run may write the output names it was given. Each name in turn is completed
 * and checked, compared with the run's inputs, then with the outputs already accepted, and last
 * put to the user if the file exists. The first refusal ends the check, so the caller gets either
 * all completed names or one failure.
 */
#include "core/files/check_run_outputs.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/files/link_target.h"
#include "core/files/run_input.h"
#include "core/ports/report_failure.h"

namespace corvane {
namespace {

// The path a name comes to once links and "." and ".." are resolved.
std::string ResolvedPath(const std::string& name) {
  std::error_code error;
  // weakly_canonical also takes a path whose end does not exist yet, as a new output's does; on an
  // error the name is compared as it stands.
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(LinkTarget(name), error);
  return error ? name : resolved.string();
}

// Two names of one file: the same path once resolved, or the same existing
// file under two paths (a hard link).
bool SameFile(const std::string& a, const std::string& b) {
  if (ResolvedPath(a) == ResolvedPath(b)) return true;
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool Among(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(),
                     [&name](const std::string& other) { return SameFile(other, name); });
}

std::optional<Failure> RefuseSecondWrite(RunContext& context, const std::string& name) {
  return ReportFailure(context,
                       "File " + name + " would be written twice by this run." + kLineBreak +
                           "Choose another output name.",
                       MessageIcon::Warning);
}

// Nothing is asked when stat finds no file. No and Cancel both come back as a failure; only
// replaceAnswer in the state tells them apart.
std::optional<Failure> AskToReplace(RunContext& context, const std::string& name) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) return std::nullopt;
  const std::string text = "File " + name + " exists." + kLineBreak + "Replace existing file?";
  const MessageAnswer answer =
      context.messages.Show({text, "File Confirm", MessageIcon::Question,
                             MessageButtons::YesNoCancel, Question::ReplaceFile});
  ProgramState& state = context.state;
  state.replaceAnswer = answer == MessageAnswer::Yes  ? ReplaceAnswer::Yes
                        : answer == MessageAnswer::No ? ReplaceAnswer::No
                                                      : ReplaceAnswer::Cancel;
  if (answer == MessageAnswer::Yes) return std::nullopt;
  return Failure{text};
}

}  // namespace

OrFailure<RunOutputs> CheckRunOutputs(RunContext& context, const InputFileList& inputs,
                                      const std::vector<std::string>& names,
                                      const std::vector<std::string>& checked, NameUse use) {
  RunOutputs outputs;
  // A copy, since CheckFileName completes it in place; the completed name is what is compared and
  // returned.
  for (std::string name : names) {
    if (const FileNameCheck check = CheckFileName(context, name, use); !check.ok()) {
      return Failure{check.message};
    }
    std::optional<Failure> refusal = RefuseRunInput(context, inputs, name);
    // With names "a.txt" and "./a.txt" the first can be accepted, but the second resolves to the
    // same path and is refused.
    if (!refusal && (Among(outputs.names, name) || Among(checked, name))) {
      refusal = RefuseSecondWrite(context, name);
    }
    // Asked last, so that nobody confirms replacing a file that the checks above refuse anyway.
    if (!refusal) refusal = AskToReplace(context, name);
    if (refusal) return *refusal;
    outputs.names.push_back(name);
  }
  return outputs;
}

}  // namespace corvane
