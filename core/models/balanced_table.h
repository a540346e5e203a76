#pragma once
#include <optional>
#include <vector>

#include "core/models/account_selection.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The titles that the two reading dialogs give the balancing's messages.
inline constexpr const char* kOneMatrixBalanceTitle = "IO Balancing";
inline constexpr const char* kMakeAndUseBalanceTitle = "Input-Output Balancing";

// The lists of the balancing dialog: two blocks of columns, then two sets of rows.
namespace balance {
inline constexpr int kIndustries = 0;
inline constexpr int kFinalDemands = 1;
inline constexpr int kPrimaryFactors = 2;
inline constexpr int kCommodities = 3;
}  // namespace balance

// What the user chose: the industry and final demand columns (blocks of
// workspace numbers from 1), the primary factor and commodity rows (any
// rows, ascending), the totals on file and whether every factor and final
// demand keeps an account of its own.
struct BalanceRequest {
  int s1 = 1, s2 = 1;  // industry columns
  int f1 = 1, f2 = 1;  // final demand columns
  std::vector<int> factors;
  std::vector<int> commodities;
  bool totalsOnFile = true;
  int grossOutputRow = 0;     // 0 when none is chosen
  int totalDemandColumn = 0;  // 0 when none is chosen
  bool preserveDetails = false;

  // The blocks of the first two lists and the marked rows of the other two.
  static BalanceRequest From(const AccountSelection& selection, bool totalsOnFile,
                             int grossOutputRow, int totalDemandColumn, bool preserveDetails);

  int industries() const { return s2 - s1 + 1; }
  int finalDemands() const { return f2 - f1 + 1; }
};

// The control that takes the focus after a refused selection: one of the
// four lists (its number), or the drop-down list of the totals row or column.
enum class BalanceFocus {
  IndustryList = balance::kIndustries,
  FinalDemandList = balance::kFinalDemands,
  PrimaryFactorList = balance::kPrimaryFactors,
  CommodityList = balance::kCommodities,
  GrossOutputRow,
  TotalDemandColumn
};

// The checks of the dialog's OK, in order, each failure shown with the
// warning icon and the calling dialog's title. Nothing when the request may run.
std::optional<BalanceFocus> CheckBalanceIO(const AccountSelection& selection,
                                           const BalanceRequest& request, RunContext& context);

// Builds the square balanced table from the use table alone, or from the
// use table and the `make` table (industries by commodities, totals in its
// last row and column), and saves it as the output options say with one
// decimal in a field that fits its grand total; the number format is as
// before afterwards; it never replaces one of `inputs`, the files the run
// read last. True when the table was written; a refusal or failure was
// reported and nothing was written.
bool RunBalanceIO(RunContext& context, const LabeledMatrix& use, const LabeledMatrix* make,
                  const BalanceRequest& request, const InputFileList& inputs);

}  // namespace corvane
