#include "core/report/result_report.h"

#include <utility>

#include "core/files/run_input.h"
#include "core/files/strip_extension.h"
#include "core/ports/cancel_scope.h"
#include "core/report/closing_lines.h"

namespace corvane {
namespace {

// WriteOnce's answer when a report would replace an input (error codes are positive).
constexpr int kInputRefused = -1;

}  // namespace

ResultReport::ResultReport(RunContext& context, const std::string& name,
                           const InputFileList& inputs)
    : ResultReport(context, name, inputs, [](RunContext& run, int code, std::string& failed) {
        return RecoverOutputError(run, code, failed);
      }) {}

ResultReport::ResultReport(RunContext& context, const std::string& name,
                           const InputFileList& inputs, ErrorRecovery recovery)
    : context_(context), name_(name), inputs_(inputs), recovery_(std::move(recovery)) {}

bool ResultReport::Write(const Writer& writeText, const Writer& writePrint) {
  const CancelScope watched(context_.progress);
  for (;;) {
    const int error = WriteOnce(writeText, writePrint);
    if (error == kInputRefused) return false;
    if (error == 0) {
      // A recovery may have moved the reports to another name.
      const std::string& shown = textName_.empty() ? printName_ : textName_;
      if (!shown.empty()) context_.state.reportPath = shown;
      return true;
    }
    if (recovery_(context_, error, name_) == Recovery::GiveUp) {
      return false;
    }
  }
}

int ResultReport::WriteOnce(const Writer& writeText, const Writer& writePrint) {
  textName_.clear();
  printName_.clear();
  stamp_ = StampText(context_.Now());
  const OutputOptions& options = context_.state.outputOptions;
  const std::string base = StripExtension(name_);
  if ((options.text && RefuseRunInput(context_, inputs_, base + textExtension_)) ||
      (options.print && RefuseRunInput(context_, inputs_, base + ".prn"))) {
    return kInputRefused;
  }
  OutputSet set;
  if (options.text) WriteFile(set, base + textExtension_, writeText);
  if (options.print && set.error() == 0) WriteFile(set, base + ".prn", writePrint);
  if (const int error = set.Commit(); error != 0) {
    name_ = set.failedName();  // the recovery works on the failing file's name
    return error;
  }
  if (options.text) textName_ = base + textExtension_;
  if (options.print) printName_ = base + ".prn";
  return 0;
}

void ResultReport::WriteFile(OutputSet& set, const std::string& name, const Writer& writer) {
  ReportFile file(context_.progress, stamp_);
  if (file.Open(set, name) == 0) writer(file);
}

std::string ResultReport::FileList() const {
  std::string list;
  if (!textName_.empty()) list += textName_ + kLineBreak;
  return list + printName_;
}

const std::string& ResultReport::LastName() const {
  return printName_.empty() ? textName_ : printName_;
}

}  // namespace corvane
