#include "app/cli/ras_command.h"

#include <unistd.h>

#include <iostream>

#include "app/cli/command_line.h"
#include "app/cli/console_ports.h"
#include "core/formats/leading_number.h"
#include "core/models/ras_adjustment.h"
#include "core/values/label_text.h"

namespace corvane::cli {

const char* const kRasUsage =
    "corvane-cli ras --old FILE [--old FILE]... --controls FILE [--controls FILE]...\n"
    "    --rows R --columns C [--max-iterations N] [--tolerance E] [--text] [--wk1]\n"
    "    --output NAME [--replace]\n"
    "\n"
    "  Adjusts an old matrix to new row and column totals by scaling its rows and\n"
    "  columns in turn (RAS). Non-zero data cells of the controls are fixed cells:\n"
    "  they keep their values, and the old values there are left out.\n"
    "\n"
    "  --old FILE          a file of the old matrix (.txt, .dif or .wk1); up to four\n"
    "                      files of one type are read side by side, in the order given\n"
    "  --controls FILE     a file of the controls: row totals in the last column,\n"
    "                      column totals in the last row, fixed cells in the data\n"
    "  --rows R            the rows of both matrices, the totals row included (2 to\n"
    "                      1024)\n"
    "  --columns C         the columns of both matrices, the totals column included\n"
    "  --max-iterations N  the iteration limit (1 to 32766, at least 10 is run;\n"
    "                      default 100)\n"
    "  --tolerance E       every factor of the last iteration lies within E of 1\n"
    "                      (1E-07 to 1; default .001)\n"
    "  --text              write the adjusted matrix as a text matrix file NAME.txt\n"
    "  --wk1               write it as WK1 files NAME.wk1, ...\n"
    "  --output NAME       the output base name; its extension is replaced\n"
    "  --replace           replace existing output files (without it they are refused)\n"
    "\n"
    "  The iterations are shown on standard error when it is a terminal.\n";

namespace {

constexpr int kMaxSize = 1024;
constexpr int kMaxIterations = 32766;

// The iterations on one line of a terminal, rewritten after each.
class ConsoleRasMonitor final : public RasMonitor {
 public:
  ConsoleRasMonitor(std::ostream& err, bool shown) : err_(err), shown_(shown) {}

  void ShowIterations(bool shown) override {
    if (!shown && shown_ && written_) err_ << '\n';
  }
  void ShowIteration(const RasIterationShown& s) override {
    if (!shown_) return;
    written_ = true;
    err_ << "\rIteration No.: " << s.iteration << "  Row " << s.row << ' '
         << PercentText(s.rowDeviation) << "  Col " << s.column << ' '
         << PercentText(s.columnDeviation) << "   " << std::flush;
  }
  bool StopRequested() const override { return false; }

 private:
  std::ostream& err_;
  bool shown_;
  bool written_ = false;
};

std::vector<std::string> Files(const CommandLine& line, const std::string& option) {
  std::vector<std::string> files = line.All(option);
  if (files.empty()) throw UsageError(option + " is required");
  if (files.size() > 4) throw UsageError("at most four " + option + " files are read side by side");
  return files;
}

double ParseTolerance(const std::string& text) {
  double value = 0;
  if (!ParseWholeNumber(text, value)) {
    throw UsageError("--tolerance takes a number, not '" + text + "'");
  }
  return value;
}

}  // namespace

int RunRasCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const CommandLine line(
      arguments,
      {"--old", "--controls", "--rows", "--columns", "--max-iterations", "--tolerance", "--output"},
      {"--text", "--wk1", "--replace"});
  const std::vector<std::string> old = Files(line, "--old");
  const std::vector<std::string> controls = Files(line, "--controls");
  RasRequest request;
  request.rows = ParseNumber("--rows", line.Required("--rows"), 1, kMaxSize);
  request.columns = ParseNumber("--columns", line.Required("--columns"), 1, kMaxSize);
  if (const auto limit = line.Optional("--max-iterations")) {
    request.maxIterations = ParseNumber("--max-iterations", *limit, 1, kMaxIterations);
  }
  if (const auto tolerance = line.Optional("--tolerance")) {
    request.tolerance = ParseTolerance(*tolerance);
  }
  const std::string output = TrimBlanks(line.Required("--output"));

  ProgramState state;
  ConsoleMessages messages(out, err, line.Has("--replace"));
  SilentProgress progress;
  RunContext context{state, messages, progress};
  NamedFileBoxes boxes;
  state.errorTitle = "RAS Adjustment";
  state.outputOptions.text = line.Has("--text");
  state.outputOptions.print = line.Has("--wk1");
  for (size_t i = 0; i < old.size(); ++i) boxes.SetText(static_cast<int>(i), old[i]);
  for (size_t i = 0; i < controls.size(); ++i) boxes.SetText(static_cast<int>(i) + 4, controls[i]);
  boxes.SetText(FileBoxes::kOutputBox, output);
  if (CheckRasRequest(context, boxes, request, output)) return 1;

  ConsoleRasMonitor monitor(err, &err == &std::cerr && isatty(STDERR_FILENO) == 1);
  const RasOutcome outcome = RunRas(context, request, monitor);
  if (outcome.result == RasOutcome::Result::ReadFailed &&
      (outcome.found.rows != 0 || outcome.found.columns != 0)) {
    CheckFoundSize(messages, outcome.found.rows, outcome.found.columns, 1, 1, kMaxSize, kMaxSize);
  }
  return outcome.result == RasOutcome::Result::Written ? 0 : 1;
}

}  // namespace corvane::cli
