#pragma once
#include <optional>
#include <string>

#include "core/models/account_selection.h"
#include "core/models/io_table_blocks.h"
#include "core/models/matrix_run_files.h"
#include "core/models/run_result.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// What the user chose in the linkages dialog: the blocks of the table and
// the matrix files beside the text matrix.
struct LinkagesRequest : IOTableBlocks {
  MatrixFileChoice files;

  static LinkagesRequest From(const AccountSelection& selection, MatrixFileChoice files);
};

// The checks of the dialog's OK, those of every table of three blocks
// (io_table_checks.h): a single sector, whose extraction would leave no
// economy, is refused first. The result is the list to focus (-1 to leave
// the focus where it is); nothing when the request may run.
std::optional<int> CheckLinkages(const LinkagesRequest& request, RunContext& context);

// The linkages of each sector (linkage_measures.h), saved under the output
// name as a matrix, one line per sector labelled as the sector and the
// nine columns of kLinkageColumns: always as a text matrix NAME.txt, and as
// the request's further file types. The text report NAME.rpt and the print
// report NAME.prn hold the same columns, then the sectors ranked by their
// normalised backward linkage, and name the sectors whose row or column
// total is 0. The result names the reports (none when neither was
// chosen), or the failure that ended the run.
RunResult<FiledReports> RunLinkages(RunContext& context, const LabeledMatrix& workspace,
                                    const LinkagesRequest& request);

// The first line of both reports.
std::string LinkagesTitle();

}  // namespace corvane
