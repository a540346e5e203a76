#include "core/models/multiplier_matrix.h"

#include <new>

#include "core/models/finite_results.h"
#include "core/models/model_run.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

bool SaveMultipliers(RunContext& context, ConstMatrixView multipliers,
                     const std::vector<std::string>& labels, SetNaming naming) {
  const int n = static_cast<int>(labels.size());
  RequireReach(multipliers, n, n);
  LabeledMatrix saved;
  try {
    saved.Allocate(n, n);
  } catch (const std::bad_alloc&) {
    ReportNoMemory(context);
    return false;
  }
  for (int i = 1; i <= n; ++i) {
    saved.setRowLabel(i, labels[static_cast<size_t>(i - 1)]);
    saved.setColumnLabel(i, labels[static_cast<size_t>(i - 1)]);
    for (int j = 1; j <= n; ++j) saved.at(i, j) = multipliers.at(i, j);
  }
  if (!ResultsAreFinite(context, saved)) return false;
  WriteMatrix(context, saved, naming);
  const bool written = context.state.errorFlag == 0;
  context.state.errorFlag = 0;
  return written;
}

}  // namespace corvane
