#pragma once
#include <string>

#include "core/ports/run_context.h"

namespace corvane {

// What every model's run shares around its own steps.

// Restores the dialog's caption and the pointer however the run ends.
class RunScope {
 public:
  explicit RunScope(Progress& progress);
  ~RunScope();
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  Progress& progress_;
  std::string caption_;
};

// Want of memory before a computing phase, with the dialog's title.
void ReportNoMemory(RunContext& context);

// The closing message of a run whose reports were written: "Corvane has
// arrived at a solution." and the list of the reports, under the model's
// own title (information icon).
void ShowSolution(RunContext& context, const std::string& title, const std::string& filedIn);

// Runs a model's steps (model.Run(), whose outcome says whether it solved)
// with the busy pointer; the caption and the pointer are back before the
// closing message, which follows when the run filed reports
// (model.filedIn()). errorFlag is 0 afterwards: failures were reported.
template <typename Model>
auto RunModel(RunContext& context, Model& model, const std::string& solutionTitle) {
  decltype(model.Run()) outcome;
  {
    RunScope scope(context.progress);
    outcome = model.Run();
  }
  if (outcome.solved && !model.filedIn().empty()) {
    ShowSolution(context, solutionTitle, model.filedIn());
  }
  context.state.errorFlag = 0;
  return outcome;
}

}  // namespace corvane
