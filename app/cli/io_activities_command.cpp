#include "app/cli/io_activities_command.h"

#include "core/models/io_projection.h"
#include "core/values/task_code.h"

namespace corvane::cli {

void IoActivitiesCommand::DefineOptions(CLI::App& command) {
  DefineTableOptions(command);
  AddRange(command, "--exogenous", exogenous_,
           "the exogenous demand columns to project (default: the last column)");
  AddFlag(command, "--all", all_, "project the primary inputs too, not only the outputs");
  DefineRunOptions(command, "save the Leontief inverse as a matrix instead of reports");
}

void IoActivitiesCommand::CheckOptions() const {
  CheckTableOptions();
  if (exogenous_) CheckInside("--exogenous", *exogenous_, columns_, "stated columns");
}

int IoActivitiesCommand::Run(std::ostream& out, std::ostream& err) {
<<<<<<< HEAD
  Session session(out, err, {ReplaceAnswer(replace_)});
  if (!ReadTable(session, task::kIoActivities)) return 1;
  session.state.errorTitle = "Projections Error";
  AccountSelection selection = TableSelection();
=======
  ProgramState state;
  ConsoleMessages messages(out, err, {ReplaceAnswer(replace_)});
  SilentProgress progress;
  RunContext context{state, messages, progress};
  NamedFileBoxes boxes;

  state.taskCode = 1;
  state.leakagesOn = leakages_;
  state.multipliersOnly = multipliersOnly_;
  state.outputOptions.text = text_;
  state.outputOptions.print = print_;
  for (size_t i = 0; i < inputs_.size(); ++i) boxes.SetText(static_cast<int>(i), inputs_[i]);
  if (!FillInputList(context, boxes, 0)) return 1;
  const std::string output = TrimBlanks(output_);
  boxes.SetText(FileBoxes::kOutputBox, output);
  if (const auto refusal = CheckOutputChoice(state.outputOptions, output)) {
    messages.Show({refusal->text, refusal->title, refusal->icon, MessageButtons::Ok});
    return 1;
  }
  if (!CheckOutputNames(context, boxes, output)) return 1;

  LabeledMatrix workspace;
  FoundSize found;
  if (!ReadWorkspace(context, workspace, rows_, columns_, found)) {
    if (found.differs) {
      CheckFoundSize(messages, found.rows, found.columns, 1, 1, kMaxIndex, kMaxIndex);
    }
    return 1;
  }
  state.numberFormat = ModelNumberFormat(state);
  state.errorTitle = "Projections Error";
>>>>>>> main
  // The dialog's default exogenous block is the last column.
  const IndexRange exogenous = exogenous_.value_or(IndexRange{columns_, columns_});
  selection.SetBlock(kExogenousList, static_cast<int16_t>(exogenous.first),
                     static_cast<int16_t>(exogenous.last));
  if (CheckIOProjection(selection, columns_, session.context)) return 1;
  const IOProjectionOutcome outcome = RunIOProjection(session.context, session.workspace,
                                                      IOProjectionRequest::From(selection, all_));
  return outcome.solved ? 0 : 1;
}

}  // namespace corvane::cli
