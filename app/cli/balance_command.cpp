/*
 * Balances an input-output table from command-line options, with a use table alone or with a make
 * table beside it. DefineOptions binds the options to the members, CheckOptions compares values
 * that depend on one another, and Run fills the input lists, checks the outputs, reads the
 * matrices and hands them to the core with what Request builds. Run relies on CheckOptions having
 * passed, since it dereferences the make table's sizes without a test of its own. A step of Run
 * that fails ends it with status 1 before the next one starts.
 */
#include "app/cli/balance_command.h"

#include <CLI/CLI.hpp>

#include "app/cli/batch_session.h"
#include "core/files/fill_input_list.h"
#include "core/matrix_files/matrix_reader.h"
#include "core/models/balanced_table.h"
#include "core/models/model_request.h"
#include "core/values/label_text.h"
#include "core/values/task_code.h"

namespace corvane::cli {
namespace {

// The input lists of the two reading dialogs: one matrix in list 0; the
// use table in list 1 and the make table in list 2.
constexpr int kOneMatrixList = 0;
constexpr int kUseList = 1;
constexpr int kMakeList = 2;
// The dialog offers every detail only up to this many rows plus columns.
constexpr int kMostDetailedItems = 1000;

// Reads input list `list` into `matrix` of the stated size; a size found
// in place of it is reported too. False after a reported failure.
bool Read(RunContext& context, int list, LabeledMatrix& matrix, int rows, int columns) {
  FoundSize found;
  // `found` matters only after a failed read, where its `differs` flag tells a size mismatch from
  // other failures.
  if (ReadWorkspace(context, matrix, rows, columns, found, list)) return true;
  if (found.differs) {
    // Called for its message only: the result is dropped, because the read has failed whatever
    // this finds.
    CheckFoundSize(context.messages, found.rows, found.columns, 1, 1, context.state.accountLimit,
                   context.state.accountLimit);
  }
  return false;
}

}  // namespace

void BalanceCommand::DefineOptions(CLI::App& command) {
  AddInputFiles(command, "--use", use_,
                "a file of the use table (.txt, .dif, .wk1, .csv, .tsv or .xlsx); up to four files "
                "of one type are "
                "read side by side, in the order given");
  AddSize(command, "--rows", rows_, 3, "the number of data rows of the use table");
  AddSize(command, "--columns", columns_, 3, "the number of data columns of the use table");
  // Without --make the list stays empty, and that emptiness is what CheckOptions and Run test to
  // tell the two kinds of balancing apart.
  AddInputFiles(command, "--make", make_,
                "a file of the make table (industries by commodities, totals in its last row "
                "and column); with it the table balances make and use",
                false);
  // Both sizes are optional values, so that CheckOptions can tell a size left out from one that
  // was given.
  AddIndex(command, "--make-rows", makeRows_,
           "the rows of the make table, its totals row included");
  AddIndex(command, "--make-columns", makeColumns_,
           "the columns of the make table, its totals column included");
  AddRange(command, "--industries", industries_,
           "the industry columns of the use table; A:B are 1-based first and last indices");
  AddRange(command, "--final-demands", finalDemands_, "the final demand columns");
  AddIndexList(command, "--primary-factors", factors_,
               "the primary factor rows: indices and A:B ranges, separated by commas", true);
  AddIndexList(command, "--commodities", commodities_, "the commodity rows, as a LIST", true);
  AddFlag(command, "--totals-on-file", totalsOnFile_,
          "take the totals from the gross output row and the total demand column (without it "
          "they are the sums of the table)");
  // The default depends on --rows, which may come later on the line, so the member stays empty
  // here and Request fills it in.
  AddIndex(command, "--gross-output-row", grossOutputRow_,
           "the gross output row (default: the last row)");
  AddIndex(command, "--total-demand-column", totalDemandColumn_,
           "the total demand column (default: the last column)");
  AddFlag(command, "--preserve-details", preserveDetails_,
          "keep every primary factor and final demand as an account of its own");
  AddFlag(command, "--text", text_, "write the table as a text matrix file NAME.txt");
  AddFlag(command, "--wk1", wk1_, "write it as WK1 files NAME.wk1, ...");
  AddMatrixFileTypes(command, types_);
  AddOutput(command, output_, replace_);
}

// Runs after the parse, because an index can be compared with a size only once both are known, in
// whatever order they were typed. The first check that fails throws, and RunBatch turns that into
// exit status 2.
void BalanceCommand::CheckOptions() const {
  CheckInside("--industries", industries_, columns_, "stated columns");
  CheckInside("--final-demands", finalDemands_, columns_, "stated columns");
  CheckAllInside("--primary-factors", factors_, rows_, "stated rows");
  CheckAllInside("--commodities", commodities_, rows_, "stated rows");
  // A row left out needs no check, since Request then uses the last stated row. A given one is
  // checked as a range of length one: 12 becomes 12:12.
  if (grossOutputRow_) {
    CheckInside("--gross-output-row", IndexRange{*grossOutputRow_, *grossOutputRow_}, rows_,
                "stated rows");
  }
  if (totalDemandColumn_) {
    CheckInside("--total-demand-column", IndexRange{*totalDemandColumn_, *totalDemandColumn_},
                columns_, "stated columns");
  }
  // Run dereferences both sizes whenever there is a make table, so one without them must stop
  // here.
  if (!make_.empty() && (!makeRows_ || !makeColumns_)) {
    throw CLI::ValidationError("--make", "needs --make-rows and --make-columns");
  }
  if (make_.empty() && (makeRows_ || makeColumns_)) {
    throw CLI::ValidationError("--make-rows", "and --make-columns need --make");
  }
  // The sum counts, not either size alone: 600 rows and 400 columns make 1000 and pass, 600 and
  // 401 are refused.
  if (preserveDetails_ && rows_ + columns_ > kMostDetailedItems) {
    throw CLI::ValidationError("--preserve-details", "is offered for tables of at most " +
                                                         std::to_string(kMostDetailedItems) +
                                                         " rows plus columns");
  }
}

// Copies the options into the core's request, with indices counted from 1 as they were typed. The
// values are known to lie inside the table only after CheckOptions has passed.
BalanceRequest BalanceCommand::Request() const {
  BalanceRequest q;
  q.s1 = industries_.first;
  q.s2 = industries_.last;
  q.f1 = finalDemands_.first;
  q.f2 = finalDemands_.last;
  q.factors = AscendingOnce(factors_);
  q.commodities = AscendingOnce(commodities_);
  q.totalsOnFile = totalsOnFile_;
  // With 12 rows and no --gross-output-row this gives 12, the last row. Both positions are set
  // whether or not --totals-on-file was given.
  q.grossOutputRow = grossOutputRow_.value_or(rows_);
  q.totalDemandColumn = totalDemandColumn_.value_or(columns_);
  q.preserveDetails = preserveDetails_;
  return q;
}

int BalanceCommand::Run(std::ostream& out, std::ostream& err) {
  BatchSession session(out, err, {ReplaceAnswer(replace_)}, accountLimit_);
  ProgramState& state = session.state;
  // The layout has to be in the state before the lists are filled and the files read, because
  // those steps get it through the context.
  state.tableLayout = tableLayout;
  RunContext& context = session.context;
  const bool withMake = !make_.empty();
  state.taskCode = withMake ? task::kBalanceMakeAndUse : task::kBalanceOneMatrix;
  state.errorTitle = withMake ? kMakeAndUseBalanceTitle : kOneMatrixBalanceTitle;
  // Must come before CheckOutputChoice, which judges the output options held in the state.
  state.outputOptions.Choose(text_, wk1_, types_.csv, types_.xlsx);
  const int useList = withMake ? kUseList : kOneMatrixList;
  // True from FillInputList means a refusal, the opposite sense of Read below, where false is the
  // failure.
  if (FillInputList(context, useList, use_)) return 1;
  if (withMake && FillInputList(context, kMakeList, make_)) return 1;
  const std::string output = TrimBlanks(output_);
  // This check returns its refusal instead of showing it, so the message is shown here.
  if (const auto refusal = CheckOutputChoice(state.outputOptions, output)) {
    session.messages.Show({refusal->text, refusal->title, refusal->icon, MessageButtons::Ok});
    return 1;
  }
  // Settled before the matrices are read, so that a refused output name does not cost a long read
  // first.
  if (CheckOutputFiles(context, withMake ? kMakeList : useList, output, ".wk1")) return 1;
  LabeledMatrix use, make;
  if (!Read(context, useList, use, rows_, columns_)) return 1;
  // The sizes hold values here because CheckOptions refuses --make without them.
  if (withMake && !Read(context, kMakeList, make, *makeRows_, *makeColumns_)) return 1;

  const BalanceRequest request = Request();
  if (CheckBalanceIO(request.Lists(), request, use, context)) return 1;
  // The list that was read last: list 2 with a make table, list 0 without one.
  const InputFileList& lastRead = state.inputFileLists[withMake ? kMakeList : useList];
  // A null make table tells the core to balance the use table alone.
  return RunBalanceIO(context, use, withMake ? &make : nullptr, request, lastRead).ok() ? 0 : 1;
}

}  // namespace corvane::cli
