/*
 * Computes impact multipliers for chosen rows of a table, with the household sector as an optional
 * part of the model. The options are checked against the stated size first; Run then reads the
 * table, builds the request from the fields and has it checked before the model starts. Failure at
 * any of these steps gives exit status 1.
 */
#include "app/cli/multipliers_command.h"

#include <CLI/CLI.hpp>

#include "core/models/impact_multipliers.h"
#include "core/values/task_code.h"

namespace corvane::cli {

void MultipliersCommand::DefineOptions(CLI::App& command) {
  DefineTableOptions(command);
  // The list keeps the typed order and any repeats, because the output follows it: 9,12:14 gives
  // 9, 12, 13, 14. The last argument makes the option required.
  AddIndexList(command, "--effects", effects_,
               "the rows whose effects are measured, in the order of the output, e.g. 9,12:14 "
               "(value added rows, or rows below them such as employment)",
               true);
  AddIndex(command, "--household-row", householdRow_,
           "the household income row, one of the value added rows: closes the model for type II "
           "multipliers (with --household-column)");
  AddIndex(command, "--household-column", householdColumn_,
           "the household consumption column, one of the final demand columns");
  AddFlag(command, "--text", text_,
          "write the text report NAME.rpt (the multipliers always go to the text matrix NAME.txt)");
  AddFlag(command, "--print", print_, "write the print report NAME.prn");
  AddFlag(command, "--wk1", wk1_, "write the multipliers as WK1 files NAME.wk1, ... too");
  AddMatrixFileTypes(command, types_);
  AddOutput(command, output_, replace_);
}

void MultipliersCommand::CheckOptions() const {
  CheckTableOptions();
  CheckAllInside("--effects", effects_, rows_, "stated rows");
  // Household indices are checked only when given.
  if (householdRow_)
    CheckInside("--household-row", {*householdRow_, *householdRow_}, rows_, "stated rows");
  if (householdColumn_) {
    CheckInside("--household-column", {*householdColumn_, *householdColumn_}, columns_,
                "stated columns");
  }
}

int MultipliersCommand::Run(std::ostream& out, std::ostream& err) {
  Session session(out, err, {ReplaceAnswer(replace_)}, accountLimit_);
  if (!ReadTable(session, task::kImpactMultipliers, true)) return 1;
  session.state.errorTitle = "Multipliers Error";
  ImpactMultipliersRequest request;
  static_cast<IOTableBlocks&>(request) = TableBlocks();
  request.effects = effects_;
  // 0 stands for an index that was left out; typed indices start at 1, so the two cannot be
  // confused.
  request.householdRow = householdRow_.value_or(0);
  request.householdColumn = householdColumn_.value_or(0);
  request.files = {wk1_, types_.csv, types_.xlsx};
  // This check takes the workspace as well as the request, so it has to follow the read.
  if (CheckImpactMultipliers(request, session.workspace, session.context)) return 1;
  return RunImpactMultipliers(session.context, session.workspace, request).ok() ? 0 : 1;
}

}  // namespace corvane::cli
