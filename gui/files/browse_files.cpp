/*
 * Runs the open and save dialogs for the "Browse..." buttons and carries their outcome into
 * ProgramState. The filter index picks both the file type shown first and the suffix added to a
 * bare name. A successful choice moves the input or output folder, which is where the next dialog
 * of that kind starts; a failed one is reported and leaves the state as it was.
 */
#include "gui/files/browse_files.h"

#include <initializer_list>

#include "core/files/report_dialog_error.h"

namespace corvane {
namespace {

// Callers pick a filter by its position, so new ones belong at the end. Positions 1 to 3 are the
// same types as in kOutputFilter, but 4 is all files here and CSV there.
constexpr char kInputFilter[] =
    "ASCII text (*.txt)|*.txt|Data Interchange (*.dif)|*dif|Spreadsheet file (*.wk1)|*.wk1|"
    "All files (*.*)|*.*|Comma-separated values (*.csv)|*.csv|Tab-separated values "
    "(*.tsv)|*.tsv|XLSX workbook (*.xlsx)|*.xlsx";
constexpr char kOutputFilter[] =
    "ASCII text (*.txt)|*.txt|Data Interchange (*.dif)|*.dif|Lotus worksheet (*.wk1)|*.wk1|"
    "Comma-separated values (*.csv)|*.csv|XLSX workbook (*.xlsx)|*.xlsx";

// The endings of the filters by their index (from 1); the rest take "txt".
QString SuffixOf(int filter, std::initializer_list<const char*> suffixes) {
  // Index 5 gives "csv" from the input list and "xlsx" from the output list; 0 or 9 gives "txt".
  // Each list must keep the order of its filter string.
  if (filter < 1 || filter > static_cast<int>(suffixes.size())) return "txt";
  return suffixes.begin()[filter - 1];
}

QString DefaultSuffix(int filter) {
  return SuffixOf(filter, {"txt", "dif", "wk1", "txt", "csv", "tsv", "xlsx"});
}

QString OutputSuffix(int filter) { return SuffixOf(filter, {"txt", "dif", "wk1", "csv", "xlsx"}); }

std::string NameOf(const FileDialogResult& result) {
  return result.names.empty() ? std::string() : result.names.front();
}

}  // namespace

bool BrowseInputFiles(QWidget* parent, ProgramState& state, Messages& messages, int filter,
                      std::vector<std::string>& chosen) {
  FileDialogRequest request;
  request.title = "Open File(s) ...";
  request.filter = kInputFilter;
  request.filterIndex = filter;
  request.defaultSuffix = DefaultSuffix(filter);
  request.folder = QString::fromStdString(state.inputFolder);
  const FileDialogResult result = RunOpenDialog(parent, request);
  // An accepted dialog without a usable name counts as a failure too, so front() below has a name
  // to return. chosen is not touched on this path.
  if (result.code != 0 || result.names.empty()) {
    ReportDialogError(messages, DialogKind::Open, result.code, NameOf(result));
    return false;
  }
  chosen = result.names;
  state.inputFolder = FolderOfChoice(chosen.front());
  return true;
}

FileDialogRequest OutputFileRequest(const ProgramState& state, int filter) {
  FileDialogRequest request;
  request.title = "Save Output As ...";
  request.filter = kOutputFilter;
  request.filterIndex = filter;
  request.defaultSuffix = OutputSuffix(filter);
  request.folder = QString::fromStdString(state.outputFolder);
  return request;
}

bool BrowseOutputFile(QWidget* parent, ProgramState& state, Messages& messages, int filter) {
  return BrowseOutputFile(parent, state, messages, OutputFileRequest(state, filter));
}

bool BrowseOutputFile(QWidget* parent, ProgramState& state, Messages& messages,
                      const FileDialogRequest& request) {
  const FileDialogResult result = RunSaveDialog(parent, request);
  if (result.code != 0 || result.names.empty()) {
    ReportDialogError(messages, DialogKind::Save, result.code, NameOf(result));
    return false;
  }
  // The name is stored first, because the folder on the next line is derived from it.
  state.outputOptions.name = result.names.front();
  state.outputFolder = FolderOfChoice(state.outputOptions.name);
  return true;
}

}  // namespace corvane
