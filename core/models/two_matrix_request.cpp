/*
 * Holds the table of two-matrix tasks and decides whether a request may run. CheckTwoMatrixRequest
 * goes through its checks in a fixed order and returns at the first refusal with the control to
 * focus, so later checks do not run. It also changes things on the way: it may overwrite the
 * request's size of B and set the task code in the run's state, and both stay changed when a later
 * check refuses. The overload taking FileBoxes runs the same checks on the names in the dialog's
 * boxes.
 */
#include "core/models/two_matrix_request.h"

#include <algorithm>
#include <iterator>

#include "core/files/fill_input_list.h"
#include "core/models/model_request.h"
#include "core/values/labeled_matrix.h"
#include "core/values/task_code.h"

namespace corvane {
namespace {

const TwoMatrixTask kTasks[] = {
    {task::kAdd, "Add: C = A + B", "Addition"},
    {task::kSubtract, "Subtract: C = A - B", "Subtraction"},
    {task::kMultiply, "Multiply: C = AB", "Multiplication"},
    {task::kScaleColumns, "Multiply: Aê = C", "Column multiply"},
    {task::kScaleRows, "Multiply: êA = C", "Row multiply"},
    {task::kMixedTechnology, "Mixed Technology Assumption", "Mixed Technology"},
    {task::kBalanceMakeAndUse, "Balance Make and Use Tables", "Input-Output Balancing"},
    {task::kProductivityChange, "Productivity Change", "Productivity Change"},
};

std::optional<TwoMatrixField> Refuse(RunContext& context, const std::string& text,
                                     TwoMatrixField field) {
  context.Show(text, MessageIcon::Warning);
  return field;
}

// The make table (B) must fit the use table (A) that it is balanced with:
// an industry row for each industry column of the use table, a commodity
// column for each of its rows, and the balanced table, which holds the rows
// of both, within the workspace's limit.
std::optional<TwoMatrixField> CheckMakeFitsUse(RunContext& context, MatrixSize use,
                                               MatrixSize make) {
  // Equality is refused too, so that the use table keeps at least one column beyond the
  // industries: with 10 use columns, 9 make rows pass and 10 do not.
  if (make.rows >= use.columns) {
    return Refuse(context,
                  "The Make matrix cannot have more industry rows than the number of industry and "
                  "final demand columns in the Use matrix.",
                  TwoMatrixField::RowsB);
  }
  if (make.columns > use.rows) {
    return Refuse(context,
                  "The Make matrix cannot have more commodity columns than the number of rows in "
                  "the Use matrix.",
                  TwoMatrixField::ColumnsB);
  }
  // Only the row counts are added: with a limit of 100, 60 use rows and 40 make rows pass, 60 and
  // 41 do not.
  if (use.rows + make.rows > context.state.accountLimit) {
    return Refuse(context, "The problem is too large.", TwoMatrixField::RowsB);
  }
  return std::nullopt;
}

}  // namespace

const TwoMatrixTask* FindTwoMatrixTask(int16_t code) {
  const auto found = std::find_if(std::begin(kTasks), std::end(kTasks),
                                  [code](const TwoMatrixTask& task) { return task.code == code; });
  // The pointer refers to the static table, so it stays valid and must not be freed; callers have
  // to handle null for a code outside the table.
  return found == std::end(kTasks) ? nullptr : found;
}

std::string TwoMatrixErrorTitle(const TwoMatrixTask& task) {
  return std::string(task.titleWord) + " Error";
}

bool SharesOneSize(int16_t code) {
  return code == task::kMixedTechnology || code == task::kProductivityChange;
}

int16_t MixedTechnologyTask(MatrixSize size) {
  return size.rows == size.columns ? task::kMixedTechnology : task::kMixedTechnologyNotSquare;
}

std::optional<TwoMatrixField> CheckTwoMatrixRequest(RunContext& context, TypedNames& names,
                                                    TwoMatrixRequest& request,
                                                    const std::string& typedOutput) {
  // Done before anything can refuse, so the caller's request carries A's size for B, and a size
  // stated for B is lost.
  if (SharesOneSize(request.taskCode)) request.b = request.a;
  // The variant follows the size stated at this OK, whatever ran before.
  if (request.taskCode == task::kMixedTechnology) {
    // Only the state gets the variant: a 3 by 3 request gives kMixedTechnology, a 3 by 4 one
    // kMixedTechnologyNotSquare, while request.taskCode stays as it was for the comparisons that
    // follow.
    context.state.taskCode = MixedTechnologyTask(request.a);
  }
  const InputListTexts texts{context.state.errorTitle,
                             "Can not mix input files of *.TXT, *.DIF and *.WK1 types."};
  for (const int list : {kMatrixAList, kMatrixBList}) {
    if (!names.Take(context, list, texts)) return TwoMatrixField::FileBox;
  }
  if (const auto refusal = CheckOutputChoice(context.state.outputOptions, typedOutput)) {
    // Every refusal other than a missing type sends the focus to the output name.
    const bool typeMissing = refusal->field == RequestField::OutputType;
    return Refuse(context, refusal->text,
                  typeMissing ? TwoMatrixField::OutputType : TwoMatrixField::OutputName);
  }
  // Productivity change writes print reports, not WK1 matrices: the file
  // that would be replaced is the .prn one.
  const char* printExtension = request.taskCode == task::kProductivityChange ? ".prn" : ".wk1";
  if (!names.Passed(CheckOutputFiles(context, kMatrixBList, typedOutput, printExtension))) {
    return TwoMatrixField::FileBox;
  }
  if (request.taskCode == task::kBalanceMakeAndUse) {
    return CheckMakeFitsUse(context, request.a, request.b);
  }
  return std::nullopt;
}

std::optional<TwoMatrixField> CheckTwoMatrixRequest(RunContext& context, FileBoxes& boxes,
                                                    TwoMatrixRequest& request,
                                                    const std::string& typedOutput) {
  return CheckBoxedNames<std::optional<TwoMatrixField>>(
      boxes, {kMatrixAList, kMatrixBList}, [&](TypedNames& names) {
        return CheckTwoMatrixRequest(context, names, request, typedOutput);
      });
}

}  // namespace corvane
