#pragma once
#include <optional>
#include <vector>

#include "core/models/account_selection.h"
#include "core/models/list_blocks.h"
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

  // The block of each list as the checks read it: a set of rows spans its
  // first to its last row, and an empty one is no block at all.
  ListBlocks Lists() const;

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

// The checks of the dialog's OK on the blocks of its lists (`lists`) and
// the request, in order, each failure shown with the warning icon and the
// calling dialog's title; a totals row or column chosen inside the blocks
// is named by its number and its label in `use`. Nothing when the request
// may run.
std::optional<BalanceFocus> CheckBalanceIO(const ListBlocks& lists, const BalanceRequest& request,
                                           const LabeledMatrix& use, RunContext& context);

}  // namespace corvane
