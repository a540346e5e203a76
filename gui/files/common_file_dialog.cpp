/*
 * Shows Qt's own file dialog for a FileDialogRequest and returns the chosen names or a cancel
 * code. RunOpenDialog and RunSaveDialog differ only in the modes they pass to RunDialog, which
 * translates the "|" filter string through ToolkitFilters first.
 */
#include "gui/files/common_file_dialog.h"

#include <QFileDialog>
#include <filesystem>

#include "core/files/file_error.h"

namespace corvane {
namespace {

QString ToolkitFilter(const QString& description, QString pattern) {
  // Qt separates patterns by blanks, so "*.txt;*.csv" becomes "*.txt *.csv".
  pattern.replace(';', ' ');
  // "*.*" means every file, also those without a dot in their name.
  if (pattern == "*.*") return description.left(description.lastIndexOf('(')).trimmed() + " (*)";
  if (description.endsWith('(' + pattern + ')')) return description;
  QString plain = description;
  const qsizetype open = plain.lastIndexOf('(');
  // An ending in brackets that differs from the pattern is cut off, so the description doesn't end
  // up with two lists: "Text (*.txt)" with "*.txt *.csv" becomes "Text (*.txt *.csv)".
  if (open > 0 && plain.endsWith(')')) plain = plain.left(open).trimmed();
  return plain + " (" + pattern + ')';
}

// The toolkit's own dialog, which behaves alike on every desktop and can be
// driven by tests.
FileDialogResult RunDialog(QWidget* parent, const FileDialogRequest& request,
                           QFileDialog::AcceptMode mode, QFileDialog::FileMode fileMode) {
  QFileDialog dialog(parent, request.title, request.folder);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(fileMode);
  const QStringList filters = ToolkitFilters(request.filter);
  dialog.setNameFilters(filters);
  // With five filters, 5 selects the last, while 0 or 6 falls back to the first.
  const int index =
      request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
  if (!filters.isEmpty()) dialog.selectNameFilter(filters[index - 1]);
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.name.isEmpty()) dialog.selectFile(request.name);
  FileDialogResult result;
  if (dialog.exec() != QDialog::Accepted) {
    result.code = file_error::kDialogCancelled;
    return result;
  }
  for (const QString& name : dialog.selectedFiles()) {
    if (!name.isEmpty()) result.names.push_back(name.toStdString());
  }
  return result;
}

}  // namespace

QStringList ToolkitFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  // Each pair gives one entry, which keeps filterIndex valid for the result. A last description
  // without a pattern is dropped, and an empty string gives no filters.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters << ToolkitFilter(parts[i], parts[i + 1]);
  }
  return filters;
}

FileDialogResult RunOpenDialog(QWidget* parent, const FileDialogRequest& request) {
  return RunDialog(parent, request, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

FileDialogResult RunSaveDialog(QWidget* parent, const FileDialogRequest& request) {
  return RunDialog(parent, request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

std::string FolderOfChoice(const std::string& name) {
  // "/data/use.txt" gives "/data"; a name without a folder gives an empty string.
  return std::filesystem::path(name).parent_path().string();
}

}  // namespace corvane
