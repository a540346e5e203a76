/*
 * Checks the file names of a matrix-saving run and writes its result matrix. SaveMatrixRun first
 * refuses results that are not finite, then has CheckMatrixRunNames settle the names, and only
 * then writes. The shared output options serve two readers: for the reports they hold the user's
 * choices, for the matrix writer the matrix file types. MatrixFileOptions switches between the two
 * meanings for the length of a scope, so it matters which lines run inside one.
 */
#include "core/models/matrix_run_files.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/files/check_run_outputs.h"
#include "core/files/strip_extension.h"
#include "core/matrix_files/matrix_writer.h"
#include "core/models/finite_results.h"

namespace corvane {

MatrixFileOptions::MatrixFileOptions(ProgramState& state, const MatrixFileChoice& files)
    : options_(state.outputOptions), kept_(state.outputOptions) {
  options_.Choose(true, files.wk1, files.csv, files.xlsx);
}

// The whole options object is put back, so a change made to another of its fields within the scope
// is lost too.
MatrixFileOptions::~MatrixFileOptions() { options_ = kept_; }

namespace {

OrFailure<RunOutputs> CheckMatrixRunNames(RunContext& context, const MatrixFileChoice& files,
                                          int columns, bool withReports) {
  const OutputOptions& options = context.state.outputOptions;
  const std::string& name = options.name;
  const std::string base = StripExtension(name);
  std::vector<std::string> checked;
  for (const auto& [chosen, extension] : {std::pair{options.xlsx, ".xlsx"},
                                          {options.csv, ".csv"},
                                          {options.print, ".prn"},
                                          {options.text, ".txt"}}) {
    if (chosen) checked.push_back(base + extension);
  }
  // `options` refers to the same object that is switched here, so the inner block must close
  // before the lines below read the text and print choices as report choices again.
  std::vector<std::string> names;
  {
    const MatrixFileOptions matrixFiles(context.state, files);
    names = MatrixFileNames(context.state, name, columns);
  }
  if (withReports && options.text) names.push_back(base + kMatrixRunReportExtension);
  if (withReports && options.print) names.push_back(base + ".prn");
  // With name RUN and the csv choice set, RUN.csv is in `checked` already and is dropped here, so
  // the user is not asked about it twice.
  std::erase_if(names, [&checked](const std::string& n) {
    return std::find(checked.begin(), checked.end(), n) != checked.end();
  });
  const InputFileList& inputs = context.state.inputFileLists[0];
  OrFailure<RunOutputs> result = CheckRunOutputs(context, inputs, names, checked);
  if (!result.ok()) return result;
  RunOutputs all = result.value();
  // The names passed over above go back in, so the writer receives them along with the newly
  // checked ones.
  all.names.insert(all.names.end(), checked.begin(), checked.end());
  return all;
}

}  // namespace

bool SaveMatrixRun(RunContext& context, const MatrixFileChoice& files, const LabeledMatrix& matrix,
                   bool withReports) {
  if (!ResultsAreFinite(context, matrix)) return false;
  // The names must be settled before the options are switched below, since the check reads the
  // report choices from them.
  const OrFailure<RunOutputs> names =
      CheckMatrixRunNames(context, files, matrix.columns(), withReports);
  if (!names.ok()) return false;
  const MatrixFileOptions matrixFiles(context.state, files);
  const std::string& name = context.state.outputOptions.name;
  return WriteMatrices(context, {{&matrix, name}}, context.state.inputFileLists[0],
                       names.value().names)
      .ok();
}

}  // namespace corvane
