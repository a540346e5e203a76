#include "core/sheet/sheet_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/files/input_file_type.h"
#include "core/files/mapped_input_file.h"
#include "core/files/read_progress_bar.h"
#include "core/files/strip_extension.h"
#include "core/sheet/sheet_file_reader.h"
#include "core/sheet/sheet_filler.h"

namespace corvane {
namespace {

bool ReadFiles(const InputFileList& list, SheetFileReader& reader) {
  for (int i = 0; i < list.count(); ++i) {
    const std::string& name = list.names[static_cast<size_t>(i)];
    const InputFileType type = InputFileTypeOf(name);
    if (type == InputFileType::Other) continue;
    // Mapped, not copied: a large file then costs no second copy of itself
    // in fresh memory beside the sheet it fills.
    MappedInputFile file;
    if (const int error = file.Open(name); error != 0) return reader.FailToLoad(type, error);
    if (!reader.Read(type, name, file.bytes())) return false;
  }
  return true;
}

// Cells the sheet cannot hold were left out: the sheet is not the file, so it must not take its
// name.
bool ReportOverflow(RunContext& context, int sheetLimit) {
  const std::string limit = std::to_string(sheetLimit);
  context.Show("The file holds cells beyond row " + limit + " or column " + limit +
                   ", which the sheet cannot hold; they were not read.",
               MessageIcon::Warning);
  return false;
}

}  // namespace

SheetRead ReadIntoGrid(RunContext& context, SheetCells& cells) {
  ProgramState& state = context.state;
  Progress& progress = context.progress;
  progress.SetBusy(true);
  // Numbers are shown as the files hold them until a format is chosen again.
  state.numberFormat.pattern.clear();
  state.numberFormat.width = 12;

  const InputFileList& list = state.inputFileLists[0];
  ReadProgressBar bar(progress, list);
  SheetFiller filler(cells, state.accountLimit);
  SheetFileReader reader(context, filler, bar);
  progress.ShowBar();
  bool ok = ReadFiles(list, reader);
  progress.HideBar();
  if (ok && filler.overflowed()) ok = ReportOverflow(context, filler.limit());

  SheetRead read{ok, reader.highestRow(), reader.offset()};
  if (!ok) {
    read.rows = reader.failureSized() ? reader.failureRows() : filler.grownRows();
    read.columns = reader.failureSized() ? reader.failureColumns() : filler.grownColumns();
  }
  read.rows = std::clamp(read.rows, 0, filler.limit());
  read.columns = std::clamp(read.columns, 0, filler.limit());
  filler.Finish(read.rows, read.columns);
  if (ok) {
    state.sheetSize = {static_cast<int16_t>(read.rows), static_cast<int16_t>(read.columns)};
    state.outputOptions.name = list.count() > 0 ? StripExtension(list.names[0]) : "";
  }
  progress.SetBusy(false);
  return read;
}

}  // namespace corvane
