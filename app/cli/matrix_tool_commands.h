#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/cli/batch_command.h"
#include "app/cli/option_kinds.h"

namespace corvane::cli {

// Everything the options of a matrix tool may say: the first matrix (A),
// the second one (B) of the two-matrix tools, the tools' own choices and
// the outputs. A tool reads the fields of the options it takes.
struct MatrixToolOptions {
  int accountLimit = kDefaultAccountLimit;
  // The fewest rows and columns of the first matrix (and equations).
  int leastSize = 1;
  std::vector<std::string> input;
  int rows = 0;
  int columns = 0;
  std::vector<std::string> inputB;
  int rowsB = 0;
  int columnsB = 0;
  bool totalsOnFile = false;
  int equations = 0;
  int rightHandSides = 0;
  bool rescale = false;
  std::optional<double> constant;
  bool yes = false;
  std::vector<std::string> to;
  bool text = false;
  bool wk1 = false;
  MatrixFileTypes types;
  std::string output;
  bool replace = false;
  WideTableLayout tableLayout;
};

// The groups of options; a tool takes every option of the groups its row
// names (see the table of options in matrix_tool_commands.cpp).
namespace tool_options {
inline constexpr unsigned kMatrixA = 1u << 0;      // --input, --rows, --columns
inline constexpr unsigned kSquare = 1u << 1;       // with kMatrixA: rows = columns
inline constexpr unsigned kMatrixB = 1u << 2;      // --input-b, --rows-b, --columns-b
inline constexpr unsigned kEquations = 1u << 3;    // --input, --equations, --right-hand-sides
inline constexpr unsigned kRescale = 1u << 4;      // --rescale
inline constexpr unsigned kConstant = 1u << 5;     // --constant, --yes
inline constexpr unsigned kOutputTypes = 1u << 6;  // --text, --wk1, --csv, --xlsx
inline constexpr unsigned kTranslation = 1u << 7;  // --to
inline constexpr unsigned kOutputName = 1u << 8;   // --output, --replace
inline constexpr unsigned kFilesB = 1u << 9;       // --input-b alone: B has A's size
inline constexpr unsigned kTotals = 1u << 10;      // --totals-on-file
}  // namespace tool_options

// Runs a tool on its options; the exit status as BatchCommand::Run.
using MatrixToolRun = int (*)(int16_t taskCode, const MatrixToolOptions& options, std::ostream& out,
                              std::ostream& err);

// A row of the table of matrix tools: a subcommand of corvane-cli.
struct MatrixTool {
  const char* name;
  const char* description;
  int16_t taskCode;
  unsigned options;  // tool_options groups
  MatrixToolRun run;
};

// The matrix tools, in the order --help lists them.
std::span<const MatrixTool> MatrixTools();

// One matrix tool as a batch command: its options from the shared table,
// the checks of the options together, and the tool's run.
class MatrixToolCommand final : public BatchCommand {
 public:
  explicit MatrixToolCommand(const MatrixTool& tool) : tool_(tool) {}

  void DefineOptions(CLI::App& command) override;
  void CheckOptions() const override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  const MatrixTool& tool_;
  MatrixToolOptions options_;
};

}  // namespace corvane::cli
