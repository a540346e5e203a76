#include "core/matrix_files/matrix_writer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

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

// Where a run's files go: the name they are named after (a recovery may move
// it), the run's inputs that they never replace, and how the later files of
// a set are named.
struct Destination {
  std::string name;
  const InputFileList& inputs;
  SetNaming naming;
};

class SetWriter {
 public:
  SetWriter(RunContext& context, const LabeledMatrix& matrix, const Destination& destination,
            OutputSet& set, std::string& list)
      : context_(context), matrix_(matrix), destination_(destination), set_(set), list_(list) {}

  // Writes the files of one kind into the run's set; stops at the first
  // file error, which the set keeps. The refusal when a file would replace
  // one of the run's inputs (reported).
  std::optional<Failure> Write(const KindOfSet& kind) {
    const std::string extension = kind.extension;
    const std::string stem = StripExtension(destination_.name);
    const int columns = matrix_.columns();
    const int step = ColumnsAfterFirst(kind, columns, context_.state.taskCode == -3);
    context_.progress.ShowBar();
    int first = 1;
    for (int k = 1;; ++k) {
      if (k > kMaxWorksheets) {
        WarnNoMoreWorksheets(first - 1);
        break;
      }
      const int last = std::min(first + step, columns);
      const std::string name = NumberedFileName(stem, k, extension, destination_.naming);
      list_ += name + '\r';
      if (k <= kSheetInputBoxes) context_.state.sheetInputNames[static_cast<size_t>(k - 1)] = name;
      if (auto refusal = RefuseRunInput(context_, destination_.inputs, name)) {
        context_.progress.HideBar();
        return refusal;
      }
      WriteFile(kind.kind, name, first, last);
      if (set_.error() != 0 || last >= columns) break;
      first = last + 1;
    }
    context_.progress.HideBar();
    return std::nullopt;
  }

 private:
  void WriteFile(SetKind kind, const std::string& name, int first, int last) {
    OutputFile& file = set_.Add(name);
    if (file.error() != 0) return;
    context_.progress.SetCaption("Saving " + name + "... ");
    // Text and WK1 files are written column by column, the others row by row.
    const auto afterColumn = [&](int column) { ShowDone(column, matrix_.columns()); };
    const auto afterRow = [&](int row) { ShowDone(row, matrix_.rows()); };
    switch (kind) {
      case SetKind::Text:
        WriteTextMatrix(file, matrix_, first, last, afterColumn);
        break;
      case SetKind::Wk1:
        WriteWk1Matrix(file, matrix_, first, last, context_.state.numberFormat, afterColumn);
        break;
      case SetKind::Csv:
        WriteCsvMatrix(file, matrix_, first, last, afterRow);
        break;
      case SetKind::Xlsx:
        WriteXlsxMatrix(file, matrix_, first, last, afterRow);
        break;
      case SetKind::Dif:
        WriteDifGrid(
            file, matrix_.rows(), last - first + 1,
            [&](int row, int column) { return CellText(matrix_, first, row, column); }, afterRow);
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
  const LabeledMatrix& matrix_;
  const Destination& destination_;
  OutputSet& set_;
  std::string& list_;
};

// Writes the text files and then the WK1 files that the output options ask
// for into one set and commits them together, so that a failure leaves
// every earlier output as it was. Every file error goes to the recovery
// until all are written or the user gives up; each attempt writes the whole
// run again and starts a new list. A file that would replace one of the
// run's inputs ends the run with nothing written. Returns the failure that
// ended the run, if any.
std::optional<Failure> WriteAllWithRecovery(RunContext& context, const LabeledMatrix& matrix,
                                            Destination& destination, std::string& list) {
  const OutputOptions& options = context.state.outputOptions;
  for (;;) {
    list.clear();
    context.state.sheetInputNames = {};
    OutputSet set;
    for (const KindOfSet& kind : kKinds) {
      if (!(options.*kind.chosen) || set.error() != 0) continue;
      if (auto refusal = SetWriter(context, matrix, destination, set, list).Write(kind)) {
        return refusal;
      }
    }
    const int error = set.Commit();
    if (error == 0) return std::nullopt;
    // The recovery works on the name of the failing kind's first file; the
    // retry names the whole run after what it makes of it (another folder, a
    // generated name), so a run never mixes old and new names.
    std::string& name = destination.name;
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

OrFailure<SavedMatrix> WriteMatrix(RunContext& context, const LabeledMatrix& matrix,
                                   const std::string& name, const InputFileList& inputs,
                                   SetNaming naming) {
  const CancelScope watched(context.progress);
  ProgramState& state = context.state;
  if (auto refusal = RefuseTallWorksheets(context, matrix)) return *refusal;
  state.sheetInputNames = {};
  const std::string caption = context.progress.Caption();
  Destination destination{name, inputs, naming};
  std::string list;
  const std::optional<Failure> failure = WriteAllWithRecovery(context, matrix, destination, list);
  context.progress.SetCaption(caption);
  if (failure) return *failure;
  state.sheetSize = {static_cast<int16_t>(matrix.rows()), static_cast<int16_t>(matrix.columns())};
  context.messages.Show({"Corvane has arrived at a solution.\rThe solution is in matrix A(" +
                             std::to_string(matrix.rows()) + "," +
                             std::to_string(matrix.columns()) + ") filed as:\r" + list,
                         "Corvane - Solution", MessageIcon::Information, MessageButtons::Ok});
  return SavedMatrix{list};
}

}  // namespace corvane
