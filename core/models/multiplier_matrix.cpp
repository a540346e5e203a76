/*
 * Labels a square multiplier matrix with its account names, the same for rows and columns, and
 * saves it as a result matrix.
 */
#include "core/models/multiplier_matrix.h"

#include "core/models/result_matrix.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

bool SaveMultipliers(RunContext& context, LabeledMatrix& multipliers,
                     const std::vector<std::string>& labels, const ResultTarget& target) {
  LabelAccounts(multipliers, labels);
  return SaveResultMatrix(context, multipliers, target).has_value();
}

void LabelAccounts(LabeledMatrix& matrix, const std::vector<std::string>& labels) {
  const int n = static_cast<int>(labels.size());
  // Checked before the first label is set, so the matrix must reach n rows and n columns.
  RequireReach(matrix.view(), n, n);
  for (int i = 1; i <= n; ++i) {
    // Accounts count from 1 and the list from 0, so account 1 takes labels[0].
    matrix.setRowLabel(i, labels[static_cast<size_t>(i - 1)]);
    matrix.setColumnLabel(i, labels[static_cast<size_t>(i - 1)]);
  }
}

}  // namespace corvane
