/*
 * Runs a productivity change estimate on two tables of one stated size, the base year's and the
 * final year's. DefineOptions binds the words to fields, CheckOptions holds the indices against
 * the stated rows and columns, and Run fills the input lists, checks the output, reads both tables
 * and estimates. The fields keep the lists as given; the request holds them sorted. Run returns 1
 * at the first step that refuses and 0 when the estimate succeeds.
 */
#include "app/cli/productivity_command.h"

#include <CLI/CLI.hpp>

#include "app/cli/batch_session.h"
#include "app/cli/option_kinds.h"
#include "core/files/fill_input_list.h"
#include "core/models/model_request.h"
#include "core/models/productivity.h"
#include "core/values/label_text.h"
#include "core/values/task_code.h"

namespace corvane::cli {
namespace {

constexpr const char* kErrorTitle = "Productivity Change Error";

// A role names one row or column at least, each within the stated table.
void CheckList(const std::string& option, const std::vector<int>& items, int limit,
               const std::string& what) {
  // AddIndexList leaves these lists optional, so a role left out arrives here as an empty list.
  // This test is needed because an empty list has no index that CheckAllInside could refuse.
  if (items.empty()) throw CLI::RequiredError(option);
  CheckAllInside(option, items, limit, what);
}

// The items as a dialog's marked list gives them: in order, each once.

}  // namespace

void ProductivityCommand::DefineOptions(CLI::App& command) {
  AddInputFiles(command, "--year0", year0Files_,
                "a file of the base year's table (.txt, .dif, .wk1, .csv, .tsv or .xlsx); up to "
                "four files of one "
                "type are read side by side, in the order given");
  AddInputFiles(command, "--year1", year1Files_, "a file of the final year's table, likewise");
  AddSize(command, "--rows", rows_, 1, "the number of data rows of both tables");
  AddSize(command, "--columns", columns_, 1, "the number of data columns of both tables");
  AddIndexList(command, "--activities", activities_,
               "the activity columns (and the same rows); a LIST is numbers and A:B ranges "
               "separated by commas, 1-based");
  AddIndexList(command, "--value-added", valueAdded_, "the value added rows");
  AddIndexList(command, "--factors", factors_, "the rows of physical factor quantities");
  AddIndex(command, "--gross-output-row", grossOutputRow_, "the gross output row");
  AddIndexList(command, "--final-demands", finalDemands_, "the final demand columns");
  AddIndex(command, "--price-column", priceColumn_,
           "the column that holds each factor's price in its row");
  AddYear(command, "--from-year", year0_, kFirstYear, kLastYear, "the base year");
  AddYear(command, "--to-year", year1_, kFirstYear, kLastYear, "the final year");
  AddFlag(command, "--save-details", saveDetails_,
          "save the averaged price-weighted Leontief matrix and the final demand weights as "
          "the matrix S_yy_yyB beside the output");
  AddFlag(command, "--text", text_, "write the text report NAME.txt (the details as text)");
  AddFlag(command, "--print", print_, "write the print report NAME.prn (the details as WK1)");
  AddMatrixFileTypes(command, types_, "with --save-details: ");
  // Either type without --save-details is a usage error. get_option and needs look options up by
  // name and throw when there is none, so this must follow the lines that add all three.
  for (const char* type : {"--csv", "--xlsx"}) command.get_option(type)->needs("--save-details");
  AddOutput(command, output_, replace_);
}

void ProductivityCommand::CheckOptions() const {
  CheckList("--activities", activities_, columns_, "stated columns");
  CheckList("--value-added", valueAdded_, rows_, "stated rows");
  CheckList("--factors", factors_, rows_, "stated rows");
  // A single index is checked as a range of one: with --rows 60, row 61 becomes 61:61 and reaches
  // past the limit.
  CheckInside("--gross-output-row", {grossOutputRow_, grossOutputRow_}, rows_, "stated rows");
  CheckList("--final-demands", finalDemands_, columns_, "stated columns");
  CheckInside("--price-column", {priceColumn_, priceColumn_}, columns_, "stated columns");
}

int ProductivityCommand::Run(std::ostream& out, std::ostream& err) {
  BatchSession session(out, err, {ReplaceAnswer(replace_)}, accountLimit_);
  ProgramState& state = session.state;
  state.tableLayout = tableLayout;
  RunContext& context = session.context;

  state.taskCode = task::kProductivityChange;
  state.errorTitle = kErrorTitle;
  state.outputOptions.Choose(text_, print_, types_.csv, types_.xlsx);
  const InputListTexts texts{kErrorTitle,
                             "Can not mix input files of *.TXT, *.DIF and *.WK1 types."};
  // List 1 is the base year and list 2 the final year, as in the reads below. FillInputList
  // returns true when the run must stop, while ReadWorkspace returns true when the table was read.
  for (const auto& [list, typed] : {std::pair{1, &year0Files_}, {2, &year1Files_}}) {
    if (FillInputList(context, list, *typed, texts)) return 1;
  }
  const std::string output = TrimBlanks(output_);
  if (const auto refusal = CheckOutputChoice(state.outputOptions, output)) {
    context.Show(refusal->text, refusal->icon);
    return 1;
  }
  // Comes before the reads, so that a refused output ends the run before a table is loaded.
  if (CheckOutputFiles(context, 2, output, ".prn")) return 1;
  LabeledMatrix years[2];
  for (const int list : {1, 2}) {
    FoundSize found;
    if (!ReadWorkspace(context, years[list - 1], rows_, columns_, found, list)) {
      // Only a size that differs from the stated one goes to CheckFoundSize; the run ends with 1
      // after any failed read.
      if (found.differs)
        CheckFoundSize(session.messages, found.rows, found.columns, 1, 1,
                       session.state.accountLimit, session.state.accountLimit);
      return 1;
    }
  }
  // AscendingOnce drops order and repeats: --activities 4:6,1,5 is parsed to 4, 5, 6, 1, 5 and
  // enters the request as 1, 4, 5, 6.
  const ProductivityRequest request{.activities = AscendingOnce(activities_),
                                    .valueAdded = AscendingOnce(valueAdded_),
                                    .factors = AscendingOnce(factors_),
                                    .finalDemands = AscendingOnce(finalDemands_),
                                    .grossOutputRow = grossOutputRow_,
                                    .priceColumn = priceColumn_,
                                    .year0 = year0_,
                                    .year1 = year1_,
                                    .saveDetails = saveDetails_};
  if (CheckProductivity(request, years[0], context)) return 1;
  return EstimateProductivity(context, years[0], years[1], request).ok() ? 0 : 1;
}

}  // namespace corvane::cli
