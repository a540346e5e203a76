/*
 * Converts a Use and a Make matrix into a symmetric table from command line options alone.
 * DefineOptions binds the options to members, CheckOptions compares the four blocks with the
 * stated size of the Use matrix, and Run carries the values into the core request. The core code
 * reads the matrices and calls back for the description of the Use matrix, which Run builds from
 * the blocks instead of asking a user.
 */
#include "app/cli/technology_command.h"

#include <CLI/CLI.hpp>

#include "app/cli/console_ports.h"
#include "app/cli/interrupt_stop.h"
#include "core/models/use_matrix_description.h"
#include "core/values/label_text.h"

namespace corvane::cli {
namespace {

// Pairs the question with the option that answers it; `given` tells whether the user set that
// option.
BatchAnswer IndustryAnswer(bool given) {
  return {Question::IndustryAssumption,
          "--industry-if-not-square goes ahead under the industry technology assumption.", given};
}

}  // namespace

void TechnologyCommand::DefineOptions(CLI::App& command) {
  AddInputFiles(command, "--use", use_,
                "a file of the Use matrix (commodities and primary inputs by industries and final "
                "demands); up to four files of one type are read side by side, in the order given");
  AddSize(command, "--rows", request_.useRows, 3, "the rows of the Use matrix");
  AddSize(command, "--columns", request_.useColumns, 3, "the columns of the Use matrix");
  AddInputFiles(command, "--make", make_,
                "a file of the Make matrix (industries by commodities), read like --use");
  AddSize(command, "--make-rows", request_.makeRows, 2, "the industry rows of the Make matrix");
  AddSize(command, "--make-columns", request_.makeColumns, 2,
          "the commodity columns of the Make matrix");
  AddRange(command, "--industries", industries_,
           "the industry columns of the Use matrix (A:B, 1-based; A alone means A:A); their "
           "number is the number of industries");
  AddRange(command, "--commodities", commodities_, "the commodity rows of the Use matrix");
  AddRange(command, "--value-added", valueAdded_, "the value added rows of the Use matrix");
  AddRange(command, "--final-demands", finalDemands_, "the final demand columns of the Use matrix");
  AddChoice(command, "--assumption", assumption_, {"industry", "commodity"},
            "the technology assumption: each industry, or each commodity, has one input "
            "structure");
  AddChoice(command, "--table", table_, {"industry", "commodity"},
            "the symmetric table: industry by industry, or commodity by commodity");
  AddFlag(command, "--industry-if-not-square", industryIfNotSquare_,
          "with the commodity assumption and a Make matrix that is not square, go on under the "
          "industry assumption (without it the run stops)");
  AddFlag(command, "--text", text_, "write the symmetric table as a text matrix file NAME.txt");
  AddFlag(command, "--wk1", wk1_, "write it as WK1 files NAME.wk1, ...");
  AddMatrixFileTypes(command, types_);
  AddOutput(command, output_, replace_);
}

// Industries and final demands are column blocks, commodities and value added are row blocks, so
// each pair is held against its own dimension. With 10 stated columns, industries 1:8 lie inside
// and 1:12 do not. The check needs both sizes and ranges, hence its place after parsing.
void TechnologyCommand::CheckOptions() const {
  CheckInside("--industries", industries_, request_.useColumns, "stated columns");
  CheckInside("--final-demands", finalDemands_, request_.useColumns, "stated columns");
  CheckInside("--commodities", commodities_, request_.useRows, "stated rows");
  CheckInside("--value-added", valueAdded_, request_.useRows, "stated rows");
}

// Returns 0 once the conversion has succeeded and 1 after any refusal or failure.
int TechnologyCommand::Run(std::ostream& out, std::ostream& err) {
  ProgramState state;
  state.accountLimit = accountLimit_;
  state.createFolders = false;
  // The two questions that options can answer get their answers here, before any check can ask
  // them.
  ConsoleMessages messages(out, err,
                           {ReplaceAnswer(replace_), IndustryAnswer(industryIfNotSquare_)});
  SilentProgress progress{Interrupted};
  RunContext context{state, messages, progress};
  state.tableLayout = tableLayout;

  state.errorTitle = "Production Technology";
  state.outputOptions.Choose(text_, wk1_, types_.csv, types_.xlsx);
  const std::string output = TrimBlanks(output_);
  // Works on a copy, so the parsed request_ stays as the command line gave it.
  TechnologyRequest request = request_;
  // Only the exact word "commodity" selects the commodity variant, here and for the table; any
  // other text means industry.
  request.assumption =
      assumption_ == "commodity" ? TechnologyAssumption::Commodity : TechnologyAssumption::Industry;
  request.table = table_ == "commodity" ? SymmetricTable::CommodityByCommodity
                                        : SymmetricTable::IndustryByIndustry;
  TypedNames names({{kMakeList, make_}, {kUseList, use_}});
  if (CheckTechnologyRequest(context, names, request, output)) return 1;

  // RunTechnology receives this as a callback. The matrix argument is ignored because the blocks
  // come from the options, and an empty result reports that the description was refused. It
  // captures locals by reference, so it must not outlive this call.
  const auto describe = [&](LabeledMatrix&) -> std::optional<ListBlocks> {
    ListBlocks description;
    // Bounds pass through unchanged and 1-based: --industries 1:20 becomes first 1, last 20.
    description[kIndustryList] = {industries_.first, industries_.last};
    description[kCommodityList] = {commodities_.first, commodities_.last};
    description[kPrimaryInputList] = {valueAdded_.first, valueAdded_.last};
    description[kUseFinalDemandList] = {finalDemands_.first, finalDemands_.last};
    if (CheckUseMatrixDescription(description, context)) return std::nullopt;
    return description;
  };
  const TechnologyRun converted = RunTechnology(context, request, describe);
  if (converted.ok()) return 0;
  const TechnologyFailure& failure = converted.failure();
  // Only a failed read whose size differs from the stated one leads to the size check; its result
  // does not alter the exit code.
  if (failure.end == RunEnd::ReadFailed && failure.found.differs) {
    CheckFoundSize(messages, failure.found.rows, failure.found.columns, 1, 1, state.accountLimit,
                   state.accountLimit);
  }
  return 1;
}

}  // namespace corvane::cli
