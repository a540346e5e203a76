#include "app/cli/io_activities_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "app/cli/console_ports.h"
#include "core/files/fill_input_list.h"
#include "core/models/io_projection.h"
#include "core/models/model_request.h"
#include "core/values/label_text.h"

namespace corvane::cli {

namespace {

AccountSelection SelectionOf(IndexRange sectors, IndexRange finalDemands, IndexRange valueAdded,
                             IndexRange exogenous) {
  AccountSelection selection;
  const auto set = [&selection](int list, IndexRange range) {
    selection.SetBlock(list, static_cast<int16_t>(range.first), static_cast<int16_t>(range.last));
  };
  set(kSectorList, sectors);
  set(kFinalDemandList, finalDemands);
  set(kValueAddedList, valueAdded);
  set(kExogenousList, exogenous);
  return selection;
}

}  // namespace

void IoActivitiesCommand::DefineOptions(CLI::App& command) {
  AddInputFiles(command, "--input", inputs_,
                "a matrix file (.txt, .dif or .wk1); up to four files of one type are read side "
                "by side, in the order given");
  AddSize(command, "--rows", rows_, 3, "the number of data rows of the table");
  AddSize(command, "--columns", columns_, 3, "the number of data columns, all files together");
  AddRange(command, "--sectors", sectors_,
           "the sector columns (and the same sector rows); A:B are 1-based first and last "
           "indices, A alone means A:A");
  AddRange(command, "--final-demands", finalDemands_, "the final demand columns");
  AddRange(command, "--value-added", valueAdded_, "the value added rows");
  AddRange(command, "--exogenous", exogenous_,
           "the exogenous demand columns to project (default: the last column)");
  AddFlag(command, "--all", all_, "project the primary inputs too, not only the outputs");
  AddFlag(command, "--leakages", leakages_, "treat negative final demand entries as leakages");
  AddFlag(command, "--multipliers-only", multipliersOnly_,
          "save the Leontief inverse as a matrix instead of reports");
  AddFlag(command, "--text", text_,
          "write the text report NAME.txt (a text matrix file in multipliers-only mode)");
  AddFlag(command, "--print", print_,
          "write the print report NAME.prn (WK1 files in multipliers-only mode)");
  AddOutput(command, output_, replace_);
}

// The model indexes the workspace by the blocks, so none may reach past the stated table.
void IoActivitiesCommand::CheckOptions() const {
  CheckInside("--sectors", sectors_, std::min(rows_, columns_), "stated rows or columns");
  CheckInside("--final-demands", finalDemands_, columns_, "stated columns");
  CheckInside("--value-added", valueAdded_, rows_, "stated rows");
  if (exogenous_) CheckInside("--exogenous", *exogenous_, columns_, "stated columns");
}

int IoActivitiesCommand::Run(std::ostream& out, std::ostream& err) {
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
  // The dialog's default exogenous block is the last column.
  AccountSelection selection = SelectionOf(sectors_, finalDemands_, valueAdded_,
                                           exogenous_.value_or(IndexRange{columns_, columns_}));
  if (CheckIOProjection(selection, columns_, context)) return 1;
  const IOProjectionOutcome outcome =
      RunIOProjection(context, workspace, IOProjectionRequest::From(selection, all_));
  return outcome.solved ? 0 : 1;
}

}  // namespace corvane::cli
