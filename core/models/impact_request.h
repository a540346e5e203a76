#pragma once
#include <optional>
#include <vector>

#include "core/models/account_selection.h"
#include "core/models/io_table_blocks.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The impact dialog's list after the sectors, final demands and value
// added: the effect rows, marked one by one.
constexpr int kEffectList = 3;
// Where a check of the households sends the focus: their two boxes.
constexpr int kHouseholdRowBox = 4;
constexpr int kHouseholdColumnBox = 5;

// The matrix files a run writes beside the text matrix, which it always writes.
struct MatrixFileChoice {
  bool wk1 = false;
  bool csv = false;
  bool xlsx = false;
};

// What the user chose in the impact dialog: the blocks of the table, the
// rows whose effects are measured and, to close the model, the household
// income row and consumption column (workspace numbers from 1).
struct ImpactMultipliersRequest : IOTableBlocks {
  std::vector<int> effects;  // in the order of the reports and the matrix
  int householdRow = 0;      // 0 while households stay outside the model
  int householdColumn = 0;
  MatrixFileChoice files;

  bool closed() const { return householdRow > 0; }
  // The effect rows are the marked items of the effect list, ascending.
  static ImpactMultipliersRequest From(const AccountSelection& selection, int householdRow,
                                       int householdColumn, MatrixFileChoice files);
  ListBlocks Lists() const;
};

// The checks of the dialog's OK, in order; each failure is shown with the
// warning icon and the dialog's title. The result is the list or box to
// focus (-1 to leave the focus where it is); nothing when the request may
// run on `workspace`.
std::optional<int> CheckImpactMultipliers(const ImpactMultipliersRequest& request,
                                          const LabeledMatrix& workspace, RunContext& context);

}  // namespace corvane
