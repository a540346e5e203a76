/*
 * Projects gross outputs for a block of exogenous demand columns, on top of the table options and
 * reading that the base class provides. Run reads the table, builds the request and lets the core
 * check it before solving.
 */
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
  // Without the option there is nothing to check, since Run then takes the last stated column:
  // with 20 columns, the block 20:20.
  if (exogenous_) CheckInside("--exogenous", *exogenous_, columns_, "stated columns");
}

int IoActivitiesCommand::Run(std::ostream& out, std::ostream& err) {
  Session session(out, err, {ReplaceAnswer(replace_)}, accountLimit_);
  if (!ReadTable(session, task::kIoActivities)) return 1;
  session.state.errorTitle = "Projections Error";
  // The dialog's default exogenous block is the last column.
  const IndexRange exogenous = exogenous_.value_or(IndexRange{columns_, columns_});
  IOProjectionRequest request =
      IOProjectionRequest::Of(TableBlocks(), exogenous.first, exogenous.last, all_);
  // True means that the request was refused, so the run stops before any solving.
  if (CheckIOProjection(request, columns_, session.context)) return 1;
  return RunIOProjection(session.context, session.workspace, request).ok() ? 0 : 1;
}

}  // namespace corvane::cli
