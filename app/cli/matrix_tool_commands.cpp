/*
 * Describes the matrix tools by two tables, one of options and one of tools, and turns a row of
 * the second into a subcommand. Each option carries bits for the groups it belongs to, and each
 * tool the bits of the groups it takes; DefineOptions adds the options whose bits meet the tool's.
 * Parsing fills one MatrixToolOptions, CheckOptions tests what concerns several options together,
 * and Run passes the options with the task code to the tool's function. A new tool therefore needs
 * a row in the table, and a new option a row and a field.
 */
#include "app/cli/matrix_tool_commands.h"

#include <CLI/CLI.hpp>
#include <iterator>

#include "app/cli/one_file_command.h"
#include "app/cli/option_kinds.h"
#include "app/cli/two_files_command.h"
#include "core/models/one_file_request.h"
#include "core/values/task_code.h"

namespace corvane::cli {
namespace {

using namespace tool_options;

// An option of the matrix tools: the groups that take it, and how it is
// added and bound to its field.
struct ToolOption {
  // One shared bit is enough. An option with two bits, such as --input with kMatrixA | kEquations,
  // is taken by tools of either group and must not be listed twice, since CLI11 refuses a second
  // option of the same name.
  unsigned groups;
  // A plain function pointer, so the lambdas in the table cannot capture anything; they reach the
  // command and the fields through their parameters.
  void (*add)(CLI::App& command, MatrixToolOptions& options);
};

// Describes --input only; the option for the second matrix has its own words and refers back to
// this one.
constexpr const char* kInputText =
    "a file of the matrix (.txt, .dif, .wk1, .csv, .tsv or .xlsx); up to four files of one type "
    "are read side by "
    "side, in the order given";

// The file types a translation writes.
constexpr const char* kTranslationTypes[] = {"txt", "dif", "wk1", "csv", "xlsx"};

// Every option of every matrix tool, in the order --help lists them.
const ToolOption kOptions[] = {
    {kMatrixA | kEquations,
     [](CLI::App& c, MatrixToolOptions& o) { AddInputFiles(c, "--input", o.input, kInputText); }},
    {kMatrixA,
     [](CLI::App& c, MatrixToolOptions& o) {
       // The least size is passed by value when the option is added, so leastSize must have its
       // final value before this runs.
       AddSize(c, "--rows", o.rows, o.leastSize, "the rows of the matrix");
     }},
    {kMatrixA,
     [](CLI::App& c, MatrixToolOptions& o) {
       AddSize(c, "--columns", o.columns, o.leastSize,
               "the columns of the matrix, all files together");
     }},
    {kEquations,
     [](CLI::App& c, MatrixToolOptions& o) {
       // The equation count is the number of rows and also of coefficient columns. With R = 4 and
       // K = 2 the files hold 4 rows and 6 columns.
       AddSize(c, "--equations", o.equations, o.leastSize,
               "the equations R: the rows, and the first R columns hold their coefficients");
     }},
    {kEquations,
     [](CLI::App& c, MatrixToolOptions& o) {
       AddSize(c, "--right-hand-sides", o.rightHandSides, 1,
               "the right-hand sides K, in the K columns after the coefficients");
     }},
    {kMatrixB | kFilesB,
     [](CLI::App& c, MatrixToolOptions& o) {
       // Taken by two groups: kMatrixB adds the size options of B besides, while kFilesB has the
       // files alone and B shares the stated size of A.
       AddInputFiles(c, "--input-b", o.inputB,
                     "a file of the second matrix B; up to four files, as for --input");
     }},
    {kMatrixB,
     [](CLI::App& c, MatrixToolOptions& o) {
       // The least size of B is fixed at 1; leastSize concerns the first matrix and the equations.
       AddSize(c, "--rows-b", o.rowsB, 1, "the rows of the second matrix");
     }},
    {kMatrixB,
     [](CLI::App& c, MatrixToolOptions& o) {
       AddSize(c, "--columns-b", o.columnsB, 1, "the columns of the second matrix");
     }},
    {kRescale,
     [](CLI::App& c, MatrixToolOptions& o) {
       AddFlag(c, "--rescale", o.rescale,
               "first divide each equation by the largest magnitude among its coefficients and "
               "right-hand sides");
     }},
    {kConstant,
     [](CLI::App& c, MatrixToolOptions& o) {
       // Binds to an optional, so a constant of 0 can be told from no constant at all, which
       // selects the division by the largest magnitude.
       AddNumber(c, "--constant", o.constant,
                 "multiply every element by X (without it each row is divided by its largest "
                 "magnitude)");
     }},
    {kConstant,
     [](CLI::App& c, MatrixToolOptions& o) {
       // Only stores the agreement; it takes effect where the tool's run prepares its answer to
       // the question about a zero constant.
       AddFlag(c, "--yes", o.yes, "agree to set every element to zero with --constant 0");
     }},
    {kOutputTypes,
     [](CLI::App& c, MatrixToolOptions& o) {
       AddFlag(c, "--text", o.text, "write the result as a text matrix file NAME.txt");
     }},
    {kOutputTypes,
     [](CLI::App& c, MatrixToolOptions& o) {
       AddFlag(c, "--wk1", o.wk1, "write it as WK1 files NAME.wk1, ...");
     }},
    {kOutputTypes, [](CLI::App& c, MatrixToolOptions& o) { AddMatrixFileTypes(c, o.types); }},
    {kTranslation,
     [](CLI::App& c, MatrixToolOptions& o) {
       // The field is a vector, so the option can be repeated and each value is added to the list.
       // The validator sees one value at a time.
       c.add_option("--to", o.to,
                    "the file type to write: txt (NAME.txt), dif (NAME.dif), wk1 (NAME.wk1, ...), "
                    "csv (NAME.csv) or xlsx (NAME.xlsx); give it again for more types")
           ->required()
           ->type_name("TYPE")
           ->check(CLI::Validator(
               [](std::string& type) -> std::string {
                 // The comparison is exact and minds case: 'csv' passes, 'CSV' is refused. An
                 // empty return tells CLI11 that the value is accepted.
                 for (const char* known : kTranslationTypes) {
                   if (type == known) return "";
                 }
                 return "'" + type + "' is no file type: give txt, dif, wk1, csv or xlsx";
               },
               "txt|dif|wk1|csv|xlsx", "file type"));
     }},
    {kTotals,
     [](CLI::App& c, MatrixToolOptions& o) {
       // Bound for the tools with kTotals alone.
       AddFlag(c, "--totals-on-file", o.totalsOnFile,
               "the last row and column of both files hold totals: they are left out of the "
               "computation and written anew with the result");
     }},
    {kOutputName, [](CLI::App& c, MatrixToolOptions& o) { AddOutput(c, o.output, o.replace); }},
};

// The groups most one-matrix tools share. Their bits are 1, 64 and 256, so the mask is 321; a tool
// adds its extras with |, as invert does with kSquare.
constexpr unsigned kOneMatrix = kMatrixA | kOutputTypes | kOutputName;
// The same with the bit 4 of kMatrixB, which makes 325.
constexpr unsigned kTwoMatrices = kMatrixA | kMatrixB | kOutputTypes | kOutputName;

// Every matrix tool, in the order --help lists them.
const MatrixTool kTools[] = {
    {"translate",
     "Writes a matrix in another file type (text, DIF, WK1, CSV or XLSX), labels and all.",
     task::kFileTranslation, kMatrixA | kTranslation | kOutputName, RunOneFileTool},
    {"small-files", "Splits a matrix between two files: the first C/2 + 2 columns, then the rest.",
     task::kSmallFiles, kOneMatrix, RunOneFileTool},
    {"invert", "Writes the inverse A^-1 of a square matrix.", task::kInvert, kOneMatrix | kSquare,
     RunOneFileTool},
    {"transpose", "Writes the transpose A' of a matrix.", task::kTranspose, kOneMatrix,
     RunOneFileTool},
    {"diagonalize",
     "Writes the square matrix with a vector (one row or one column) on its diagonal.",
     task::kDiagonalise, kOneMatrix, RunOneFileTool},
    {"solve",
     "Solves the linear equations A x = b for each right-hand side b: the coefficients in the "
     "first R columns, the right-hand sides after them.",
     task::kSolve, kEquations | kRescale | kOutputTypes | kOutputName, RunOneFileTool},
    {"rescale",
     "Divides each row of a matrix by its largest magnitude, or multiplies the matrix by a "
     "constant.",
     task::kRescale, kOneMatrix | kConstant, RunOneFileTool},
    {"row-sums", "Writes the row sums c = Ai of a matrix as a column labelled TOTAL.",
     task::kRowSum, kOneMatrix, RunOneFileTool},
    {"column-sums", "Writes the column sums c' = i'A of a matrix as a row labelled TOTAL.",
     task::kColumnSum, kOneMatrix, RunOneFileTool},
    {"coefficients", "Divides each column of a matrix by its total (input coefficients).",
     task::kCoefficients, kOneMatrix, RunOneFileTool},
    {"leontief-matrix",
     "Writes the Leontief matrix I - A of a flow table: the coefficients of its first C rows, "
     "with the column totals taken over all rows.",
     task::kLeontiefMatrix, kOneMatrix, RunOneFileTool},
    {"add",
     "Adds two matrices: C = A + B, with A's size and labels. B may be smaller than A: its "
     "cells are added to A's top left corner.",
     task::kAdd, kTwoMatrices, RunTwoFilesTool},
    {"subtract",
     "Subtracts two matrices: C = A - B, with A's size and labels. B may be smaller than A: "
     "its cells are taken from A's top left corner.",
     task::kSubtract, kTwoMatrices, RunTwoFilesTool},
    {"multiply",
     "Multiplies two matrices: C = AB, with A's row labels and B's column labels. B needs at "
     "least as many rows as A has columns; rows beyond them are not used.",
     task::kMultiply, kTwoMatrices, RunTwoFilesTool},
    {"scale-columns",
     "Multiplies each column j of A by element j of a vector e, one row or one column given "
     "as the second matrix: C = A diag(e).",
     task::kScaleColumns, kTwoMatrices, RunTwoFilesTool},
    {"scale-rows",
     "Multiplies each row i of B by element i of a vector e, one row or one column given as "
     "the first matrix: C = diag(e) B.",
     task::kScaleRows, kTwoMatrices, RunTwoFilesTool},
    {"mixed-technology",
     "Combines the two parts V1 (--input) and V2 (--input-b) of a make table, both of the "
     "stated size, under the mixed technology assumption: the traditional one for a square "
     "table, the alternative one otherwise.",
     task::kMixedTechnology, kMatrixA | kFilesB | kTotals | kOutputTypes | kOutputName,
     RunTwoFilesTool},
};

}  // namespace

// The view is over a table with static storage, so a command may keep a reference to one of its
// rows for as long as the program runs.
std::span<const MatrixTool> MatrixTools() { return kTools; }

void MatrixToolCommand::DefineOptions(CLI::App& command) {
  // --help states the sizes that the one-matrix dialog's check accepts.
  if (tool_.run == RunOneFileTool) options_.leastSize = LeastMatrixSize(tool_.taskCode);
  // The walk follows the table, so its order is the order of the options in --help. The least size
  // above has to be set first because the size options copy it. Two-matrix tools skip that step
  // and keep the default of 1.
  for (const ToolOption& option : kOptions) {
    // Tests for any common bit, not for equality. For transpose, --rows matches through kMatrixA,
    // while --rows-b has only kMatrixB and is left out.
    if ((option.groups & tool_.options) != 0) option.add(command, options_);
  }
}

void MatrixToolCommand::CheckOptions() const {
  // kSquare adds no option of its own; it is a condition on the two sizes, which can be tested
  // only after both are parsed. A 5 by 4 matrix is stopped here, before a file is read.
  if ((tool_.options & kSquare) != 0 && options_.rows != options_.columns) {
    throw CLI::ValidationError("--rows", std::string(tool_.name) +
                                             " takes a square matrix: give --rows equal to "
                                             "--columns");
  }
}

int MatrixToolCommand::Run(std::ostream& out, std::ostream& err) {
  // The table layout and the account limit belong to the base command, and the tool's function
  // sees nothing but the options, so both are copied over just before the call.
  options_.tableLayout = tableLayout;
  options_.accountLimit = accountLimit_;
  // The function comes from the tool's row, so one-matrix and two-matrix tools part ways here; its
  // result is the exit status.
  return tool_.run(tool_.taskCode, options_, out, err);
}

}  // namespace corvane::cli
