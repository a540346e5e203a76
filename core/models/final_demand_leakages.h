#pragma once
#include <optional>
#include <string>

#include "core/matrix_files/matrix_writer.h"
#include "core/models/account_selection.h"
#include "core/models/list_blocks.h"
#include "core/models/run_result.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The four lists of the leakage dialog.
enum LeakageList {
  kLeakageCommodityList = 0,
  kLeakageIndustryList = 1,
  kLeakageValueAddedList = 2,
  kLeakageFinalDemandList = 3
};

// The drop-down lists of the leakage dialog: the located columns and the
// indirect tax row.
enum LeakageDropDown {
  kImportsDropDown = 0,
  kDutiesDropDown = 1,
  kImportTaxDropDown = 2,
  kExportsDropDown = 3,
  kReExportsDropDown = 4,
  kTaxRowDropDown = 5
};

// The columns and the row located in the table (workspace numbers, 0 for
// none): imports and exports are required, the others may be left out.
struct LeakageLocations {
  int imports = 0;
  int duties = 0;
  int importTax = 0;
  int exports = 0;
  int reExports = 0;
  int taxRow = 0;
};

// What the user chose in the leakage dialog: the blocks, the located
// columns and row, and the duty and import tax revenues.
struct LeakageRequest {
  int c1 = 0, c2 = 0;  // commodity rows
  int i1 = 0, i2 = 0;  // industry columns
  int e1 = 0, e2 = 0;  // value added rows
  int f1 = 0, f2 = 0;  // final demand columns
  LeakageLocations located;
  double dutyRevenue = 0;
  double importTaxRevenue = 0;

  static LeakageRequest From(const AccountSelection& selection, const LeakageLocations& located,
                             double dutyRevenue, double importTaxRevenue);

  // The blocks by the dialog's lists, as its checks read them.
  ListBlocks Lists() const;
};

// Where the focus goes after a refusal: a list or a drop-down list by its
// number, or nowhere new (index -1).
struct LeakageFocus {
  bool dropDown = false;
  int index = -1;
};

// The checks of the dialog's OK, in order, each refusal shown with the
// warning icon and the title "Competitive Leakages - Input Error": more
// than one commodity, the four blocks, their order, the required columns
// and row, every located column inside the final demand block, and the tax
// row among the commodity or value added rows. Nothing when the request
// may run.
std::optional<LeakageFocus> CheckLeakageRequest(const LeakageRequest& request, RunContext& context);

// The revenues that the table records in the indirect tax row, as the
// dialog's boxes take them when the row is chosen: the import tax from the
// import tax column, the duty from the duties column, replaced by the
// imports column's entry; each only when it is positive.
struct RecordedRevenues {
  std::optional<double> duty;
  std::optional<double> importTax;
};
RecordedRevenues RevenuesOnFile(const LabeledMatrix& workspace, const LeakageLocations& located);

// Turns competitive leakages into non-competitive ones: every negative
// final demand entry of a commodity is spread over the uses of that
// commodity (imports over domestic absorption, others over total use), and
// one row per leakage column, just above the value added rows, shows what
// each column bought of it. Duties and import taxes recorded in a
// commodity row are taken out first and put back afterwards. The table,
// with the leakage rows and its totals redone, goes to the matrix writer.
// The workspace stays as it was read. The files written, or the failure
// that ended the run.
RunResult<SavedMatrix> RunFinalDemandLeakages(RunContext& context, const LabeledMatrix& workspace,
                                              const LeakageRequest& request);

}  // namespace corvane
