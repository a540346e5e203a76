#include "core/models/multiplier_matrix.h"

#include <algorithm>
#include <new>

#include "core/models/model_run.h"
#include "core/models/result_matrix.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

bool SaveMultipliers(RunContext& context, LabeledMatrix& multipliers,
                     const std::vector<std::string>& labels, const ResultTarget& target,
                     SetNaming naming) {
  const int n = static_cast<int>(labels.size());
  RequireReach(multipliers.view(), n, n);
  for (int i = 1; i <= n; ++i) {
    multipliers.setRowLabel(i, labels[static_cast<size_t>(i - 1)]);
    multipliers.setColumnLabel(i, labels[static_cast<size_t>(i - 1)]);
  }
  return SaveResultMatrix(context, multipliers, target, naming);
}

bool SaveMultipliers(RunContext& context, ConstMatrixView multipliers,
                     const std::vector<std::string>& labels, const ResultTarget& target,
                     SetNaming naming) {
  const int n = static_cast<int>(labels.size());
  RequireReach(multipliers, n, n);
  LabeledMatrix saved;
  try {
    saved.Allocate(n, n);
  } catch (const std::bad_alloc&) {
    ReportNoMemory(context);
    return false;
  }
  for (int i = 1; i <= n; ++i) std::copy_n(&multipliers.at(i, 1), n, &saved.at(i, 1));
  return SaveMultipliers(context, saved, labels, target, naming);
}

}  // namespace corvane
