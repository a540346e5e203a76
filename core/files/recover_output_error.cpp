#include "core/files/recover_output_error.h"

#include "core/files/file_error.h"

namespace corvane {

void RecoverOutputError(RunContext& context) {
  context.progress.SetBusy(false);
  context.Show(FileErrorText(context.state.errorFlag), MessageIcon::Error);
  context.state.errorFlag = 0;
}

}  // namespace corvane
