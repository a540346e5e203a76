#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/files/typed_names.h"
#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"

namespace corvane {

// The input lists of the two-matrix tools: the first matrix (A) in boxes 0
// to 3, the second (B) in boxes 4 to 7.
inline constexpr int kMatrixAList = 1;
inline constexpr int kMatrixBList = 2;

struct MatrixSize {
  int rows = 3;
  int columns = 3;
};

// What the user asked of a two-matrix tool: the task (the code the menu
// set; mixed technology is asked for as task::kMixedTechnology whatever
// its variant), the stated sizes of A and B, and for mixed technology
// whether the files end in a totals row and column (asked when absent).
struct TwoMatrixRequest {
  int16_t taskCode = 0;
  MatrixSize a;
  MatrixSize b;
  std::optional<bool> totalsOnFile;
};

// The texts by which a task shows itself: the dialog's caption and the word
// of its error title.
struct TwoMatrixTask {
  int16_t code;
  const char* caption;
  const char* titleWord;
};

// The task of `code`, or null when the two-matrix tools do not serve it.
const TwoMatrixTask* FindTwoMatrixTask(int16_t code);

// The title of the task's messages: its word followed by " Error".
std::string TwoMatrixErrorTitle(const TwoMatrixTask& task);

// The tasks whose matrices share one size: B takes A's size.
bool SharesOneSize(int16_t code);

// The mixed technology variant that a make table of this size runs: the
// traditional one (task::kMixedTechnology) when it is square, else the
// alternative one (task::kMixedTechnologyNotSquare).
int16_t MixedTechnologyTask(MatrixSize size);

// The control that takes the focus after a refused request; FileBox when a
// file box already has it.
enum class TwoMatrixField { RowsA, ColumnsA, RowsB, ColumnsB, OutputType, OutputName, FileBox };

// The checks of the OK button, in order, each failure shown with the
// task's title: both input lists, the output choice and the ".wk1" and
// ".txt" names under `typedOutput`, and for balanced make and use tables
// whether the make table (B) fits the use table (A). B takes A's size first
// where the two share one. Nothing when the request may run.
// The input lists are kMatrixAList and kMatrixBList of `names`, where a
// refused name is noted.
std::optional<TwoMatrixField> CheckTwoMatrixRequest(RunContext& context, TypedNames& names,
                                                    TwoMatrixRequest& request,
                                                    const std::string& typedOutput);

// CheckTwoMatrixRequest on the names in the dialog's boxes (CheckBoxedNames).
std::optional<TwoMatrixField> CheckTwoMatrixRequest(RunContext& context, FileBoxes& boxes,
                                                    TwoMatrixRequest& request,
                                                    const std::string& typedOutput);

}  // namespace corvane
