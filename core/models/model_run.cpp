#include "core/models/model_run.h"

#include "core/matrix_files/matrix_writer.h"
#include "core/models/finite_results.h"
#include "core/system/problem_size.h"

namespace corvane {

RunScope::RunScope(Progress& progress)
    : progress_(progress), caption_(progress.Caption()), cancel_(progress) {
  progress_.SetBusy(true);
}

RunScope::~RunScope() {
  progress_.SetCaption(caption_);
  progress_.SetBusy(false);
}

void ReportNoMemory(RunContext& context, MessageIcon icon) {
  context.Show("The problem is too large for the available memory.", icon);
}

bool FitsMemory(RunContext& context, uint64_t bytes, const std::string& title) {
  const uint64_t obtainable = ObtainableMemory(context.state);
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
                                       const ResultReport::Writer& writePrint,
                                       std::string& filedIn) {
  if (!ResultsAreFinite(context, tables)) return std::nullopt;
  ResultReport report(context, context.state.outputOptions.name, inputs);
  if (!report.Write(writeText, writePrint)) return std::nullopt;
  filedIn = report.FileList();
  return report.LastName();
}

}  // namespace corvane
