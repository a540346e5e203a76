#pragma once
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// Saves a labelled matrix (rows 1..R, columns 1..C of `matrix`) as text
// matrix files and/or WK1 worksheets as the output options say, named after
// the output base name, and shows the closing message that lists them.
// errorFlag is 0 after success and -1 when the user gave up after a file error.
void WriteMatrix(RunContext& context, const LabeledMatrix& matrix);

// The name of the k-th file (1..9) of a set: the stem, its last character
// replaced by the digit k for k > 1, and the extension.
std::string NumberedFileName(const std::string& stem, int k, const std::string& extension);

}  // namespace corvane
