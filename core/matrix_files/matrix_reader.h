#pragma once
#include <optional>

#include "core/ports/run_context.h"
#include "core/values/failure.h"
#include "core/values/input_file_list.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

struct FoundSize {
  int rows = 0;
  int columns = 0;
  // The files were read whole and only their size differs from the stated
  // one: the one case in which a window offers the size found.
  bool differs = false;
};

// What ReadMatrix made of a list of files.
struct MatrixRead {
  // The size read: also when it differs from the stated one, zeros after a
  // file that could not be read.
  FoundSize found;
  std::optional<Failure> failure;  // the refusal reported, when the files were not taken

  bool ok() const { return !failure; }
};

// Reads `files` side by side into the workspace, which the caller has
// allocated for the stated size. The type
// of every file comes from the end of its name (.txt, .dif, .wk1, .csv,
// .tsv or .xlsx); CSV, TSV and XLSX files are read by the state's table
// layout, and a label they hold that is longer than the workspace keeps
// is cut, which a note says once. A failure is reported once and returned
// with the size found. A refused file is named, with the line or cell where
// reading stopped, on the line under the message; a number that is not
// finite refuses the file, so the workspace never holds one.
MatrixRead ReadMatrix(RunContext& context, const InputFileList& files, LabeledMatrix& matrix);

// The size the reader finds in `files` read side by side, as ReadMatrix
// would find it, without a workspace, a message or the progress bar:
// nothing when a file cannot be read (its read, when asked for, will say
// why) or holds no cell.
std::optional<FoundSize> FindMatrixSize(const ProgramState& state, const InputFileList& files);

// Whether a found size lies within a window's size limits; reports it when not.
bool CheckFoundSize(Messages& messages, int rows, int columns, int minRows, int minColumns,
                    int maxRows, int maxColumns);

}  // namespace corvane
