/*
 * Takes a table and the places of its special columns and tax row from the command line, and runs
 * the removal of final demand leakages on it. Parsing fills the fields, CheckOptions holds the
 * indices against the stated size, and Run reads the table, checks the request, settles the two
 * revenues and starts the model. A step that fails ends Run with exit status 1.
 */
#include "app/cli/leakages_command.h"

#include <CLI/CLI.hpp>

#include "app/cli/console_ports.h"
#include "app/cli/interrupt_stop.h"
#include "core/models/model_request.h"
#include "core/values/label_text.h"

namespace corvane::cli {

void LeakagesCommand::DefineOptions(CLI::App& command) {
  // The table must have at least two rows and two columns.
  AddInputTable(command, inputs_, rows_, columns_, 2);
  AddRange(command, "--commodities", commodities_,
           "the commodity rows (A:B, 1-based; A alone means A:A)");
  AddRange(command, "--industries", industries_, "the industry columns");
  AddRange(command, "--value-added", valueAdded_, "the value added rows");
  AddRange(command, "--final-demands", finalDemands_, "the final demand columns");
  AddIndex(command, "--imports", imports_, "the imports column, a final demand column");
  AddIndex(command, "--exports", exports_, "the exports column, a final demand column");
  AddIndex(command, "--duties", duties_, "the import duties column, a final demand column");
  AddIndex(command, "--import-tax", importTax_, "the import tax column, a final demand column");
  AddIndex(command, "--re-exports", reExports_, "the re-exports column, a final demand column");
  AddIndex(command, "--tax-row", taxRow_,
           "the indirect tax row, where total import duty is recorded: a commodity or a value "
           "added row");
  AddNumber(command, "--duty-revenue", dutyRevenue_,
            "the duty revenue (default: the tax row's positive entry in the imports column, "
            "else in the duties column, else 0)");
  AddNumber(command, "--import-tax-revenue", importTaxRevenue_,
            "the import tax revenue (default: the tax row's positive entry in the import tax "
            "column, else 0)");
  AddFlag(command, "--text", text_, "write the table as a text matrix file NAME.txt");
  AddFlag(command, "--wk1", wk1_, "write it as WK1 files NAME.wk1, ...");
  AddMatrixFileTypes(command, types_);
  AddOutput(command, output_, replace_);
}

void LeakagesCommand::CheckOptions() const {
  CheckInside("--commodities", commodities_, rows_, "stated rows");
  CheckInside("--value-added", valueAdded_, rows_, "stated rows");
  CheckInside("--industries", industries_, columns_, "stated columns");
  CheckInside("--final-demands", finalDemands_, columns_, "stated columns");
  // A single index is checked as a range whose two ends are equal.
  CheckInside("--tax-row", {taxRow_, taxRow_}, rows_, "stated rows");
  // The first element spells out the pair type for the list. The imports and exports columns are
  // plain ints that become filled optionals here, so they are checked in every run.
  for (const auto& [name, column] :
       {std::pair<const char*, std::optional<int>>{"--imports", imports_},
        {"--exports", exports_},
        {"--duties", duties_},
        {"--import-tax", importTax_},
        {"--re-exports", reExports_}}) {
    // A column that was left out has nothing to check. With 80 stated columns, --duties 80 passes
    // and --duties 81 is refused.
    if (column) CheckInside(name, {*column, *column}, columns_, "stated columns");
  }
}

int LeakagesCommand::Run(std::ostream& out, std::ostream& err) {
  ProgramState state;
  state.accountLimit = accountLimit_;
  state.createFolders = false;
  ConsoleMessages messages(out, err, {ReplaceAnswer(replace_)});
  SilentProgress progress{Interrupted};
  RunContext context{state, messages, progress};
  state.tableLayout = tableLayout;

  state.errorTitle = "FD Leakages Error";
  state.outputOptions.Choose(text_, wk1_, types_.csv, types_.xlsx);
  const std::string output = TrimBlanks(output_);
  TypedNames names({{0, inputs_}});
  if (CheckToolFiles(context, names, {0},
                     "Can not mix input files of *.TXT, *.DIF and *.WK1 types.", output)) {
    return 1;
  }
  LabeledMatrix workspace;
  FoundSize found;
  if (!ReadWorkspace(context, workspace, rows_, columns_, found)) {
    // When the read failed because the file holds another size than stated, the size found is
    // passed to the size check along with the message port. The run ends with 1 whatever that
    // check returns.
    if (found.differs) {
      CheckFoundSize(messages, found.rows, found.columns, 1, 1, state.accountLimit,
                     state.accountLimit);
    }
    return 1;
  }

  // From here on messages carry the title of the model step instead of that of the file step.
  state.errorTitle = "Competitive Leakages";
  // The located part is filled by position: imports, duties, import tax, exports, re-exports, tax
  // row. That is not the order of the options, so take care when adding one. A column left out
  // becomes 0, which cannot clash with a given one because indices start at 1.
  LeakageRequest request{.c1 = commodities_.first,
                         .c2 = commodities_.last,
                         .i1 = industries_.first,
                         .i2 = industries_.last,
                         .e1 = valueAdded_.first,
                         .e2 = valueAdded_.last,
                         .f1 = finalDemands_.first,
                         .f2 = finalDemands_.last,
                         .located = {imports_, duties_.value_or(0), importTax_.value_or(0),
                                     exports_, reExports_.value_or(0), taxRow_}};
  if (CheckLeakageRequest(request, context)) return 1;
  // The revenues are looked up with the located indices, so this comes after the check of the
  // request and after the read that fills the workspace.
  const RecordedRevenues recorded = RevenuesOnFile(workspace, request.located);
  // An option that was given wins, then the table's entry, then 0. Because the option is an
  // optional, --duty-revenue 0 stays 0 even if the table records 25.
  request.dutyRevenue = dutyRevenue_.value_or(recorded.duty.value_or(0));
  request.importTaxRevenue = importTaxRevenue_.value_or(recorded.importTax.value_or(0));
  return RunFinalDemandLeakages(context, workspace, request).ok() ? 0 : 1;
}

}  // namespace corvane::cli
