/*
 * Turns the words of a corvane-cli call into one run of one command and an exit status. RunBatch
 * adds a subcommand to the parser for each entry of kCommands and each matrix tool, and keeps it
 * paired with the command object that its options are bound to. After the parse, the subcommand
 * that was named leads to its object, whose CheckOptions, SetAccountLimit and Run are called in
 * that order. Usage errors and requests for help arrive as exceptions and are turned into a status
 * at the end of RunBatch.
 */
#include "app/cli/batch_run.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "app/cli/balance_command.h"
#include "app/cli/io_activities_command.h"
#include "app/cli/io_prices_command.h"
#include "app/cli/leakages_command.h"
#include "app/cli/matrix_tool_commands.h"
#include "app/cli/multipliers_command.h"
#include "app/cli/option_kinds.h"
#include "app/cli/productivity_command.h"
#include "app/cli/ras_command.h"
#include "app/cli/sam_command.h"
#include "app/cli/technology_command.h"
#include "core/numeric/numeric_threads.h"

namespace corvane::cli {
namespace {

// An entry holds a way to build its command rather than the command itself, so that each call of
// RunBatch starts with fresh option values.
struct CommandEntry {
  const char* name;
  const char* description;
  // The common return type lets entries build different classes, or one class in two ways, as sam
  // and sam-prices do with SamCommand.
  std::function<std::unique_ptr<BatchCommand>()> make;
};

// Every command of corvane-cli, in the order --help lists them.
const CommandEntry kCommands[] = {
    {"io-activities",
     "Projects gross outputs x = (I - A)^-1 f for each exogenous demand column of an "
     "input-output table (the Leontief model), or saves the Leontief inverse.",
     [] { return std::make_unique<IoActivitiesCommand>(); }},
    {"io-prices",
     "Computes the product prices of an input-output table from the prices of its primary "
     "inputs (q = A'q + unit primary cost), with value added deflators by double deflation, "
     "or saves the price multipliers (I - A')^-1.",
     [] { return std::make_unique<IoPricesCommand>(); }},
    {"multipliers",
     "Computes impact multipliers per sector of an input-output table: output and the chosen "
     "effect rows (income, employment, value added, any satellite row), type I with households "
     "exogenous and, given their income row and consumption column, type II with households "
     "endogenous, split into direct, indirect and induced effects.",
     [] { return std::make_unique<MultipliersCommand>(); }},
    {"ras",
     "Adjusts an old matrix to new row and column totals by scaling its rows and columns in "
     "turn (RAS); non-zero data cells of the controls are fixed cells.",
     [] { return std::make_unique<RasCommand>(); }},
    {"balance",
     "Builds a square, balanced input-output table from a use table, or from make and use "
     "tables: each account's totals become the larger of its row and column totals, and a "
     "residual row and column make up the differences.",
     [] { return std::make_unique<BalanceCommand>(); }},
    {"productivity",
     "Measures multi-factor productivity change between the input-output tables of a base "
     "year and a final year: per activity, the inter-industry, sectoral and value added "
     "measures, the change of each factor's total requirement, and product prices.",
     [] { return std::make_unique<ProductivityCommand>(); }},
    {"technology",
     "Converts a Make and a Use matrix into a symmetric input-output table, industry by "
     "industry or commodity by commodity, under the industry or the commodity technology "
     "assumption.",
     [] { return std::make_unique<TechnologyCommand>(); }},
    {"leakages",
     "Turns competitive final demand leakages (negative final demand entries, such as "
     "competitive imports) into non-competitive ones: each is spread over the uses of its "
     "commodity and shown in a row of its own above the value added rows.",
     [] { return std::make_unique<LeakagesCommand>(); }},
    {"sam",
     "Projects the endogenous accounts of a social accounting matrix, x = (I - A)^-1 e for each "
     "column of exogenous expenditures, or saves the multipliers (I - A)^-1 and their "
     "decomposition over endogenous sub-systems.",
     [] { return std::make_unique<SamCommand>(false); }},
    {"sam-prices",
     "Computes the prices of the endogenous accounts of a social accounting matrix from the "
     "prices of the exogenous ones, P = A'P + unit factor cost, or saves the price multipliers "
     "and their decomposition.",
     [] { return std::make_unique<SamCommand>(true); }},
};

constexpr const char* kFooter =
    "Messages are printed as \"Title: text\" on standard error, the closing message on "
    "standard output. Exit status: 0 after a solution, 1 after a refusal or failure (or "
    "when Ctrl+C or SIGTERM cancelled the run: nothing is written), 2 for a usage error.";

}  // namespace

// Builds the parser and all the command objects anew, though only one of them will run, because
// the parser must know every command's options for parsing and help.
int RunBatch(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  CLI::App cli(
      "Runs Corvane's models without the window; a batch run writes the same files as "
      "the same run from the window.",
      "corvane-cli");
  cli.footer(kFooter);
  // Exactly one command must be named. The search after the parse depends on this: it uses what it
  // finds without testing for the end of the list.
  cli.require_subcommand(1);
  std::optional<int> threads;
  AddThreadCount(cli, threads);
  AddAccountLimit(cli);
  // The parser owns the subcommands, so the plain pointers are good as long as `cli` lives; the
  // command objects are owned here and must last through the parse and the run.
  std::vector<std::pair<CLI::App*, std::unique_ptr<BatchCommand>>> commands;
  const auto add = [&cli, &commands](const char* name, const char* description,
                                     std::unique_ptr<BatchCommand> made) {
    CLI::App* command = cli.add_subcommand(name, description);
    command->footer(kFooter);
    // --threads and --max-accounts belong to the whole line: given after
    // the command, they pass up to it.
    command->fallthrough();
    // The options are bound to members of the object on the heap. Moving the pointer into the list
    // afterwards, even when the list grows, leaves that object where it is, so the bindings hold.
    made->DefineOptions(*command);
    AddTableLayout(*command, made->tableLayout);
    commands.emplace_back(command, std::move(made));
  };
  for (const CommandEntry& entry : kCommands) add(entry.name, entry.description, entry.make());
  // The matrix tools share one command class, and the table entry passed to it makes the
  // difference between them.
  for (const MatrixTool& tool : MatrixTools()) {
    add(tool.name, tool.description, std::make_unique<MatrixToolCommand>(tool));
  }
  try {
    CheckAccountLimitVariable(words);
    // CLI11 takes the words of a vector from its back, so they go in reversed: "ras --text" is
    // passed as "--text", "ras".
    std::vector<std::string> reversed(words.rbegin(), words.rend());
    cli.parse(reversed);
    const auto chosen = std::find_if(commands.begin(), commands.end(),
                                     [](const auto& command) { return command.first->parsed(); });
    // Called inside the try block because its CLI::ValidationError is a CLI::ParseError, and so
    // ends as a usage error with status 2 like a fault in a single option.
    chosen->second->CheckOptions();
    // The thread count and the account limit are options of the whole line, not of the command, so
    // they are handed on here. Both must be set before Run, which copies the limit into its
    // session as it starts.
    SetNumericThreads(threads);
    chosen->second->SetAccountLimit(AccountLimitOf(cli));
    return chosen->second->Run(out, err);
  } catch (const RunCancelled& cancelled) {
    // A cancelled run counts as a failure, status 1, and not as a usage error.
    err << "corvane-cli: " << cancelled.what() << '\n';
    return 1;
  } catch (const CLI::CallForHelp&) {
    // CLI::CallForHelp is itself a kind of CLI::ParseError, so its handler has to stand before the
    // general one, or --help would end with status 2.
    const CLI::App* asked = &cli;
    for (const auto& [command, unused] : commands) {
      // A command named before --help is already marked as parsed: "ras --help" prints the help of
      // ras, while --help alone leaves the main parser chosen.
      if (command->parsed()) asked = command;
    }
    out << asked->help();
    return 0;
  } catch (const CLI::ParseError& error) {
    err << "corvane-cli: " << error.what() << "\nRun 'corvane-cli --help' for the commands, "
        << "'corvane-cli COMMAND --help' for their options.\n";
    return 2;
  }
}

}  // namespace corvane::cli
