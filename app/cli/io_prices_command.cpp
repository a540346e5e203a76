/*
 * Computes prices from an input-output table, using a column of input prices and, where given, a
 * row of leakage prices. The base class defines, checks and reads the table, and Run turns the
 * options into a request that the core checks and solves. A question that the checks may raise is
 * answered beforehand by --proceed.
 */
#include "app/cli/io_prices_command.h"

#include "core/models/io_prices.h"
#include "core/values/task_code.h"

namespace corvane::cli {
namespace {

// "No final demand deflator row was selected. ...", answered by --proceed.
BatchAnswer ProceedAnswer(bool given) {
  // Without the flag the answer is No and this hint is printed after the message; with it the
  // answer is Yes and nothing is printed.
  return {Question::ProceedWithoutDeflator,
          "--proceed goes on with the leakages at the price of competing gross output.", given};
}

}  // namespace

void IoPricesCommand::DefineOptions(CLI::App& command) {
  DefineTableOptions(command);
  AddIndex(command, "--price-column", priceColumn_,
           "the column that holds the input prices: primary input prices in the value added "
           "rows, commodity prices in the sector rows (default: the last column)");
  AddIndex(command, "--deflator-row", deflatorRow_,
           "the row below the value added rows that holds the prices of the leakages (default: "
           "none)");
  AddFlag(command, "--all-prices", allPrices_,
          "derive value added deflators by double deflation too, not only the prices");
  AddFlag(command, "--proceed", proceed_,
          "with leakages but no deflator row, price the leakages as competing gross output "
          "(without it the run stops)");
  DefineRunOptions(command,
                   "save the price multipliers (I - A')^-1 as a matrix instead of reports");
}

void IoPricesCommand::CheckOptions() const {
  CheckTableOptions();
  // Both positions are checked only when given, each as a range of one index, because their
  // defaults need no check against the table.
  if (priceColumn_) {
    CheckInside("--price-column", {*priceColumn_, *priceColumn_}, columns_, "stated columns");
  }
  if (deflatorRow_) {
    CheckInside("--deflator-row", {*deflatorRow_, *deflatorRow_}, rows_, "stated rows");
  }
}

// A deflator row left out goes into the request as 0, which cannot be mistaken for a row because
// rows count from 1. The price column falls back to the last stated column instead.
int IoPricesCommand::Run(std::ostream& out, std::ostream& err) {
  // Both answers must be in the session from the start, since the questions come up inside core
  // calls that cannot wait for a reply.
  Session session(out, err, {ReplaceAnswer(replace_), ProceedAnswer(proceed_)}, accountLimit_);
  if (!ReadTable(session, task::kIoPrices)) return 1;
  session.state.errorTitle = "Price Model Error";
  // The dialog's default input-price column is the last column.
  const IOPricesRequest request = IOPricesRequest::Of(
      TableBlocks(), priceColumn_.value_or(columns_), deflatorRow_.value_or(0), allPrices_);
  if (CheckIOPrices(request, session.context)) return 1;
  return RunPriceModel(session.context, session.workspace, request).ok() ? 0 : 1;
}

}  // namespace corvane::cli
