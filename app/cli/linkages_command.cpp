/*
 * Runs the linkages model on a table described by the shared table options. Run goes from reading
 * the table to checking the request to the model, and leaves with status 1 at the first step that
 * fails.
 */
#include "app/cli/linkages_command.h"

#include <CLI/CLI.hpp>

#include "core/models/linkages.h"
#include "core/values/task_code.h"

namespace corvane::cli {

void LinkagesCommand::DefineOptions(CLI::App& command) {
  DefineTableOptions(command);
  AddMatrixRunOutputs(command, text_, print_, wk1_, types_, "linkages");
  AddOutput(command, output_, replace_);
}

void LinkagesCommand::CheckOptions() const { CheckTableOptions(); }

int LinkagesCommand::Run(std::ostream& out, std::ostream& err) {
  Session session(out, err, {ReplaceAnswer(replace_)}, accountLimit_);
  if (!ReadTable(session, task::kLinkages, true)) return 1;
  session.state.errorTitle = "Linkages Error";
  LinkagesRequest request;
  // Fills only the block bounds that the request inherits; its other members keep their values.
  static_cast<IOTableBlocks&>(request) = TableBlocks();
  request.files = {wk1_, types_.csv, types_.xlsx};
  if (CheckLinkages(request, session.context)) return 1;
  return RunLinkages(session.context, session.workspace, request).ok() ? 0 : 1;
}

}  // namespace corvane::cli
