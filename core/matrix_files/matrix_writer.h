#pragma once
#include <string>
#include <vector>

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

// One matrix of a run's set and the name its files are named after.
struct MatrixOutput {
  const LabeledMatrix* matrix;
  std::string name;
  SetNaming naming = SetNaming::ReplaceLastCharacter;
};

// Saves a labelled matrix (rows 1..R, columns 1..C of `matrix`) as text
// matrix files, WK1 worksheets, CSV files, XLSX workbooks and DIF files, as
// the output options say and in that order, named after `name` (its
// extension replaced) and never over one of `inputs`, the files the run
// read, and shows the closing message that lists them. Every name the
// writer derives (a set's later files, a name other than the run's output
// name) gets the checks of the output name before anything is written
// (check_run_outputs.h). A matrix too tall for a worksheet, a name refused
// and a file error the user gave up on are reported and returned; nothing is
// then replaced.
OrFailure<SavedMatrix> WriteMatrix(RunContext& context, const LabeledMatrix& matrix,
                                   const std::string& name, const InputFileList& inputs,
                                   SetNaming naming = SetNaming::ReplaceLastCharacter);

// The same for the files of several matrices, checked together, committed
// together (all or none), and after the commit one closing message that
// lists every matrix's files, in order. `checked` names files the run checked before (with
// CheckRunOutputs), which are not checked again.
OrFailure<std::vector<SavedMatrix>> WriteMatrices(RunContext& context,
                                                  std::vector<MatrixOutput> outputs,
                                                  const InputFileList& inputs,
                                                  const std::vector<std::string>& checked = {});

// The names of the files that WriteMatrices writes for a matrix of
// `columns` columns under `name`, in the order it writes them.
std::vector<std::string> MatrixFileNames(const ProgramState& state, const std::string& name,
                                         int columns,
                                         SetNaming naming = SetNaming::ReplaceLastCharacter);

// The name of the k-th file (1..9) of a set: the stem, its last character
// replaced by the digit k for k > 1, and the extension.
std::string NumberedFileName(const std::string& stem, int k, const std::string& extension,
                             SetNaming naming = SetNaming::ReplaceLastCharacter);

}  // namespace corvane
