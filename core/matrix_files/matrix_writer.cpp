#include "core/matrix_files/matrix_writer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/files/check_run_outputs.h"
#include "core/files/file_error.h"
#include "core/files/output_set.h"
#include "core/files/recover_output_error.h"
#include "core/files/run_input.h"
#include "core/files/strip_extension.h"
#include "core/formats/csv_matrix_writer.h"
#include "core/formats/dif_format.h"
#include "core/formats/text_matrix_format.h"
#include "core/formats/wk1_format.h"
#include "core/formats/xlsx_matrix_writer.h"
#include "core/ports/cancel_scope.h"
#include "core/ports/report_failure.h"
#include "core/values/label_text.h"
#include "core/values/shortest_number.h"
#include "core/values/thousands_text.h"

namespace corvane {
namespace {

constexpr int kMaxWorksheets = 9;
constexpr int kSheetInputBoxes = 4;
// A worksheet has 256 columns, one of them for the row labels.
constexpr int kWk1DataColumns = 254;

enum class SetKind { Text, Wk1, Csv, Xlsx, Dif };

// Each kind of file, in the order a run writes them.
struct KindOfSet {
  SetKind kind;
  bool OutputOptions::*chosen;
  const char* extension;
  // How many matrix columns one file holds; 0 for no limit.
  int dataColumns;
};

constexpr KindOfSet kKinds[] = {
    {SetKind::Text, &OutputOptions::text, ".txt", 0},
    {SetKind::Wk1, &OutputOptions::print, ".wk1", kWk1DataColumns},
    {SetKind::Csv, &OutputOptions::csv, ".csv", 0},
    {SetKind::Xlsx, &OutputOptions::xlsx, ".xlsx", kXlsxDataColumns},
    {SetKind::Dif, &OutputOptions::dif, ".dif", 0},
};

// How many columns after the first one a file of the set may hold.
int ColumnsAfterFirst(const KindOfSet& kind, int columns, bool smallFiles) {
  if (smallFiles) return columns / 2 + 1;
  return kind.dataColumns == 0 ? columns - 1 : kind.dataColumns - 1;
}

// The extension of the kind whose file failed.
const char* FailedExtension(const std::string& failedName) {
  for (const KindOfSet& kind : kKinds) {
    if (failedName.ends_with(kind.extension)) return kind.extension;
  }
  return kKinds[0].extension;
}

// The text of a cell of the label row (0), the label column (0) or the data,
// as the DIF writer takes it.
std::string CellText(const LabeledMatrix& matrix, int first, int row, int column) {
  if (row == 0) return column == 0 ? std::string() : matrix.columnLabel(first + column - 1);
  if (column == 0) return matrix.rowLabel(row);
  return ShortestNumber(matrix.at(row, first + column - 1));
}

// One file of a run's set: the matrix it holds, its kind, its name, its
// number in the kind's set (1..9) and the columns it holds. `savedBefore`
// says, on the last file a kind may have, how many columns were saved when
// more are left over (0 when none are).
struct PlannedFile {
  size_t matrix;
  const KindOfSet* kind;
  std::string name;
  int number;
  int first;
  int last;
  int savedBefore = 0;
};

// The files of matrix `index` (of `columns` columns) under `name`, kind by
// kind in the order a run writes them, as the output options say.
void PlanMatrixFiles(const ProgramState& state, size_t index, int columns, const std::string& name,
                     SetNaming naming, std::vector<PlannedFile>& plan) {
  const std::string stem = StripExtension(name);
  for (const KindOfSet& kind : kKinds) {
    if (!(state.outputOptions.*kind.chosen)) continue;
    const int step = ColumnsAfterFirst(kind, columns, state.taskCode == -3);
    int first = 1;
    for (int k = 1; k <= kMaxWorksheets; ++k) {
      const int last = std::min(first + step, columns);
      plan.push_back(
          {index, &kind, NumberedFileName(stem, k, kind.extension, naming), k, first, last});
      if (last >= columns) break;
      if (k == kMaxWorksheets) plan.back().savedBefore = last;
      first = last + 1;
    }
  }
}

// Every name of the plan gets the checks of the output name before anything
// is written. The first files under the run's output name were checked when
// it was named; the writer checks again only that none is an input. Names
// checked before (on an earlier attempt, or by the run: `checked`) are not
// asked about again, but a name planned twice is refused.
std::optional<Failure> CheckPlannedNames(RunContext& context, const InputFileList& inputs,
                                         const std::vector<PlannedFile>& plan,
                                         std::vector<std::string>& checked) {
  const std::string outputStem = StripExtension(context.state.outputOptions.name);
  const auto among = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  std::vector<std::string> planned;
  std::vector<std::string> derived;
  for (const PlannedFile& file : plan) {
    const bool again = among(planned, file.name);
    planned.push_back(file.name);
    if (!again && among(checked, file.name)) continue;
    if (again || file.number > 1 || StripExtension(file.name) != outputStem) {
      derived.push_back(file.name);
    } else if (auto refusal = RefuseRunInput(context, inputs, file.name)) {
      return refusal;
    } else {
      checked.push_back(file.name);
    }
  }
  const OrFailure<RunOutputs> outputs =
      CheckRunOutputs(context, inputs, derived, checked, NameUse::OutputBeside);
  if (!outputs.ok()) return outputs.failure();
  checked.insert(checked.end(), derived.begin(), derived.end());
  return std::nullopt;
}

class SetWriter {
 public:
  SetWriter(RunContext& context, const std::vector<MatrixOutput>& outputs, OutputSet& set)
      : context_(context), outputs_(outputs), set_(set) {}

  // Writes the planned files into the run's set; stops at the first file
  // error, which the set keeps.
  void Write(const std::vector<PlannedFile>& plan) {
    for (const PlannedFile& file : plan) {
      if (set_.error() != 0) break;
      if (file.number == 1) context_.progress.ShowBar();
      if (file.number <= kSheetInputBoxes) {
        context_.state.sheetInputNames[static_cast<size_t>(file.number - 1)] = file.name;
      }
      WriteFile(*outputs_[file.matrix].matrix, file);
      if (file.savedBefore > 0 && set_.error() == 0) WarnNoMoreWorksheets(file.savedBefore);
    }
    context_.progress.HideBar();
  }

 private:
  void WriteFile(const LabeledMatrix& matrix, const PlannedFile& planned) {
    OutputFile& file = set_.Add(planned.name);
    if (file.error() != 0) return;
    context_.progress.SetCaption("Saving " + planned.name + "... ");
    const int first = planned.first;
    const int last = planned.last;
    // Text and WK1 files are written column by column, the others row by row.
    const auto afterColumn = [&](int column) { ShowDone(column, matrix.columns()); };
    const auto afterRow = [&](int row) { ShowDone(row, matrix.rows()); };
    switch (planned.kind->kind) {
      case SetKind::Text:
        WriteTextMatrix(file, matrix, first, last, afterColumn);
        break;
      case SetKind::Wk1:
        WriteWk1Matrix(file, matrix, first, last, context_.state.numberFormat, afterColumn);
        break;
      case SetKind::Csv:
        WriteCsvMatrix(file, matrix, first, last, afterRow);
        break;
      case SetKind::Xlsx:
        WriteXlsxMatrix(file, matrix, first, last, afterRow);
        break;
      case SetKind::Dif:
        WriteDifGrid(
            file, matrix.rows(), last - first + 1,
            [&](int row, int column) { return CellText(matrix, first, row, column); }, afterRow);
        break;
    }
  }

  void ShowDone(int done, int all) {
    const auto percent = static_cast<int>(std::lround(100.0 * done / all));
    context_.progress.SetBar(std::min(100, percent));
  }

  void WarnNoMoreWorksheets(int lastSaved) {
    context_.messages.Show(
        {"Saved " + std::to_string(lastSaved) + " columns in 9 files.  Will save no more.",
         "Corvane - Worksheets", MessageIcon::Warning, MessageButtons::Ok});
  }

  RunContext& context_;
  const std::vector<MatrixOutput>& outputs_;
  OutputSet& set_;
};

// The closing message's list of each matrix's files: each name followed by
// a carriage return.
std::vector<SavedMatrix> FileLists(size_t matrices, const std::vector<PlannedFile>& plan) {
  std::vector<SavedMatrix> saved(matrices);
  for (const PlannedFile& file : plan) saved[file.matrix].fileList += file.name + '\r';
  return saved;
}

// Writes every file of the matrices' set and commits them together, so that
// a failure leaves every earlier output as it was. Every file error goes to
// the recovery until all are written or the user gives up; each attempt
// writes the whole set again. A name that fails its checks ends the run
// with nothing written. Returns the files of each matrix, or the failure
// that ended the run.
OrFailure<std::vector<SavedMatrix>> WriteAllWithRecovery(RunContext& context,
                                                         std::vector<MatrixOutput>& outputs,
                                                         const InputFileList& inputs,
                                                         std::vector<std::string> checked) {
  for (;;) {
    std::vector<PlannedFile> plan;
    for (size_t i = 0; i < outputs.size(); ++i) {
      const MatrixOutput& output = outputs[i];
      PlanMatrixFiles(context.state, i, output.matrix->columns(), output.name, output.naming, plan);
    }
    if (auto refusal = CheckPlannedNames(context, inputs, plan, checked)) return *refusal;
    context.state.sheetInputNames = {};
    OutputSet set;
    SetWriter(context, outputs, set).Write(plan);
    const int error = set.Commit();
    if (error == 0) return FileLists(outputs.size(), plan);
    // The recovery works on the name of the failing kind's first file; the
    // retry names the failing matrix's files after what it makes of it
    // (another folder, a generated name), so a matrix never mixes old and
    // new names.
    const auto failed = std::find_if(plan.begin(), plan.end(), [&set](const PlannedFile& file) {
      return file.name == set.failedName();
    });
    std::string& name = outputs[failed == plan.end() ? 0 : failed->matrix].name;
    name = StripExtension(name) + FailedExtension(set.failedName());
    if (RecoverOutputError(context, error, name, set.failedName()) == Recovery::GiveUp) {
      return Failure{FileErrorText(error)};
    }
  }
}

// A matrix with more rows than a worksheet holds is refused before any file
// is written; the formats without that bound are named instead.
std::optional<Failure> RefuseTallWorksheets(RunContext& context, const LabeledMatrix& matrix) {
  if (!context.state.outputOptions.print || matrix.rows() < kWk1MostRows) return std::nullopt;
  return ReportFailure(
      context.messages,
      {"A WK1 worksheet holds at most " + ThousandsText(kWk1MostRows) +
           " rows, the label row included; this matrix has " + ThousandsText(matrix.rows()) +
           " rows.\rSave it as a text, CSV or XLSX file.",
       "Corvane - Worksheets", MessageIcon::Warning, MessageButtons::Ok});
}

}  // namespace

std::string NumberedFileName(const std::string& stem, int k, const std::string& extension,
                             SetNaming naming) {
  if (k == 1 || stem.empty()) return stem + extension;
  if (naming == SetNaming::AppendNumber) return stem + "_" + std::to_string(k) + extension;
  const char digit = static_cast<char>('0' + k);
  // A stem already ending in the digit would give file k the first file's name and overwrite it.
  if (stem.back() == digit) return stem + digit + extension;
  return LeftCharacters(stem, CharacterCount(stem) - 1) + digit + extension;
}

std::vector<std::string> MatrixFileNames(const ProgramState& state, const std::string& name,
                                         int columns, SetNaming naming) {
  std::vector<PlannedFile> plan;
  PlanMatrixFiles(state, 0, columns, name, naming, plan);
  std::vector<std::string> names;
  for (const PlannedFile& file : plan) names.push_back(file.name);
  return names;
}

namespace {

std::string SizeText(const LabeledMatrix& matrix) {
  return "A(" + std::to_string(matrix.rows()) + "," + std::to_string(matrix.columns()) + ")";
}

// One message for the whole run: a run that writes several matrices (a
// decomposition's parts) lists them all in it rather than one box a matrix.
std::string ClosingText(const std::vector<MatrixOutput>& outputs,
                        const std::vector<SavedMatrix>& saved) {
  std::string text = "Corvane has arrived at a solution.\r";
  if (outputs.size() == 1) {
    return text + "The solution is in matrix " + SizeText(*outputs[0].matrix) + " filed as:\r" +
           saved[0].fileList;
  }
  text += "The solution is in " + std::to_string(outputs.size()) + " matrices filed as:";
  for (size_t i = 0; i < outputs.size(); ++i) {
    text += "\r" + SizeText(*outputs[i].matrix) + ": " + saved[i].fileList;
  }
  return text;
}

}  // namespace

OrFailure<std::vector<SavedMatrix>> WriteMatrices(RunContext& context,
                                                  std::vector<MatrixOutput> outputs,
                                                  const InputFileList& inputs,
                                                  const std::vector<std::string>& checked) {
  const CancelScope watched(context.progress);
  ProgramState& state = context.state;
  for (const MatrixOutput& output : outputs) {
    if (auto refusal = RefuseTallWorksheets(context, *output.matrix)) return *refusal;
  }
  state.sheetInputNames = {};
  const std::string caption = context.progress.Caption();
  OrFailure<std::vector<SavedMatrix>> saved =
      WriteAllWithRecovery(context, outputs, inputs, checked);
  context.progress.SetCaption(caption);
  if (!saved.ok()) return saved;
  const LabeledMatrix& last = *outputs.back().matrix;
  state.sheetSize = {static_cast<int16_t>(last.rows()), static_cast<int16_t>(last.columns())};
  context.messages.Show({ClosingText(outputs, saved.value()), "Corvane - Solution",
                         MessageIcon::Information, MessageButtons::Ok});
  return saved;
}

OrFailure<SavedMatrix> WriteMatrix(RunContext& context, const LabeledMatrix& matrix,
                                   const std::string& name, const InputFileList& inputs,
                                   SetNaming naming) {
  const OrFailure<std::vector<SavedMatrix>> saved =
      WriteMatrices(context, {{&matrix, name, naming}}, inputs);
  if (!saved.ok()) return saved.failure();
  return saved.value().front();
}

}  // namespace corvane
