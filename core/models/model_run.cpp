#include "core/models/model_run.h"

namespace corvane {

RunScope::RunScope(Progress& progress) : progress_(progress), caption_(progress.Caption()) {
  progress_.SetBusy(true);
}

RunScope::~RunScope() {
  progress_.SetCaption(caption_);
  progress_.SetBusy(false);
}

void ReportNoMemory(RunContext& context) {
  context.Show("The problem is too large for the available memory.", MessageIcon::Error);
}

void ShowSolution(RunContext& context, const std::string& title, const std::string& filedIn) {
  context.messages.Show(
      {"Corvane has arrived at a solution.\rThe solution is filed in:\r" + filedIn, title,
       MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace corvane
