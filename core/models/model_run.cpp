/*
 * Provides what surrounds a model's own computation: pointer and caption handling, memory checks,
 * and the filing of reports. RunScope and FileReports work together through the condition warnings
 * met during a run. FileReports puts them at the head of the reports and marks them as reported
 * once the files are written; RunScope, when it ends, reads that mark to choose between a note and
 * a warning. FileReports therefore belongs inside a living RunScope.
 */
#include "core/models/model_run.h"

#include "core/matrix_files/matrix_writer.h"
#include "core/models/finite_results.h"
#include "core/numeric/numeric_threads.h"
#include "core/system/problem_size.h"

namespace corvane {

namespace {

enum class ReportForm { Text, Print };

// A report writer that first gives each warning a line of its own and an
// empty line after them, where a reader of the report meets them first.
ResultReport::Writer OpeningWith(const std::vector<std::string>& warnings,
                                 const ResultReport::Writer& write, ReportForm form) {
  // The writer holds references to `warnings` and `write`, so both must outlive it; FileReports
  // uses it while its own list and arguments still exist.
  return [&warnings, &write, form](ReportFile& file) {
    for (const std::string& line : warnings) {
      if (form == ReportForm::Text) {
        file.Line(line);
      } else {
        file.Record({line});
      }
    }
    // Without warnings no empty line is written, and the report begins with its own first line.
    if (!warnings.empty()) file.EndLine();
    write(file);
  };
}

}  // namespace

RunScope::RunScope(RunContext& context)
    : progress_(context.progress),
      messages_(context.messages),
      errorTitle_(context.state.errorTitle),
      caption_(context.progress.Caption()),
      cancel_(context.progress) {
  progress_.SetBusy(true);
}

RunScope::~RunScope() {
  // Caption and pointer are restored before the loop, so that a warning which waits for the user
  // does not appear under the busy pointer.
  progress_.SetCaption(caption_);
  progress_.SetBusy(false);
  for (const std::string& line : warnings_.Lines()) {
    if (warnings_.reported()) {
      messages_.Note(line);
    } else {
      messages_.Warn({line, errorTitle_, MessageIcon::Warning, MessageButtons::Ok});
    }
  }
}

void ReportNoMemory(RunContext& context, MessageIcon icon) {
  context.Show("The problem is too large for the available memory.", icon);
}

bool FitsMemory(RunContext& context, uint64_t bytes, const std::string& title) {
  const uint64_t obtainable = ObtainableMemory(context.state, NumericThreads());
  // A run that needs exactly what is obtainable is accepted.
  if (bytes <= obtainable) return true;
  context.messages.Show({TooLargeForMemoryText(context.state.accountLimit, obtainable),
                         title.empty() ? context.state.errorTitle : title, MessageIcon::Error,
                         MessageButtons::Ok});
  return false;
}

void ShowSolution(RunContext& context, const std::string& title, const std::string& filedIn) {
  context.messages.Show(
      {"Corvane has arrived at a solution.\rThe solution is filed in:\r" + filedIn, title,
       MessageIcon::Information, MessageButtons::Ok});
}

std::optional<std::string> FileReports(RunContext& context, const InputFileList& inputs,
                                       const std::vector<ReportTable>& tables,
                                       const ResultReport::Writer& writeText,
                                       const ResultReport::Writer& writePrint, std::string& filedIn,
                                       const std::string& textExtension) {
  // Tested before a report is opened, so a result that is not finite leaves no file behind from
  // this call.
  if (!ResultsAreFinite(context, tables)) return std::nullopt;
  const std::vector<std::string> warnings = CurrentConditionWarnings();
  ResultReport report(context, context.state.outputOptions.name, inputs);
  report.SetTextExtension(textExtension);
  if (!report.Write(OpeningWith(warnings, writeText, ReportForm::Text),
                    OpeningWith(warnings, writePrint, ReportForm::Print))) {
    return std::nullopt;
  }
  // Marked only after the reports are written. If writing fails, the mark is not set here, and
  // RunScope shows the warnings to the user instead.
  MarkConditionWarningsReported();
  // Filled in on success alone; SolveAndReport takes an empty list to mean that there is no
  // solution message to show.
  filedIn = report.FileList();
  return report.LastName();
}

}  // namespace corvane
