#include "core/report/result_report.h"

#include <utility>

#include "core/files/recover_output_error.h"
#include "core/files/strip_extension.h"
#include "core/report/closing_lines.h"

namespace corvane {
namespace {

constexpr int16_t kWriteAgain = -1;

}  // namespace

ResultReport::ResultReport(RunContext& context) : ResultReport(context, RecoverOutputError) {}

ResultReport::ResultReport(RunContext& context, Recovery recovery)
    : context_(context), recovery_(std::move(recovery)) {}

bool ResultReport::Write(const Writer& writeText, const Writer& writePrint) {
  for (;;) {
    const int error = WriteOnce(writeText, writePrint);
    if (error == 0) {
      context_.state.errorFlag = 0;
      // A recovery may have moved the reports to another name.
      const std::string& shown = textName_.empty() ? printName_ : textName_;
      if (!shown.empty()) context_.state.reportPath = shown;
      return true;
    }
    context_.state.errorFlag = static_cast<int16_t>(error);
    recovery_(context_);
    if (context_.state.errorFlag != kWriteAgain) {
      context_.state.errorFlag = -1;
      return false;
    }
    context_.state.errorFlag = 0;
  }
}

int ResultReport::WriteOnce(const Writer& writeText, const Writer& writePrint) {
  textName_.clear();
  printName_.clear();
  stamp_ = StampText(context_.Now());
  OutputOptions& options = context_.state.outputOptions;
  options.name = StripExtension(options.name);
  if (options.text) {
    if (const int error = WriteFile(".txt", writeText, textName_)) return error;
  }
  if (options.print) {
    if (const int error = WriteFile(".prn", writePrint, printName_)) return error;
  }
  return 0;
}

int ResultReport::WriteFile(const std::string& extension, const Writer& writer,
                            std::string& writtenName) {
  OutputOptions& options = context_.state.outputOptions;
  const std::string base = options.name;
  ReportFile file(context_.progress, stamp_);
  int error = file.Open(base + extension);
  if (error == 0) {
    writer(file);
    error = file.Commit();
  }
  if (error != 0) {
    file.Abandon();
    options.name = file.name();  // the recovery works on the failing file's name
    return error;
  }
  writtenName = file.name();
  return 0;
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
