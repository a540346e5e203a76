#pragma once
#include <optional>
#include <string>

#include "core/models/account_selection.h"
#include "core/models/io_table_blocks.h"
#include "core/models/run_result.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The projection dialog's list after the sectors, final demands and value added.
constexpr int kExogenousList = 3;

// What the user chose in the projection dialog: the blocks (workspace
// numbers from 1) and whether primary inputs are projected too.
struct IOProjectionRequest : IOTableBlocks {
  int x1 = 1, x2 = 1;  // exogenous demand columns
  bool all = false;

  static IOProjectionRequest Of(const IOTableBlocks& blocks, int x1, int x2, bool all);
  static IOProjectionRequest From(const AccountSelection& selection, bool all);

  ListBlocks Lists() const;
};

// The checks of the dialog's OK, in order. Each failure is shown with the
// warning icon and the dialog's title; the result is the list to focus (or
// -1 to leave the focus where it is). Nothing when the request may run. In
// multipliers-only mode an unset exogenous block ends at the last column.
std::optional<int> CheckIOProjection(IOProjectionRequest& request, int columns,
                                     RunContext& context);

// The Leontief demand-driven model on the workspace: gross outputs
// x = (I - A)^-1 f for each exogenous column (and, with `all`, the primary
// inputs they need), written as text and print reports; or, in
// multipliers-only mode, the Leontief inverse saved as a matrix.
RunResult<FiledReports> RunIOProjection(RunContext& context, const LabeledMatrix& workspace,
                                        const IOProjectionRequest& request);

// The first line of both reports.
std::string IOProjectionTitle(bool leakagesOn);

}  // namespace corvane
