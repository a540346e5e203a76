/*
 * Decides whether a request from the one-matrix dialog may run: an empty answer lets it go ahead,
 * and a field means refusal, even when that field is None. The checks stop at the first refusal.
 * They work on the size the task will read, which ReadRows and ReadColumns derive from the
 * dialog's boxes. The translation check reads the first name of list 0 in the shared state, so the
 * outputs are looked at only after that list has been taken. The overload on FileBoxes wraps the
 * same checks around the names typed in the boxes.
 */
#include "core/models/one_file_request.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "core/files/fill_input_list.h"
#include "core/models/model_request.h"
#include "core/values/labeled_matrix.h"
#include "core/values/task_code.h"

namespace corvane {
namespace {

using Field = OneFileField;

// Hands the field back so that a check can show its message and refuse in one return statement.
// The returned optional holds a value even for Field::None, so callers must test whether it is set
// and not compare it with None.
std::optional<Field> Refuse(RunContext& context, const std::string& text, Field field,
                            MessageIcon icon = MessageIcon::Warning) {
  context.Show(text, icon);
  return field;
}

// The length test has to come first: without it a name shorter than the ending would put the start
// of the comparison before the beginning of the string.
bool EndsWithNoCase(const std::string& name, std::string_view ending) {
  return name.size() >= ending.size() &&
         std::equal(ending.begin(), ending.end(), name.end() - static_cast<long>(ending.size()),
                    [](char a, char b) {
                      // The casts are needed because toupper is undefined for a negative char
                      // other than EOF, which a letter outside ASCII can be.
                      return std::toupper(static_cast<unsigned char>(a)) ==
                             std::toupper(static_cast<unsigned char>(b));
                    });
}

// Whether a translation would write the type of file it reads.
bool WritesInputType(const OutputOptions& output, const std::string& input) {
  // An ending counts only when its output type is chosen: with csv and dif chosen, "A.CSV" matches
  // at the csv pair, while "A.TXT" matches nothing.
  for (const auto& [chosen, ending] : {std::pair{output.text, ".txt"},
                                       {output.print, ".wk1"},
                                       {output.dif, ".dif"},
                                       {output.csv, ".csv"},
                                       {output.xlsx, ".xlsx"}}) {
    if (chosen && EndsWithNoCase(input, ending)) return true;
  }
  return false;
}

std::optional<Field> CheckSize(RunContext& context, const OneFileRequest& request) {
  const int r = request.ReadRows();
  const int c = request.ReadColumns();
  const int16_t code = request.taskCode;
  // A vector lies in one row or one column, so the size is refused only when both numbers exceed
  // 1: 1 x 5 and 5 x 1 pass, 2 x 5 does not.
  if (code == task::kDiagonalise) {
    if (r > 1 && c > 1) return Refuse(context, "Set dimensions of a vector.", Field::Rows);
    return std::nullopt;
  }
  const int least = LeastMatrixSize(code);
  // Invert has no rows of its own: its order is in the columns box.
  if (r < least) {
    return Refuse(context, "Set dimensions of a matrix.",
                  code == task::kInvert ? Field::Columns : Field::Rows);
  }
  // For Solve this is the sum of both boxes, so 2 equations with 1 right-hand side count as 3
  // columns here.
  if (c < least) return Refuse(context, "Set dimensions of a matrix.", Field::Columns);
  return std::nullopt;
}

// Multiplying by zero only when the user says so.
std::optional<Field> ConfirmZeroConstant(RunContext& context, const OneFileRequest& request) {
  // The question is put only for a rescale by a constant that is exactly 0; a zero left in the box
  // while scaling by the largest element does not matter.
  if (request.taskCode != task::kRescale || request.scale != OneFileRequest::Scale::Constant ||
      request.constant != 0) {
    return std::nullopt;
  }
  const MessageAnswer answer =
      context.messages.Show({std::string("Will set all matrix elements to zeros.") + kLineBreak +
                                 "Is this the intention?",
                             "ReScale - Value Confirm", MessageIcon::Question,
                             MessageButtons::YesNoCancel, Question::ZeroConstant});
  if (answer == MessageAnswer::Yes) return std::nullopt;
  // No returns to the constant box so that another value can be typed. Cancel also stops the run,
  // but moves the focus nowhere.
  return answer == MessageAnswer::No ? Field::Constant : Field::None;
}

std::optional<Field> CheckOutputs(RunContext& context, TypedNames& names,
                                  const OneFileRequest& request, const std::string& typedOutput) {
  const OutputOptions& output = context.state.outputOptions;
  if (!output.anyChosen()) {
    return Refuse(context, "Choose output file type.", Field::OutputType);
  }
  if (request.taskCode == task::kFileTranslation) {
    // Only the first name of the list is compared with the chosen types.
    if (WritesInputType(output, context.state.inputFileLists[0].names[0])) {
      return Refuse(context,
                    "No conversion is necessary when input and output files are of the same type.",
                    Field::OutputType);
    }
  }
  if (typedOutput.empty()) return Refuse(context, "Enter an output-file name.", Field::OutputName);
  // The None returned here is still a refusal; it only means that the caller has no control to
  // focus.
  if (!names.Passed(CheckOutputFiles(context, 0, typedOutput, ".wk1"))) return Field::None;
  return std::nullopt;
}

}  // namespace

int LeastMatrixSize(int16_t taskCode) {
  return taskCode == task::kTranspose || taskCode == task::kDiagonalise ? 1 : 2;
}

int OneFileRequest::ReadRows() const { return taskCode == task::kInvert ? columns : rows; }

int OneFileRequest::ReadColumns() const {
  // The right-hand sides stand in the same matrix, to the right of the coefficients: 3 equations
  // with 2 right-hand sides are read as 3 x 5.
  return taskCode == task::kSolve ? rows + columns : columns;
}

std::optional<OneFileField> CheckOneFileRequest(RunContext& context, TypedNames& names,
                                                const OneFileRequest& request,
                                                const std::string& typedOutput) {
  // Both settings are made before the first check, so they also hold after a request that is
  // refused.
  context.state.replaceAnswer = ReplaceAnswer::None;
  context.state.refillLists = true;
  if (auto refused = CheckSize(context, request)) return refused;
  if (auto refused = ConfirmZeroConstant(context, request)) return refused;
  const InputListTexts texts{context.state.errorTitle,
                             "Can not mix input files of *.TXT, *.DIF and *.WK1 types."};
  // This must precede CheckOutputs, which looks at the input names in the shared state.
  if (!names.Take(context, 0, texts)) return Field::None;
  if (auto refused = CheckOutputs(context, names, request, typedOutput)) return refused;
  const int r = request.ReadRows();
  const int c = request.ReadColumns();
  const int limit = context.state.accountLimit;
  // Balancing is limited by rows and columns together: with a limit of 100, a 60 x 50 matrix is
  // refused here although each side alone would pass the test below.
  if (request.taskCode == task::kBalanceOneMatrix && r + c > limit) {
    return Refuse(context, "The problem is too large.", Field::Rows, MessageIcon::Error);
  }
  if (r > limit || c > limit) {
    return Refuse(context, "The problem is too large for the available memory.", Field::Rows,
                  MessageIcon::Error);
  }
  return std::nullopt;
}

std::optional<OneFileField> CheckOneFileRequest(RunContext& context, FileBoxes& boxes,
                                                const OneFileRequest& request,
                                                const std::string& typedOutput) {
  // List 0 is the only input list of this dialog, so it is the only one whose boxes are passed on.
  return CheckBoxedNames<std::optional<OneFileField>>(boxes, {0}, [&](TypedNames& names) {
    return CheckOneFileRequest(context, names, request, typedOutput);
  });
}

}  // namespace corvane
