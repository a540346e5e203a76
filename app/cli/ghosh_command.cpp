/*
 * Runs the Ghosh model from the command line, giving either its inverse or projections for chosen
 * value added rows. The table's options, checks and reading come from the base class, and Run adds
 * the model's own request before the core checks and solves it.
 */
#include "app/cli/ghosh_command.h"

#include <CLI/CLI.hpp>

#include "core/models/ghosh_model.h"
#include "core/values/task_code.h"

namespace corvane::cli {

void GhoshCommand::DefineOptions(CLI::App& command) {
  DefineTableOptions(command);
  AddFlag(command, "--multipliers-only", inverseOnly_,
          "save the Ghosh inverse G = (I - B)^-1, rows and columns labelled by the sectors");
  AddIndexList(command, "--supply-rows", supplyRows_,
               "the value added rows whose supply-driven gross outputs x' = v'G are projected, "
               "in the order of the output, e.g. 9,11:12");
  AddMatrixRunOutputs(command, text_, print_, wk1_, types_, "results");
  AddOutput(command, output_, replace_);
}

void GhoshCommand::CheckOptions() const {
  CheckTableOptions();
  // True when both options are given (true and true) or neither is (false and false), so exactly
  // one passes.
  if (inverseOnly_ == !supplyRows_.empty()) {
    throw CLI::ValidationError("--multipliers-only, --supply-rows", "give exactly one of the two");
  }
  CheckAllInside("--supply-rows", supplyRows_, rows_, "stated rows");
}

int GhoshCommand::Run(std::ostream& out, std::ostream& err) {
  Session session(out, err, {ReplaceAnswer(replace_)}, accountLimit_);
  if (!ReadTable(session, task::kLinkages, true)) return 1;
  session.state.errorTitle = "Linkages Error";
  GhoshRequest request;
  // Fills only the part of the request that describes the table; the model's own fields follow.
  static_cast<IOTableBlocks&>(request) = TableBlocks();
  request.inverseOnly = inverseOnly_;
  // Kept in the order typed, which is the order of the output.
  request.supplyRows = supplyRows_;
  request.files = {wk1_, types_.csv, types_.xlsx};
  if (CheckGhosh(request, session.workspace, session.context)) return 1;
  return RunGhosh(session.context, session.workspace, request).ok() ? 0 : 1;
}

}  // namespace corvane::cli
