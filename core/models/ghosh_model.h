#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/models/io_table_blocks.h"
#include "core/models/matrix_run_files.h"
#include "core/models/run_result.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The linkages dialog's list after the sectors, final demands and value
// added: the rows of a supply-driven projection, marked one by one.
constexpr int kSupplyList = 3;

// What the user chose for the Ghosh supply-side model: the blocks of the
// table, and either the Ghosh inverse itself or the projections of the value
// added rows marked as supply rows, in the order of the output.
struct GhoshRequest : IOTableBlocks {
  bool inverseOnly = false;
  std::vector<int> supplyRows;
  MatrixFileChoice files;
};

// The checks of the blocks (io_table_checks.h), then a projection needs
// supply rows, each one of the value added rows. Failures are shown with the warning icon and
// the dialog's title; the result is the list to focus (-1 to leave the focus
// where it is); nothing when the request may run.
std::optional<int> CheckGhosh(const GhoshRequest& request, const LabeledMatrix& workspace,
                              RunContext& context);

// The Ghosh model (ghosh_matrix.h). For the inverse only, G = (I - B)^-1 is
// saved under the output name as a matrix whose rows and columns are
// labelled by the sectors. Otherwise each supply row v' (its entries in the
// sector columns) gives the projected gross outputs x' = v' G: a matrix of
// one line per sector and one column per supply row, labelled as that row,
// saved the same way, and the text (NAME.rpt) and print (NAME.prn) reports
// of the projection with the totals. The matrix always goes to NAME.txt,
// and to the request's further file types. A sector whose row total is 0
// keeps a row of B of 0, and the reports say so.
RunResult<FiledReports> RunGhosh(RunContext& context, const LabeledMatrix& workspace,
                                 const GhoshRequest& request);

// The first line of both reports.
std::string GhoshTitle();

}  // namespace corvane
