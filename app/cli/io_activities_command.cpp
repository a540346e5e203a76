#include "app/cli/io_activities_command.h"

#include <algorithm>

#include "app/cli/command_line.h"
#include "app/cli/console_ports.h"
#include "core/files/fill_input_list.h"
#include "core/models/io_projection.h"
#include "core/models/model_request.h"
#include "core/values/label_text.h"

namespace corvane::cli {

const char* const kIoActivitiesUsage =
    "corvane-cli io-activities --input FILE [--input FILE]... --rows R --columns C\n"
    "    --sectors A:B --final-demands A:B --value-added A:B [--exogenous A:B]\n"
    "    [--all] [--leakages] [--multipliers-only] [--text] [--print]\n"
    "    --output NAME [--replace]\n"
    "\n"
    "  Projects gross outputs x = (I - A)^-1 f for each exogenous demand column of an\n"
    "  input-output table (the Leontief model), or saves the Leontief inverse.\n"
    "\n"
    "  --input FILE        a matrix file (.txt, .dif or .wk1); up to four files of one\n"
    "                      type are read side by side, in the order given\n"
    "  --rows R            the number of data rows of the table (3 to 1024)\n"
    "  --columns C         the number of data columns, all files together (3 to 1024)\n"
    "  --sectors A:B       the sector columns (and the same sector rows)\n"
    "  --final-demands A:B the final demand columns\n"
    "  --value-added A:B   the value added rows\n"
    "  --exogenous A:B     the exogenous demand columns to project (default: the last\n"
    "                      column)\n"
    "                      A:B are 1-based first and last indices; A alone means A:A\n"
    "  --all               project the primary inputs too, not only the outputs\n"
    "  --leakages          treat negative final demand entries as leakages\n"
    "  --multipliers-only  save the Leontief inverse as a matrix instead of reports\n"
    "  --text              write the text report NAME.txt (a text matrix file in\n"
    "                      multipliers-only mode)\n"
    "  --print             write the print report NAME.prn (WK1 files in\n"
    "                      multipliers-only mode)\n"
    "  --output NAME       the output base name; its extension is replaced\n"
    "  --replace           replace existing output files (without it they are refused)\n"
    "\n"
    "  Messages are printed as \"Title: text\" on standard error, the closing message\n"
    "  on standard output. Exit status: 0 after a solution, 1 after a refusal or\n"
    "  failure, 2 for a usage error.\n";

namespace {

constexpr int kMaxIndex = 1024;

struct Request {
  std::vector<std::string> inputs;
  int rows = 0;
  int columns = 0;
  IndexRange sectors{}, finalDemands{}, valueAdded{};
  std::optional<IndexRange> exogenous;
  bool all = false;
  std::string output;
};

Request ParseRequest(const CommandLine& line) {
  Request request;
  request.inputs = line.All("--input");
  if (request.inputs.empty()) throw UsageError("--input is required");
  if (request.inputs.size() > 4)
    throw UsageError("at most four --input files are read side by side");
  request.rows = ParseNumber("--rows", line.Required("--rows"), 1, kMaxIndex);
  request.columns = ParseNumber("--columns", line.Required("--columns"), 1, kMaxIndex);
  request.sectors = ParseRange("--sectors", line.Required("--sectors"), kMaxIndex);
  request.finalDemands = ParseRange("--final-demands", line.Required("--final-demands"), kMaxIndex);
  request.valueAdded = ParseRange("--value-added", line.Required("--value-added"), kMaxIndex);
  if (const auto exogenous = line.Optional("--exogenous")) {
    request.exogenous = ParseRange("--exogenous", *exogenous, kMaxIndex);
  }
  request.all = line.Has("--all");
  request.output = line.Required("--output");
  return request;
}

// The model indexes the workspace by the blocks, so none may reach past the stated table.
void CheckBlocksInside(const Request& request) {
  const auto check = [](const char* option, IndexRange range, int limit, const char* what) {
    if (std::max(range.first, range.last) > limit) {
      throw UsageError(std::string(option) + " reaches beyond the " + what + " (" +
                       std::to_string(limit) + ")");
    }
  };
  check("--sectors", request.sectors, std::min(request.rows, request.columns),
        "stated rows or columns");
  check("--final-demands", request.finalDemands, request.columns, "stated columns");
  check("--value-added", request.valueAdded, request.rows, "stated rows");
  if (request.exogenous)
    check("--exogenous", *request.exogenous, request.columns, "stated columns");
}

AccountSelection SelectionOf(const Request& request) {
  AccountSelection selection;
  const auto set = [&selection](int list, IndexRange range) {
    selection.SetBlock(list, static_cast<int16_t>(range.first), static_cast<int16_t>(range.last));
  };
  set(kSectorList, request.sectors);
  set(kFinalDemandList, request.finalDemands);
  set(kValueAddedList, request.valueAdded);
  // The dialog's default exogenous block is the last column.
  set(kExogenousList, request.exogenous.value_or(IndexRange{request.columns, request.columns}));
  return selection;
}

}  // namespace

int RunIoActivities(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err) {
  const CommandLine line(
      arguments,
      {"--input", "--rows", "--columns", "--sectors", "--final-demands", "--value-added",
       "--exogenous", "--output"},
      {"--all", "--leakages", "--multipliers-only", "--text", "--print", "--replace"});
  const Request request = ParseRequest(line);

  ProgramState state;
  ConsoleMessages messages(out, err, line.Has("--replace"));
  SilentProgress progress;
  RunContext context{state, messages, progress};
  NamedFileBoxes boxes;

  state.taskCode = 1;
  state.leakagesOn = line.Has("--leakages");
  state.multipliersOnly = line.Has("--multipliers-only");
  state.outputOptions.text = line.Has("--text");
  state.outputOptions.print = line.Has("--print");
  if (const auto refusal = CheckStatedSize(request.rows, request.columns)) {
    messages.Show({refusal->text, refusal->title, refusal->icon, MessageButtons::Ok});
    return 1;
  }
  CheckBlocksInside(request);
  for (size_t i = 0; i < request.inputs.size(); ++i)
    boxes.SetText(static_cast<int>(i), request.inputs[i]);
  if (!FillInputList(context, boxes, 0)) return 1;
  const std::string output = TrimBlanks(request.output);
  boxes.SetText(FileBoxes::kOutputBox, output);
  if (const auto refusal = CheckOutputChoice(state.outputOptions, output)) {
    messages.Show({refusal->text, refusal->title, refusal->icon, MessageButtons::Ok});
    return 1;
  }
  if (!CheckOutputNames(context, boxes, output)) return 1;

  LabeledMatrix workspace;
  FoundSize found;
  if (!ReadWorkspace(context, workspace, request.rows, request.columns, found)) {
    if (found.differs)
      CheckFoundSize(messages, found.rows, found.columns, 1, 1, kMaxIndex, kMaxIndex);
    return 1;
  }
  state.numberFormat = ModelNumberFormat(state);
  state.errorTitle = "Projections Error";
  AccountSelection selection = SelectionOf(request);
  if (CheckIOProjection(selection, request.columns, context)) return 1;
  const IOProjectionOutcome outcome =
      RunIOProjection(context, workspace, IOProjectionRequest::From(selection, request.all));
  return outcome.solved ? 0 : 1;
}

}  // namespace corvane::cli
