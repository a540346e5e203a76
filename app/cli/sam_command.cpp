/*
 * Runs the SAM activity model or, when prices_ is set, the SAM price model, behind largely the
 * same options. prices_ also picks the task, the messages and the model, while multipliersOnly_
 * picks which list goes into the request. CheckOptions holds the accounts and columns against the
 * stated size; Run then reads the table, builds the SamRequest, has CheckSam pass it and runs the
 * model.
 */
#include "app/cli/sam_command.h"

#include <CLI/CLI.hpp>
#include <string>
#include <utility>

#include "core/models/sam_model.h"
#include "core/models/sam_prices.h"
#include "core/values/task_code.h"

namespace corvane::cli {
namespace {

// The question about a single sub-system, answered by --single-subsystem-ok.
BatchAnswer SingleSubsystemAnswer(bool given) {
  return {Question::SingleSubsystem, "--single-subsystem-ok writes the total multipliers alone.",
          given};
}

}  // namespace

void SamCommand::DefineOptions(CLI::App& command) {
  DefineFileOptions(command);
  AddIndex(command, "--last-account", lastAccount_,
           "the last account: accounts are the rows and columns 1..N, in the same order");
  AddIndexList(command, "--exogenous-accounts", exogenousAccounts_,
               "the exogenous accounts (rows), e.g. 5,7:9; the others are endogenous");
  // Both names bind columns3_, and a command has just one of them. CheckOptions makes the same
  // choice by prices_, so that its error names an option this command has.
  if (prices_) {
    AddIndexList(command, "--exogenous-prices", columns3_,
                 "the columns of exogenous prices, one price scenario each");
  } else {
    AddIndexList(command, "--exogenous-expenditures", columns3_,
                 "the columns of exogenous expenditures to project, one projection each");
  }
  AddIndexList(command, "--subsystems", subsystems_,
               "multipliers only: the accounts that start an endogenous sub-system (account 1 "
               "starts the first); with two or more the multipliers are decomposed into M1, M2, "
               "M3, A1, A2, A3 in the output's folder");
  AddFlag(command, "--single-subsystem-ok", singleSubsystemOk_,
          "with one sub-system, write the multipliers without their decomposition (without it "
          "the run stops)");
  AddFlag(command, "--residuals", residuals_,
          "add a residual account after the last account that balances row and column totals");
  DefineRunOptions(command, prices_
                                ? "save the price multipliers ((I - A)')^-1 as a matrix instead "
                                  "of reports"
                                : "save the multipliers (I - A)^-1 as a matrix instead of reports");
  AddFlag(command, "--wk1", wk1_, "multipliers only: write WK1 files (as --print does then)");
}

void SamCommand::CheckOptions() const {
  CheckInside("--last-account", IndexRange{lastAccount_, lastAccount_}, rows_, "stated rows");
  CheckAllInside("--exogenous-accounts", exogenousAccounts_, rows_, "stated rows");
  CheckAllInside(prices_ ? "--exogenous-prices" : "--exogenous-expenditures", columns3_, columns_,
                 "stated columns");
  CheckAllInside("--subsystems", subsystems_, columns_, "stated columns");
  // Both options apply to multipliers alone, so --subsystems 1,4 without --multipliers-only stops
  // here with a usage error that names --subsystems. An empty list counts as not given.
  for (const auto& [given, option] :
       {std::pair{wk1_, "--wk1"}, {!subsystems_.empty(), "--subsystems"}}) {
    if (given && !multipliersOnly_) {
      throw CLI::ValidationError(option, "is for multipliers: give --multipliers-only too");
    }
  }
}

int SamCommand::Run(std::ostream& out, std::ostream& err) {
  // --wk1 acts as --print here, and CheckOptions has already refused it without
  // --multipliers-only. Merging the flags first lets the later steps go by print_ alone.
  print_ = print_ || wk1_;
  Session session(out, err, {ReplaceAnswer(replace_), SingleSubsystemAnswer(singleSubsystemOk_)},
                  accountLimit_);
  if (!ReadTable(session, prices_ ? task::kSamPrices : task::kSamActivities)) return 1;
  session.state.errorTitle = prices_ ? "SAM Price Model Error" : "SAM Model Error";
  // The third argument has two meanings: the accounts that start sub-systems when only multipliers
  // are wanted, otherwise the exogenous columns. A multipliers run does not use columns3_.
  const SamRequest request = SamRequest::FromAccounts(
      lastAccount_, exogenousAccounts_, multipliersOnly_ ? subsystems_ : columns3_, residuals_);
  const char* missing =
      prices_ ? "Select a column of exogenous prices." : "Select an exogenous expenditure column.";
  // CheckSam returns true when the run must stop, while ReadTable above returns true when it may
  // go on.
  if (CheckSam(request, columns_, missing, session.context)) return 1;
  const RunResult<FiledReports> solved =
      prices_ ? RunSamPriceModel(session.context, session.workspace, request)
              : RunSamModel(session.context, session.workspace, request);
  return solved.ok() ? 0 : 1;
}

}  // namespace corvane::cli
