/*
 * Runs a one-matrix tool from parsed options. The options are translated into the program state,
 * the prepared answers and a request; the request is checked, and only then is the tool run on an
 * empty workspace. The exit status is 0 only if the run succeeds and does not hand its matrix on.
 */
#include "app/cli/one_file_command.h"

#include <algorithm>

#include "app/cli/console_ports.h"
#include "app/cli/interrupt_stop.h"
#include "app/cli/option_kinds.h"
#include "core/models/one_file_run.h"
#include "core/models/one_file_task.h"
#include "core/values/label_text.h"
#include "core/values/task_code.h"

namespace corvane::cli {
namespace {

// Tests presence only, so a type given twice with --to has the same effect as once.
bool Chosen(const std::vector<std::string>& types, const char* type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

OneFileRequest RequestOf(int16_t taskCode, const MatrixToolOptions& options) {
  OneFileRequest request;
  request.taskCode = taskCode;
  // Solve states its size differently: 4 equations with 2 right-hand sides give rows 4 and columns
  // 2, although the files hold 6 columns.
  if (taskCode == task::kSolve) {
    request.rows = options.equations;
    request.columns = options.rightHandSides;
    request.rescaleEquations = options.rescale;
  } else {
    request.rows = options.rows;
    request.columns = options.columns;
  }
  // The scale is switched whenever a constant was given, 0 included; otherwise the request keeps
  // its default scale.
  if (options.constant) {
    request.scale = OneFileRequest::Scale::Constant;
    request.constant = *options.constant;
  }
  return request;
}

}  // namespace

int RunOneFileTool(int16_t taskCode, const MatrixToolOptions& options, std::ostream& out,
                   std::ostream& err) {
  ProgramState state;
  state.accountLimit = options.accountLimit;
  state.createFolders = false;
  ConsoleMessages messages(
      out, err,
      {ReplaceAnswer(options.replace),
       {Question::ZeroConstant, "--yes sets every element to zero.", options.yes}});
  SilentProgress progress{Interrupted};
  RunContext context{state, messages, progress};
  state.tableLayout = options.tableLayout;

  // The result of the lookup is dereferenced at once, so taskCode must belong to a known
  // one-matrix task.
  state.errorTitle = OneFileErrorTitle(*FindOneFileTask(taskCode));
  const bool translation = taskCode == task::kFileTranslation;
  if (translation) {
    // The flags go by position: text, WK1, CSV, XLSX, then DIF. This differs from the order of the
    // types in the help of --to.
    state.outputOptions.Choose(Chosen(options.to, "txt"), Chosen(options.to, "wk1"),
                               Chosen(options.to, "csv"), Chosen(options.to, "xlsx"),
                               Chosen(options.to, "dif"));
  } else {
    state.outputOptions.Choose(options.text, options.wk1, options.types.csv, options.types.xlsx);
  }
  const std::string output = TrimBlanks(options.output);
  const OneFileRequest request = RequestOf(taskCode, options);
  TypedNames names({{0, options.input}});
  // A true result means refused, so the run stops before anything is read.
  if (CheckOneFileRequest(context, names, request, output)) return 1;

  LabeledMatrix workspace;
  const RunResult<ToolResult, ToolFailure> done = RunOneFile(context, request, workspace);
  // The tasks that hand the matrix on to a dialog of their own save nothing here.
  if (done.ok()) return done.value().handedOn ? 1 : 0;
  const ToolFailure& failure = done.failure();
  // The size found is looked at only after a failed read. The check reports through the message
  // port, and the status stays 1 whatever it returns.
  if (failure.end == RunEnd::ReadFailed && failure.found.differs) {
    CheckFoundSize(messages, failure.found.rows, failure.found.columns, 1, 1, state.accountLimit,
                   state.accountLimit);
  }
  return 1;
}

}  // namespace corvane::cli
