#include "core/matrix_files/matrix_writer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/files/output_file.h"
#include "core/files/recover_output_error.h"
#include "core/files/strip_extension.h"
#include "core/formats/text_matrix_format.h"
#include "core/formats/wk1_format.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

constexpr int kMaxWorksheets = 9;
constexpr int kSheetInputBoxes = 4;

enum class SetKind { Text, Wk1 };

// How many columns after the first one a file of the set may hold.
int ColumnsAfterFirst(SetKind kind, int columns, bool smallFiles) {
  if (smallFiles) return columns / 2 + 1;
  return kind == SetKind::Text ? columns - 1 : 253;
}

class SetWriter {
 public:
  SetWriter(RunContext& context, const LabeledMatrix& matrix, std::string& list)
      : context_(context), matrix_(matrix), list_(list) {}

  // Writes the whole set; returns 0 or the file error code that stopped it.
  int Write(SetKind kind) {
    const std::string extension = kind == SetKind::Text ? ".txt" : ".wk1";
    const std::string stem = StripExtension(context_.state.outputOptions.name);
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
      const std::string name = NumberedFileName(stem, k, extension);
      list_ += name + '\r';
      if (k <= kSheetInputBoxes) context_.state.sheetInputNames[static_cast<size_t>(k - 1)] = name;
      if (const int error = WriteFile(kind, name, first, last); error != 0) return error;
      if (last >= columns) break;
      first = last + 1;
    }
    context_.progress.HideBar();
    return 0;
  }

 private:
  int WriteFile(SetKind kind, const std::string& name, int first, int last) {
    OutputFile file;
    if (const int error = file.Open(name); error != 0) return error;
    context_.progress.SetCaption("Saving " + name + "... ");
    const auto afterColumn = [&](int column) {
      const auto percent = static_cast<int>(std::lround(100.0 * column / matrix_.columns()));
      context_.progress.SetBar(std::min(100, percent));
    };
    if (kind == SetKind::Text) {
      WriteTextMatrix(file, matrix_, first, last, afterColumn);
    } else {
      WriteWk1Matrix(file, matrix_, first, last, context_.state.numberFormat, afterColumn);
    }
    return file.Commit();
  }

  void WarnNoMoreWorksheets(int lastSaved) {
    context_.messages.Show(
        {"Saved " + std::to_string(lastSaved) + " columns in 9 files.  Will save no more.",
         "Corvane - Worksheets", MessageIcon::Warning, MessageButtons::Ok});
  }

  RunContext& context_;
  const LabeledMatrix& matrix_;
  std::string& list_;
};

// Writes one set, handing every file error to the recovery until it is
// written or the user gives up. The list is rolled back to where the set
// started before each new attempt.
bool WriteSetWithRecovery(RunContext& context, const LabeledMatrix& matrix, SetKind kind,
                          std::string& list) {
  const size_t listStart = list.size();
  for (;;) {
    SetWriter writer(context, matrix, list);
    const int error = writer.Write(kind);
    if (error == 0) return true;
    context.progress.HideBar();
    list.resize(listStart);
    // The recovery works on the name of the set's first file; the retry
    // names the whole set after what it makes of it (another folder, a
    // generated name), so a set never mixes old and new names.
    const std::string extension = kind == SetKind::Text ? ".txt" : ".wk1";
    context.state.outputOptions.name = StripExtension(context.state.outputOptions.name) + extension;
    context.state.errorFlag = static_cast<int16_t>(error);
    RecoverOutputError(context);
    if (context.state.errorFlag != -1) return false;
    context.state.errorFlag = 0;
  }
}

}  // namespace

std::string NumberedFileName(const std::string& stem, int k, const std::string& extension) {
  if (k == 1 || stem.empty()) return stem + extension;
  const char digit = static_cast<char>('0' + k);
  // A stem already ending in the digit would give file k the first file's name and overwrite it.
  if (stem.back() == digit) return stem + digit + extension;
  return LeftCharacters(stem, CharacterCount(stem) - 1) + digit + extension;
}

void WriteMatrix(RunContext& context, const LabeledMatrix& matrix) {
  ProgramState& state = context.state;
  state.sheetInputNames = {};
  const std::string caption = context.progress.Caption();
  const std::string baseName = state.outputOptions.name;
  std::string list;

  bool written = true;
  if (state.outputOptions.text)
    written = WriteSetWithRecovery(context, matrix, SetKind::Text, list);
  if (written && state.outputOptions.print) {
    written = WriteSetWithRecovery(context, matrix, SetKind::Wk1, list);
  }
  context.progress.SetCaption(caption);
  state.outputOptions.name = baseName;
  if (!written) {
    state.errorFlag = -1;
    return;
  }
  state.sheetSize = {static_cast<int16_t>(matrix.rows()), static_cast<int16_t>(matrix.columns())};
  context.messages.Show({"Corvane has arrived at a solution.\rThe solution is in matrix A(" +
                             std::to_string(matrix.rows()) + "," +
                             std::to_string(matrix.columns()) + ") filed as:\r" + list,
                         "Corvane - Solution", MessageIcon::Information, MessageButtons::Ok});
  state.errorFlag = 0;
}

}  // namespace corvane
