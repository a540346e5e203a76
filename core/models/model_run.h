#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/models/run_result.h"
#include "core/numeric/condition_warnings.h"
#include "core/ports/cancel_scope.h"
#include "core/ports/run_context.h"
#include "core/report/report_table.h"
#include "core/report/result_report.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// What every model's run shares around its own steps.

// Restores the dialog's caption and the pointer however the run ends, lets
// a cancel stop the run's numerical work between its blocks, and at the end
// passes on each warning of a poorly conditioned system the run met: a note
// when its reports carry them too (see FileReports), otherwise a warning
// under the dialog's title that the window shows (standard error in batch
// runs either way).
class RunScope {
 public:
  explicit RunScope(RunContext& context);
  ~RunScope();
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  Progress& progress_;
  Messages& messages_;
  const std::string& errorTitle_;
  std::string caption_;
  CancelScope cancel_;
  ConditionWarnings warnings_;
};

// Want of memory before a computing phase, with the dialog's title.
void ReportNoMemory(RunContext& context, MessageIcon icon = MessageIcon::Error);

// Whether a run that holds `bytes` at once fits the memory the system can
// still give, the address-space limit and the BLAS's buffers counted
// (problem_size.h). Otherwise the run is refused before anything
// is allocated, under `title` (the dialog's own when empty): past the
// default limit the system would promise the memory and fail half-way.
bool FitsMemory(RunContext& context, uint64_t bytes, const std::string& title = {});

// The closing message of a run whose reports were written: "Corvane has
// arrived at a solution." and the list of the reports, under the model's
// own title (information icon).
void ShowSolution(RunContext& context, const std::string& title, const std::string& filedIn);

// Files a solved run's reports: when every value of `tables` is finite, the
// text and print reports are written under the output name (ResultReport),
// each opening with the run's warnings of poorly conditioned systems, and
// `filedIn` gets their names for the closing message. Returns the name of
// the last report, or nothing when a value was not finite or the user gave
// up after a file error (the failure was reported). No report replaces one
// of `inputs`. The text report takes `textExtension`.
std::optional<std::string> FileReports(RunContext& context, const InputFileList& inputs,
                                       const std::vector<ReportTable>& tables,
                                       const ResultReport::Writer& writeText,
                                       const ResultReport::Writer& writePrint, std::string& filedIn,
                                       const std::string& textExtension = ".txt");

// Runs a model's steps (model.Run(), which returns what the run produced,
// or nothing after it showed a failure) with the busy pointer; the caption
// and the pointer are back before the closing message, which follows when
// the run filed reports (model.filedIn()).
template <typename Model>
auto SolveAndReport(RunContext& run, Model& model, const std::string& solutionTitle) {
  decltype(model.Run()) produced;
  {
    RunScope scope(run);
    produced = model.Run();
  }
  if (produced && !model.filedIn().empty()) ShowSolution(run, solutionTitle, model.filedIn());
  return produced;
}

// A model's whole run: the model is built on the run's context
// (Model(run, inputs...)) and solved and reported (SolveAndReport); its
// failure names the message that ended the run (RecordFailure).
template <typename Model, typename... Inputs>
auto RunModel(RunContext& context, const std::string& solutionTitle, Inputs&&... inputs) {
  return RecordFailure(context, [&](RunContext& run) {
    Model model(run, inputs...);
    return SolveAndReport(run, model, solutionTitle);
  });
}

}  // namespace corvane
