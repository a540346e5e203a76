#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/files/refused_name.h"
#include "core/files/typed_names.h"
#include "core/matrix_files/matrix_reader.h"
#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The checks that the model launcher makes at OK before it reads the table,
// shared by the main window and the batch command line.

enum class RequestField { Rows, Columns, OutputType, OutputName };

// A refused request: what to say and which field takes the focus.
struct RequestRefusal {
  std::string text;
  std::string title;
  MessageIcon icon;
  RequestField field;
};

// The models need three rows and three columns at least.
std::optional<RequestRefusal> CheckStatedSize(int rows, int columns);

// At least one report type and a name for the output.
std::optional<RequestRefusal> CheckOutputChoice(const OutputOptions& output,
                                                const std::string& typedName);

// Each chosen output under the typed name, the DIF, XLSX and CSV choices
// first, then the print choice with `printExtension` and the text choice
// with ".txt", must be a valid name that may be written (an existing file only after the user
// agreed, never a file of input list `list`, the last list the run reads, and no two the same
// file). After the checks pass, the output name is the last name checked. Nothing when every
// name passed; else the failure is reported and the output name is refused.
std::optional<RefusedName> CheckOutputFiles(RunContext& context, int list,
                                            const std::string& typedName,
                                            const char* printExtension);

// CheckOutputFiles for the reports of a run on input list 0 (".prn", then
// ".txt"; a multipliers-only run checks its ".wk1" file in place of the
// ".prn"); the report that a results window will show becomes ReportPath.
std::optional<RefusedName> CheckOutputNames(RunContext& context, const std::string& typedName);

// CheckOutputNames, with the refused name's box focused. True when every
// name passed.
bool CheckOutputNames(RunContext& context, FileBoxes& boxes, const std::string& typedName);

// Allocates the workspace for the stated size and reads input list `list`
// into it (the main window's list 0 unless told). False after a reported
// failure; `found` then holds the size the reader found, when
// it found one. Want of memory is shown under `memoryTitle`.
bool ReadWorkspace(RunContext& context, LabeledMatrix& workspace, int rows, int columns,
                   FoundSize& found, int list = 0,
                   const std::string& memoryTitle = "Corvane - Size Error");

// A refusal of a dialog's OK: shown with the warning icon and the dialog's
// title.
void RefuseRequest(RunContext& context, const std::string& text);

// Where the focus goes after the file checks of a tool dialog refused.
enum class ToolFileField { OutputType, OutputName, FileBox };

// The file checks of a dialog that reads its own matrices, in order: each
// input list of `lists` (taken from `names`, with `mixedTypes` for names
// that do not end alike), then the output choice and the ".wk1" and ".txt"
// names under `typedOutput`. Each failure is shown with the dialog's title
// and a refused name is noted in `names`. Nothing when every check passed.
std::optional<ToolFileField> CheckToolFiles(RunContext& context, TypedNames& names,
                                            const std::vector<int>& lists,
                                            const std::string& mixedTypes,
                                            const std::string& typedOutput);

// Reads input list `list` into `matrix`, which the caller allocated for the
// stated size. False after a reported failure; `found` then
// holds the size the reader found, when it found one.
bool ReadInputList(RunContext& context, int list, LabeledMatrix& matrix, FoundSize& found);

// The number format a model dialog runs with: multipliers are written with
// six decimals in a field of nine.
NumberFormat ModelNumberFormat(const ProgramState& state);

}  // namespace corvane
