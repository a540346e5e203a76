/*
 * Checks a model request before its data is read, and then reads that data into a workspace. The
 * checks of size and output choice return a refusal for the caller to show, while those that touch
 * files or memory report their own failures and return which name or field was refused, or false.
 * Passing the output checks also changes the shared state: the output name becomes a checked name
 * with its extension, and for a model's reports the report path follows it. Later steps of a run
 * depend on both.
 */
#include "core/models/model_request.h"

#include <new>
#include <utility>

#include "core/files/check_file.h"
#include "core/files/fill_input_list.h"
#include "core/files/strip_extension.h"
#include "core/models/model_run.h"
#include "core/system/problem_size.h"

namespace corvane {
namespace {

constexpr const char* kSizeErrorTitle = "Corvane - Size Error";
constexpr const char* kFileErrorTitle = "Corvane - File Error";
constexpr const char* kMemoryMessage = "The problem is too large for the available memory.";

}  // namespace

std::optional<RequestRefusal> CheckStatedSize(int rows, int columns) {
  // Three is the smallest size accepted. Rows are tested first, so a 2 x 2 request is refused for
  // its rows.
  if (rows <= 2)
    return RequestRefusal{"Not enough rows.", kSizeErrorTitle, MessageIcon::Warning,
                          RequestField::Rows};
  if (columns <= 2) {
    return RequestRefusal{"Not enough columns.", kSizeErrorTitle, MessageIcon::Warning,
                          RequestField::Columns};
  }
  return std::nullopt;
}

std::optional<RequestRefusal> CheckOutputChoice(const OutputOptions& output,
                                                const std::string& typedName) {
  // The file type is tested before the name, so a request that lacks both is sent to the type
  // choice first.
  if (!output.anyChosen()) {
    return RequestRefusal{"Choose output file type.", kFileErrorTitle, MessageIcon::Warning,
                          RequestField::OutputType};
  }
  if (typedName.empty()) {
    return RequestRefusal{"Enter an output-file name.", kFileErrorTitle, MessageIcon::Warning,
                          RequestField::OutputName};
  }
  return std::nullopt;
}

std::optional<RefusedName> CheckOutputFiles(RunContext& context, int list,
                                            const std::string& typedName,
                                            const char* printExtension) {
  OutputOptions& output = context.state.outputOptions;
  // The matrix-only types first, so that the name left behind is the one a
  // report run expects.
  std::vector<std::string> names;
  // The order of this list decides the output name. With csv and text chosen and RUN typed,
  // RUN.csv and RUN.txt are checked and the text name, being last, is the one kept.
  for (const auto& [chosen, extension] : {std::pair{output.dif, ".dif"},
                                          {output.xlsx, ".xlsx"},
                                          {output.csv, ".csv"},
                                          {output.print, printExtension},
                                          {output.text, ".txt"}}) {
    if (chosen) names.push_back(StripExtension(typedName) + extension);
  }
  const OrFailure<RunOutputs> checked =
      CheckRunOutputs(context, context.state.inputFileLists[static_cast<size_t>(list)], names);
  if (!checked.ok()) return RefusedName{list, FileBoxes::kOutputBox};
  // With no type chosen the list is empty and has no last element, so the output name stays as it
  // was.
  if (!names.empty()) output.name = checked.value().names.back();
  return std::nullopt;
}

std::optional<RefusedName> CheckOutputNames(RunContext& context, const std::string& typedName) {
  // Multipliers-only runs save a matrix: the print choice writes WK1 files.
  const char* printExtension = context.state.multipliersOnly ? ".wk1" : ".prn";
  if (auto refused = CheckOutputFiles(context, 0, typedName, printExtension)) return refused;
  // Set only after the names have passed, so a refused request keeps the report path it had
  // before.
  context.state.reportPath = context.state.outputOptions.name;
  return std::nullopt;
}

bool CheckOutputNames(RunContext& context, FileBoxes& boxes, const std::string& typedName) {
  const std::optional<RefusedName> refused = CheckOutputNames(context, typedName);
  if (refused) ShowRefusedName(boxes, *refused);
  return !refused;
}

bool ReadWorkspace(RunContext& context, LabeledMatrix& workspace, int rows, int columns,
                   FoundSize& found, int list, const std::string& memoryTitle) {
  // Cleared first, so that a return before the reading leaves no size from an earlier attempt.
  found = {};
  // A size equal to the limit still passes: with a limit of 500, 500 rows go on and 501 do not.
  const bool tooLarge = rows > context.state.accountLimit || columns > context.state.accountLimit;
  // FitsMemory shows its own message, hence the plain return. A size over the limit skips this
  // test and gets the message further down instead.
  if (!tooLarge && !FitsMemory(context, RunBytes(rows, columns), memoryTitle)) return false;
  try {
    if (!tooLarge) workspace.Allocate(rows, columns);
  } catch (const std::bad_alloc&) {
    // Releasing leaves the workspace unallocated, so a failed allocation is caught by the test
    // below and shares its message with a size over the limit.
    workspace.Release();
  }
  if (tooLarge || !workspace.IsAllocated()) {
    context.messages.Show({kMemoryMessage, memoryTitle, MessageIcon::Error, MessageButtons::Ok});
    return false;
  }
  context.progress.LetEventsRun();
  return ReadInputList(context, list, workspace, found);
}

bool ReadInputList(RunContext& context, int list, LabeledMatrix& matrix, FoundSize& found) {
  const MatrixRead read = ReadMatrix(context, context.state.inputFileLists[list], matrix);
  // Copied before success is looked at, because the caller may need the size that was found when
  // the read failed.
  found = read.found;
  return read.ok();
}

void RefuseRequest(RunContext& context, const std::string& text) {
  context.Show(text, MessageIcon::Warning);
}

// Stops at the first failure, so the user sees one message at a time. `lists` must not be empty,
// since the output files are checked against its last entry.
std::optional<ToolFileField> CheckToolFiles(RunContext& context, TypedNames& names,
                                            const std::vector<int>& lists,
                                            const std::string& mixedTypes,
                                            const std::string& typedOutput) {
  const InputListTexts texts{context.state.errorTitle, mixedTypes};
  for (const int list : lists) {
    if (!names.Take(context, list, texts)) return ToolFileField::FileBox;
  }
  if (const auto refusal = CheckOutputChoice(context.state.outputOptions, typedOutput)) {
    RefuseRequest(context, refusal->text);
    // CheckOutputChoice refuses for the type or the name and for nothing else, so two outcomes
    // cover its fields.
    return refusal->field == RequestField::OutputType ? ToolFileField::OutputType
                                                      : ToolFileField::OutputName;
  }
  // A refused output file is noted in `names` like a refused input, so the focus goes by the file
  // box and not by the output name field.
  if (!names.Passed(CheckOutputFiles(context, lists.back(), typedOutput, ".wk1"))) {
    return ToolFileField::FileBox;
  }
  return std::nullopt;
}

NumberFormat ModelNumberFormat(const ProgramState& state) {
  // Works on a copy, so the format held in the state is not changed by a multipliers-only run.
  NumberFormat format = state.numberFormat;
  if (state.multipliersOnly) format.Set("F6", 9);
  return format;
}

}  // namespace corvane
