/*
 * Runs a RAS adjustment of an old matrix to a table of controls, both of one stated size.
 * DefineOptions binds the words to a RasRequest and two file lists. Run has CheckRasRequest pass
 * them before RunRas reads and iterates, with a ConsoleRasMonitor to show the progress, and
 * returns 0 when the adjustment succeeds, else 1.
 */
#include "app/cli/ras_command.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/cli/batch_session.h"
#include "app/cli/option_kinds.h"
#include "core/values/general_number.h"
#include "core/values/label_text.h"

namespace corvane::cli {
namespace {

// The iterations on one line of a terminal, rewritten after each.
class ConsoleRasMonitor final : public RasMonitor {
 public:
  ConsoleRasMonitor(std::ostream& err, bool shown) : err_(err), shown_(shown) {}

  void ShowIterations(bool shown) override {
    // Ends the rewritten line, so that later text starts on its own. When no iteration was shown,
    // written_ is still false and no stray line end is written.
    if (!shown && written_) err_ << '\n';
  }
  void ShowIteration(const RasIterationShown& s) override {
    if (!shown_) return;
    written_ = true;
    // The carriage return lets each iteration overwrite the last, and the three blanks at the end
    // cover the rest of a slightly longer text: "Row 9" after "Row 10" is one character shorter.
    // The flush is needed because no line end follows.
    err_ << "\rIteration No.: " << s.iteration << "  Row " << s.row << ' '
         << PercentText(s.rowDeviation) << "  Col " << s.column << ' '
         << PercentText(s.columnDeviation) << "   " << std::flush;
  }

 private:
  std::ostream& err_;
  bool shown_;
  bool written_ = false;
};

}  // namespace

void RasCommand::DefineOptions(CLI::App& command) {
  AddInputFiles(command, "--old", old_,
                "a file of the old matrix (.txt, .dif, .wk1, .csv, .tsv or .xlsx); up to four "
                "files of one type are "
                "read side by side, in the order given");
  AddInputFiles(command, "--controls", controls_,
                "a file of the controls: row totals in the last column, column totals in the last "
                "row, and in the data the fixed cells, which keep their values");
  // The least is 2 because the totals count: --rows 2 means one data row and the totals row.
  AddSize(command, "--rows", request_.rows, 2,
          "the rows of both matrices, the totals row included");
  AddSize(command, "--columns", request_.columns, 2,
          "the columns of both matrices, the totals column included");
  AddCount(command, "--max-iterations", request_.maxIterations, 1, kMostRasIterations,
           "the iteration limit (at least 10 are run)");
  AddNumber(command, "--tolerance", request_.tolerance,
            "converged when every factor of an iteration lies within this of 1 (" +
                GeneralNumber(kSmallestRasTolerance) + " to " +
                GeneralNumber(kLargestRasTolerance) + ")");
  AddFlag(command, "--text", text_, "write the adjusted matrix as a text matrix file NAME.txt");
  AddFlag(command, "--wk1", wk1_, "write it as WK1 files NAME.wk1, ...");
  AddMatrixFileTypes(command, types_);
  AddOutput(command, output_, replace_);
}

int RasCommand::Run(std::ostream& out, std::ostream& err) {
  BatchSession session(out, err, {ReplaceAnswer(replace_)}, accountLimit_);
  ProgramState& state = session.state;
  state.tableLayout = tableLayout;
  RunContext& context = session.context;

  state.errorTitle = "RAS Adjustment";
  state.outputOptions.Choose(text_, wk1_, types_.csv, types_.xlsx);
  const std::string output = TrimBlanks(output_);
  RasRequest request = request_;
  TypedNames names({{kRasOldList, old_}, {kRasControlList, controls_}});
  if (CheckRasRequest(context, names, request, output)) return 1;

  // isatty looks at the process's descriptor, not at `err`, so the address is compared too: a
  // string stream passed as `err` gets no iterations even when standard error is a terminal.
  ConsoleRasMonitor monitor(err, &err == &std::cerr && isatty(STDERR_FILENO) == 1);
  const RunResult<RasResult, ToolFailure> adjusted = RunRas(context, request, monitor);
  if (adjusted.ok()) return 0;
  const ToolFailure& failure = adjusted.failure();
  if (failure.end == RunEnd::ReadFailed && failure.found.differs) {
    CheckFoundSize(session.messages, failure.found.rows, failure.found.columns, 2, 2,
                   session.state.accountLimit, session.state.accountLimit);
  }
  return 1;
}

}  // namespace corvane::cli
