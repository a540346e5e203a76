/*
 * Chooses a fixed text by the kind of dialog, completed with the file name for opening and saving,
 * and shows it with an OK button.
 */
#include "core/files/report_dialog_error.h"

#include "core/files/file_error.h"

namespace corvane {
namespace {

std::string DialogErrorText(DialogKind kind, const std::string& name) {
  switch (kind) {
    case DialogKind::Font:
      return "Error in font selection.";
    case DialogKind::Printer:
      return "Error in printer selection.";
    case DialogKind::Open:
      return name.empty() ? "Enter a file name." : "Can not open " + name;
    case DialogKind::Save:
      return name.empty() ? "Enter a file name." : "Can not save " + name;
  }
  // Reached only by a value that is none of the four kinds.
  return {};
}

}  // namespace

void ReportDialogError(Messages& messages, DialogKind kind, int code, const std::string& name) {
  // The code serves only to recognise a cancel; any other value, 0 included, shows the text.
  if (code == file_error::kDialogCancelled) return;
  messages.Show({DialogErrorText(kind, name), "Corvane", MessageIcon::None, MessageButtons::Ok});
}

}  // namespace corvane
