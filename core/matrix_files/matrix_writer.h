#pragma once
#include <string>

#include "core/ports/run_context.h"
#include "core/values/failure.h"
#include "core/values/input_file_list.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// How the files after the first of a set are named: the stem with its last
// character replaced by the file number (OUT.wk1, OU2.wk1, ...), or, for
// names that differ only in their last character (M1, M2), the stem, "_"
// and the number (M1.wk1, M1_2.wk1, ...), so that no two sets share a name.
enum class SetNaming { ReplaceLastCharacter, AppendNumber };

// The files a matrix was saved as, as the closing message lists them: each
// name followed by a carriage return.
struct SavedMatrix {
  std::string fileList;
};

// Saves a labelled matrix (rows 1..R, columns 1..C of `matrix`) as text
// matrix files, WK1 worksheets, CSV files, XLSX workbooks and DIF files, as
// the output options say and in that order, named after `name` (its
// extension replaced) and never over one of `inputs`, the files the run
// read, and shows the closing message that lists them. A matrix too tall
// for a worksheet, a file that would replace an input and a file error the
// user gave up on are reported and returned; nothing is then replaced.
OrFailure<SavedMatrix> WriteMatrix(RunContext& context, const LabeledMatrix& matrix,
                                   const std::string& name, const InputFileList& inputs,
                                   SetNaming naming = SetNaming::ReplaceLastCharacter);

// The name of the k-th file (1..9) of a set: the stem, its last character
// replaced by the digit k for k > 1, and the extension.
std::string NumberedFileName(const std::string& stem, int k, const std::string& extension,
                             SetNaming naming = SetNaming::ReplaceLastCharacter);

}  // namespace corvane
