#pragma once
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// How the files after the first of a set are named: the stem with its last
// character replaced by the file number (OUT.wk1, OU2.wk1, ...), or, for
// names that differ only in their last character (M1, M2), the stem, "_"
// and the number (M1.wk1, M1_2.wk1, ...), so that no two sets share a name.
enum class SetNaming { ReplaceLastCharacter, AppendNumber };

// Saves a labelled matrix (rows 1..R, columns 1..C of `matrix`) as text
// matrix files, WK1 worksheets, CSV files, XLSX workbooks and DIF files, as
// the output options say and in that order, named after the output base name,
// and shows the closing message that lists them.
// errorFlag is 0 after success and -1 when the user gave up after a file error.
void WriteMatrix(RunContext& context, const LabeledMatrix& matrix,
                 SetNaming naming = SetNaming::ReplaceLastCharacter);

// The name of the k-th file (1..9) of a set: the stem, its last character
// replaced by the digit k for k > 1, and the extension.
std::string NumberedFileName(const std::string& stem, int k, const std::string& extension,
                             SetNaming naming = SetNaming::ReplaceLastCharacter);

}  // namespace corvane
