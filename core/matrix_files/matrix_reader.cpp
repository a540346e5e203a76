/*
 * Reads a list of files of mixed formats side by side into one matrix, or only measures them.
 * ReadMatrix and FindMatrixSize share the same path: the type comes from the file name, the file
 * is mapped, and ReadOneFile hands its bytes to the format's reader, which fills a CellStore. The
 * columns found so far are the offset of the next file, so the order of the list decides where the
 * data land. The first file that fails ends the work; ReadMatrix reports it, while FindMatrixSize
 * just returns nothing.
 */
#include "core/matrix_files/matrix_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "core/files/file_error.h"
#include "core/files/input_file_type.h"
#include "core/files/mapped_input_file.h"
#include "core/files/read_progress_bar.h"
#include "core/formats/byte_reader.h"
#include "core/formats/cell_store.h"
#include "core/formats/csv_matrix_format.h"
#include "core/formats/dif_format.h"
#include "core/formats/text_matrix_format.h"
#include "core/formats/wide_refusal.h"
#include "core/formats/wk1_format.h"
#include "core/formats/xlsx_matrix_format.h"
#include "core/ports/cancel_scope.h"
#include "core/ports/report_failure.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

using FileType = InputFileType;

// Callers must skip the types Other and Print first, because whatever has no case of its own is
// read as WK1. Only the table formats, CSV and XLSX, depend on settings from the state.
FormatReadResult ReadOneFile(FileType type, std::string_view bytes, CellStore& cells,
                             const ReadProgress& progress, const ProgramState& state) {
  ByteReader reader(bytes);
  switch (type) {
    case FileType::Text:
      return ReadTextMatrix(reader, cells, progress);
    case FileType::Dif:
      return ReadDifMatrix(reader, cells, progress);
    case FileType::Csv:
      return ReadCsvMatrix(reader, cells, progress, state.tableLayout);
    case FileType::Xlsx:
      return ReadXlsxMatrix(reader, cells, progress, state.tableLayout, state.accountLimit);
    default:
      return ReadWk1Matrix(reader, cells, progress);
  }
}

// One message for a file that could not be read, whatever the cause.
Failure ReportRefusal(RunContext& context, FileType type, const std::string& name,
                      const FormatReadResult& result) {
  // Built once and appended to the message in every branch, so that each kind of refusal names the
  // place in the same way.
  const std::string where = RefusalWhereabouts(name, result.place);
  const std::string shown = TrimTrailingBlanks(name);
  switch (result.status) {
    case FormatReadResult::Status::NotThisFormat:
      if (type == FileType::Xlsx) {
        return ReportFailure(context.messages,
                             {WideRefusalSentence(result) + where, "Corvane - File Error",
                              MessageIcon::Warning, MessageButtons::Ok});
      } else if (type == FileType::Dif) {
        return ReportFailure(context.messages,
                             {"File: " + shown + " is not a valid DIF file." + where,
                              "Corvane - File Error 1", MessageIcon::Warning, MessageButtons::Ok});
      } else {
        return ReportFailure(context.messages,
                             {"File: " + shown + " is not a Lotus v. 1.0 or 2.2 file." + where,
                              "Corvane - File Error", MessageIcon::Warning, MessageButtons::Ok});
      }
    case FormatReadResult::Status::NotFinite:
    case FormatReadResult::Status::NotANumber:
      return ReportFailure(context.messages,
                           {WideRefusalSentence(result) + where, "Corvane - Data Error",
                            MessageIcon::Warning, MessageButtons::Ok});
    case FormatReadResult::Status::Refused:
      return ReportFailure(context.messages,
                           {WideRefusalSentence(result) + where, "Corvane - File Error",
                            MessageIcon::Warning, MessageButtons::Ok});
    // Failures to open or read a file end here, and the text comes from the system's error code
    // rather than from the file's content.
    default:
      return ReportFailure(context, FileErrorText(result.errorCode) + where, MessageIcon::Error);
  }
}

// Empty when both sizes match. The row part ends in a carriage return, so that the column part,
// when both differ, starts on its own line.
std::string SizeMessage(int foundRows, int foundColumns, const LabeledMatrix& matrix) {
  std::string message;
  if (foundRows != matrix.rows()) {
    message = "Data are inconsistent with the indicated number of rows.\r Found " +
              std::to_string(foundRows) + " rows.\r";
  }
  if (foundColumns != matrix.columns()) {
    message += "Data are inconsistent with the indicated number of columns.\r Found " +
               std::to_string(foundColumns) + " columns.";
  }
  return message;
}

// However a read ends (read, refused, cancelled), the bar goes and the
// caption and the pointer come back.
class ShownWhileReading {
 public:
  ShownWhileReading(Progress& progress, std::string caption)
      : progress_(progress), caption_(std::move(caption)) {}
  ~ShownWhileReading() { Finish(); }
  // Runs its steps once: ReadMatrix calls it early, before it shows a refusal, and the
  // destructor's later call then does nothing.
  void Finish() {
    if (finished_) return;
    finished_ = true;
    progress_.HideBar();
    progress_.SetCaption(caption_);
    progress_.SetBusy(false);
  }
  ShownWhileReading(const ShownWhileReading&) = delete;
  ShownWhileReading& operator=(const ShownWhileReading&) = delete;

 private:
  Progress& progress_;
  std::string caption_;
  bool finished_ = false;
};

}  // namespace

MatrixRead ReadMatrix(RunContext& context, const InputFileList& list, LabeledMatrix& matrix) {
  Progress& progress = context.progress;
  // Taken before the loop replaces it with the name of each file, since this is the text that is
  // put back at the end.
  const std::string caption = progress.Caption();
  progress.SetBusy(true);

  ReadProgressBar bar(progress, list);
  progress.ShowBar();
  ShownWhileReading shown(progress, caption);
  // The workbook reader asks between the chunks it parses.
  const CancelScope watched(progress);

  int highestRow = 0;
  // Columns taken by the files read so far. A file of 3 columns followed by one of 2 gives offsets
  // 0 and 3 and a total of 5, while the row count is the highest of any file.
  int offset = 0;
  bool labelsCut = false;
  uint64_t bytesBefore = 0;
  for (int i = 0; i < list.count(); ++i) {
    const std::string& name = list.names[static_cast<size_t>(i)];
    const FileType type = InputFileTypeOf(name);
    progress.SetCaption("Reading " + name + "...");
    progress.LetEventsRun();
    // Print files are the spreadsheet's alone; like any other ending they add nothing here.
    if (type == FileType::Other || type == FileType::Print) continue;

    MappedInputFile file;
    FormatReadResult result;
    if (const int error = file.Open(name); error != 0) {
      // A file that cannot be opened is turned into a read result, so that it takes the same way
      // out as one that fails while being read.
      result = {FormatReadResult::Status::InputError, error, ""};
    } else {
      CellStore cells(matrix, matrix.rows(), matrix.columns(), offset);
      // The reader calls back with its position in this file. Adding the bytes of the files before
      // it gives the place in the whole list: position 200 after a file of 1,000 bytes is reported
      // as 1,200. The same call is where a cancelled run stops.
      result = ReadOneFile(
          type, file.bytes(), cells,
          [&](size_t position) {
            file.ReleaseBefore(position);
            bar.Report(bytesBefore + position);
            StopIfCancelled(progress);
          },
          context.state);
      // Gathered over all files, so that the note after the loop appears once however many files
      // had labels cut.
      labelsCut = labelsCut || result.labelsCut;
      highestRow = std::max(highestRow, cells.highestRow());
      offset += cells.highestColumn();
    }
    if (result.status != FormatReadResult::Status::Ok) {
      // The bar, caption and pointer are restored before the message is shown, not after the user
      // has answered it.
      shown.Finish();
      return {{}, ReportRefusal(context, type, name, result)};
    }
    bytesBefore += file.bytes().size();
  }
  progress.SetBar(100);
  if (labelsCut) {
    context.messages.Note("Labels longer than " + std::to_string(kLabelLength) +
                          " characters were cut to " + std::to_string(kLabelLength) + ".");
  }

  // After the loop the offset is the total number of columns found.
  const std::string message = SizeMessage(highestRow, offset, matrix);
  progress.HideBar();
  std::optional<Failure> failure;
  if (!message.empty()) failure = ReportFailure(context, message, MessageIcon::Warning);
  // A size that differs counts as a failure too, but unlike a refused file it returns the size
  // found, with differs set.
  return {{highestRow, offset, !message.empty()}, failure};
}

std::optional<FoundSize> FindMatrixSize(const ProgramState& state, const InputFileList& files) {
  // A stated size of nothing stores no cell and still counts every one.
  LabeledMatrix nothing(1, 1);
  FoundSize found;
  for (int i = 0; i < files.count(); ++i) {
    const std::string& name = files.names[static_cast<size_t>(i)];
    const FileType type = InputFileTypeOf(name);
    if (type == FileType::Other || type == FileType::Print) continue;
    MappedInputFile file;
    if (file.Open(name) != 0) return std::nullopt;
    // The columns counted so far serve as the offset, as in ReadMatrix, so both arrive at the same
    // total.
    CellStore cells(nothing, 0, 0, found.columns);
    // The callback only lets go of the bytes already read; it moves no bar and does not ask
    // whether the run was cancelled.
    const FormatReadResult result = ReadOneFile(
        type, file.bytes(), cells, [&](size_t position) { file.ReleaseBefore(position); }, state);
    if (result.status != FormatReadResult::Status::Ok) return std::nullopt;
    found.rows = std::max(found.rows, cells.highestRow());
    found.columns += cells.highestColumn();
  }
  // An empty list, or one with only skipped files, ends here as well, since both counts are still
  // 0.
  if (found.rows == 0 || found.columns == 0) return std::nullopt;
  return found;
}

// The limits themselves are allowed. Rows and columns are judged separately and share one message:
// with limits of 2 to 1024 both ways, 1 row and 2000 columns give the sentence on too few rows, a
// blank line and the one on too many columns.
bool CheckFoundSize(Messages& messages, int rows, int columns, int minRows, int minColumns,
                    int maxRows, int maxColumns) {
  std::string message;
  if (rows < minRows) message = "The file does not have enough rows.\r\r";
  if (rows > maxRows) message = "The file has too many rows.\r\r";
  if (columns < minColumns) message += "The file does not have enough columns.";
  if (columns > maxColumns) message += "The file has too many columns.";
  if (message.empty()) return true;
  messages.Show({message, "File Size Error", MessageIcon::Warning, MessageButtons::Ok});
  return false;
}

}  // namespace corvane
