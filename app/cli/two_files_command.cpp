/*
 * Runs one two-matrix task from parsed options, without a dialog. The options fill a fresh
 * ProgramState and a request, the names and request are checked, and only then does the task run.
 * The outcome is reduced to an exit code, 0 for success and 1 otherwise.
 */
#include "app/cli/two_files_command.h"

#include "app/cli/console_ports.h"
#include "app/cli/interrupt_stop.h"
#include "app/cli/option_kinds.h"
#include "core/models/two_matrix_run.h"
#include "core/values/label_text.h"

namespace corvane::cli {

int RunTwoFilesTool(int16_t taskCode, const MatrixToolOptions& options, std::ostream& out,
                    std::ostream& err) {
  ProgramState state;
  state.accountLimit = options.accountLimit;
  state.createFolders = false;
  ConsoleMessages messages(out, err, {ReplaceAnswer(options.replace)});
  SilentProgress progress{Interrupted};
  RunContext context{state, messages, progress};
  state.tableLayout = options.tableLayout;

  state.taskCode = taskCode;
  // taskCode must be one that FindTwoMatrixTask knows, since its result is dereferenced directly.
  state.errorTitle = TwoMatrixErrorTitle(*FindTwoMatrixTask(taskCode));
  state.outputOptions.Choose(options.text, options.wk1, options.types.csv, options.types.xlsx);
  const std::string output = TrimBlanks(options.output);
  // Each matrix has its own stated size, A before B, matching the order of the name lists below.
  TwoMatrixRequest request{taskCode,
                           {options.rows, options.columns},
                           {options.rowsB, options.columnsB},
                           options.totalsOnFile};
  TypedNames names({{kMatrixAList, options.input}, {kMatrixBList, options.inputB}});
  if (CheckTwoMatrixRequest(context, names, request, output)) return 1;

  const RunResult<ToolResult, TwoMatrixFailure> done = RunTwoMatrixTask(context, request);
  // The tasks that hand the matrices on to a dialog of their own save nothing here.
  if (done.ok()) return done.value().handedOn ? 1 : 0;
  const TwoMatrixFailure& failure = done.failure();
  // Other failures skip the size check, as they have no differing size to judge.
  if (failure.end == RunEnd::ReadFailed && failure.found.differs) {
    CheckFoundSize(messages, failure.found.rows, failure.found.columns, 1, 1, state.accountLimit,
                   state.accountLimit);
  }
  return 1;
}

}  // namespace corvane::cli
