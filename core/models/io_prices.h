#pragma once
#include <optional>
#include <string>

#include "core/models/account_selection.h"
#include "core/models/io_table_blocks.h"
#include "core/models/run_result.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The price dialog's single-choice lists after its three blocks: the column
// that holds the input prices and the row that holds the final demand
// deflators.
constexpr int kInputPriceList = 3;
constexpr int kDeflatorList = 4;

// What the user chose in the price dialog: the blocks, the input-price
// column p and the deflator row d (workspace numbers from 1, 0 when none is
// chosen), and whether value added deflators are derived too ("&All prices").
struct IOPricesRequest : IOTableBlocks {
  int p = 0;
  int d = 0;
  bool allPrices = false;

  static IOPricesRequest Of(const IOTableBlocks& blocks, int p, int d, bool allPrices);
  static IOPricesRequest From(const AccountSelection& selection, int p, int d, bool allPrices);
};

// Where the OK checks leave the dialog when they stop the run.
struct IOPricesStop {
  int focus = -1;      // the list to focus, -1 to leave the focus where it is
  bool close = false;  // cancelled at the deflator question: the dialog closes
};

// The checks of the dialog's OK, in order: the blocks, then (prices only)
// the input-price column and, with leakages, the deflator row. A refusal
// is shown with the warning icon and the dialog's title; a missing
// deflator row is a Yes/No/Cancel question, Yes letting the run go on.
// Nothing when the request may run.
std::optional<IOPricesStop> CheckIOPrices(const IOPricesRequest& request, RunContext& context);

// The Leontief price model on the workspace: product prices q from the
// prices of the primary inputs, q = A'q + unit primary cost, with value
// added deflators by double deflation when all prices are asked for and
// the price column holds commodity prices; final demand leakages count as
// primary inputs priced in the deflator row. Written as text and print
// reports; or, in multipliers-only mode, (I - A')^-1 saved as a matrix.
RunResult<FiledReports> RunPriceModel(RunContext& context, const LabeledMatrix& workspace,
                                      const IOPricesRequest& request);

// The first line of both reports.
std::string IOPricesTitle(bool leakagesOn);

}  // namespace corvane
