#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/files/typed_names.h"
#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"

namespace corvane {

// What the one-matrix dialog asks for. The outputs and the input list are
// the shared state's; the rest is here.
struct OneFileRequest {
  enum class Scale { LargestInRow, Constant };

  int16_t taskCode = 0;
  // The size boxes: rows and columns, the equations and the right-hand
  // sides of Solve; Invert takes its order from the columns.
  int rows = 3;
  int columns = 3;
  // Rescale: by the largest element of each row or by a constant.
  Scale scale = Scale::LargestInRow;
  double constant = 0;
  // Solve: "Yes" under "Rescale" (each row by its largest element first).
  bool rescaleEquations = false;

  // The size of the matrix the task reads.
  int ReadRows() const;
  int ReadColumns() const;
};

// The fewest rows and columns the matrix of task `taskCode` may have: one
// for Transpose and Diagonalise (a vector), two for every other task.
int LeastMatrixSize(int16_t taskCode);

// The control that takes the focus after a refusal; None when the check
// that failed put it where it belongs already or when nothing is to focus.
enum class OneFileField { None, Rows, Columns, Constant, OutputType, OutputName };

// The checks of OK, in order, each refusal shown with the task's title:
// the size, the question before multiplying by zero, the input list, the
// output types (and for a translation that the types differ), the output
// names, and the limits of the workspace. Nothing when the task may run.
// The input list is list 0 of `names`, where a refused name is noted.
std::optional<OneFileField> CheckOneFileRequest(RunContext& context, TypedNames& names,
                                                const OneFileRequest& request,
                                                const std::string& typedOutput);

// CheckOneFileRequest on the names in the dialog's boxes (CheckBoxedNames).
std::optional<OneFileField> CheckOneFileRequest(RunContext& context, FileBoxes& boxes,
                                                const OneFileRequest& request,
                                                const std::string& typedOutput);

}  // namespace corvane
