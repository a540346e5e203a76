#pragma once
#include <string>

#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The files of a model that saves its results as a matrix beside its
// reports: the text matrix NAME.txt always, the further types chosen here,
// and the reports as the output options say, the text report taking
// kMatrixRunReportExtension since the matrix holds NAME.txt.

// The matrix files a run writes beside the text matrix, which it always writes.
struct MatrixFileChoice {
  bool wk1 = false;
  bool csv = false;
  bool xlsx = false;
};

// The text report's extension.
inline constexpr const char* kMatrixRunReportExtension = ".rpt";

// The matrix writer reads its file types from the output options, whose
// text and print choices mean the reports in this run: while it writes, they
// say the text matrix and the WK1 files instead.
class MatrixFileOptions {
 public:
  MatrixFileOptions(ProgramState& state, const MatrixFileChoice& files);
  ~MatrixFileOptions();
  MatrixFileOptions(const MatrixFileOptions&) = delete;
  MatrixFileOptions& operator=(const MatrixFileOptions&) = delete;

 private:
  OutputOptions& options_;
  OutputOptions kept_;
};

// Saves a run's result matrix under the output name as `files` say: a
// matrix that holds a number that is not finite is refused, then every file
// of the run, matrix files first and then the reports when the run writes
// them, is checked at once before any is written (those the output checks
// of the run's start took are not asked about again). True when the matrix
// was saved (a failure was reported).
bool SaveMatrixRun(RunContext& context, const MatrixFileChoice& files, const LabeledMatrix& matrix,
                   bool withReports = true);

}  // namespace corvane
