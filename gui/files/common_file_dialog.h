#pragma once
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

namespace corvane {

// One use of the common open or save dialog.
struct FileDialogRequest {
  QString title;
  // Pairs of description and pattern, all separated by "|":
  // "ASCII text (*.txt)|*.txt|Lotus worksheet (*.wk1)|*.wk1".
  std::string filter;
  int filterIndex = 1;  // counted from 1; anything out of range means the first
  QString defaultSuffix;
  QString folder;
  QString name;
  bool confirmOverwrite = false;
};

struct FileDialogResult {
  std::vector<std::string> names;  // full names, empty when none was chosen
  int code = 0;                    // 32755 when the dialog was cancelled
};

// The "|" filter pairs in the toolkit's "Description (patterns)" form, one
// entry per pair.
QStringList ToolkitFilters(const std::string& filter);

// The open dialog: several existing files may be chosen.
FileDialogResult RunOpenDialog(QWidget* parent, const FileDialogRequest& request);

// The save dialog: one name, which need not exist.
FileDialogResult RunSaveDialog(QWidget* parent, const FileDialogRequest& request);

// The folder of a chosen full name, for the next dialog to start in.
std::string FolderOfChoice(const std::string& name);

}  // namespace corvane
