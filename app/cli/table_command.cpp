/*
 * Puts the shared command line options of the table models into members and turns them into a
 * table ready to compute. ReadTable copies the parsed options into the session's state, runs the
 * name checks, reads the workspace and sets the number format, stopping at the first step that
 * refuses or fails.
 */
#include "app/cli/table_command.h"

#include <CLI/CLI.hpp>

#include "core/files/fill_input_list.h"
#include "core/models/model_request.h"
#include "core/values/label_text.h"

namespace corvane::cli {

void TableCommand::DefineFileOptions(CLI::App& command) {
  AddInputTable(command, inputs_, rows_, columns_, 3);
}

void TableCommand::DefineRunOptions(CLI::App& command, const std::string& multipliers) {
  AddFlag(command, "--leakages", leakages_, "treat negative final demand entries as leakages");
  AddFlag(command, "--multipliers-only", multipliersOnly_, multipliers);
  AddFlag(command, "--text", text_,
          "write the text report NAME.txt (a text matrix file in multipliers-only mode)");
  AddFlag(command, "--print", print_,
          "write the print report NAME.prn (WK1 files in multipliers-only mode)");
  AddMatrixFileTypes(command, types_, "multipliers only: ");
  // get_option throws for a name not yet registered, so AddMatrixFileTypes has to come first.
  for (const char* type : {"--csv", "--xlsx"}) {
    command.get_option(type)->needs("--multipliers-only");
  }
  AddOutput(command, output_, replace_);
}

bool TableCommand::ReadTable(Session& session, int16_t taskCode, bool matrixAlways) const {
  ProgramState& state = session.state;
  state.tableLayout = tableLayout;
  state.taskCode = taskCode;
  state.leakagesOn = leakages_;
  state.multipliersOnly = multipliersOnly_;
  state.outputOptions.Choose(text_, print_, types_.csv, types_.xlsx);
  // A true result from this check or CheckOutputNames means stop.
  if (FillInputList(session.context, 0, inputs_)) return false;
  const std::string output = TrimBlanks(output_);
  // The check sees a copy, so text forced on by matrixAlways never reaches state.outputOptions.
  OutputOptions chosen = state.outputOptions;
  chosen.text = chosen.text || matrixAlways;
  if (const auto refusal = CheckOutputChoice(chosen, output)) {
    session.messages.Show({refusal->text, refusal->title, refusal->icon, MessageButtons::Ok});
    return false;
  }
  if (CheckOutputNames(session.context, output)) return false;
  FoundSize found;
  if (!ReadWorkspace(session.context, session.workspace, rows_, columns_, found)) {
    // A size unlike the stated one is also checked against accountLimit; the read counts as failed
    // either way.
    if (found.differs) {
      CheckFoundSize(session.messages, found.rows, found.columns, 1, 1, state.accountLimit,
                     state.accountLimit);
    }
    return false;
  }
  state.numberFormat = ModelNumberFormat(state);
  return true;
}

}  // namespace corvane::cli
