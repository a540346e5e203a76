/*
 * Collects the file types to save and one output name, and accepts them only when each checked
 * type's file passes its check. Activate() loads the controls from the shared output options, and
 * Confirm() writes them back, runs CheckType() for each checked type and ends with the report path
 * and Done().
 */
#include "gui/sheet/file_out_dialog.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "core/files/check_file.h"
#include "core/files/strip_extension.h"
#include "core/values/label_text.h"
#include "gui/files/browse_files.h"
#include "gui/widgets/named_control.h"

namespace corvane {

// `fileBoxes_` takes `output_`, so `output_` must stay declared before it in the class: members
// are initialised in the order of declaration.
FileOutDialog::FileOutDialog(ProgramState& state, Messages& messages, QWidget* parent)
    : SheetFileDialog(state, messages, "&Save", parent),
      text_(Named(new QCheckBox("&ASCII text file"), "Check1")),
      dif_(Named(new QCheckBox("&DIF file"), "Check2")),
      wk1_(Named(new QCheckBox("&WK1 file(s)"), "Check3")),
      csv_(Named(new QCheckBox("CSV file"), "CheckCsv")),
      xlsx_(Named(new QCheckBox("XLSX workbook"), "CheckXlsx")),
      output_(new OutputFileBox(state, messages, "&Filename")),
      fileBoxes_(nullptr, nullptr, output_) {
  setObjectName("FileOut");
  setWindowTitle("File Out");
  text_->setChecked(true);
  dif_->setToolTip("Choose DIF for export to EXCEL");
  wk1_->setToolTip("Use this for backwards compatibility");
  output_->setRequest([this] {
    FileDialogRequest request = OutputFileRequest(state_, FilterIndex());
    request.title = "Save File As ...";
    request.name = QString::fromStdString(state_.outputOptions.name);
    return request;
  });

  auto* frame = Named(new QGroupBox("Output to", this), "Frame1");
  // The check boxes and the name box were made without a parent; adding them to this layout makes
  // the frame their owner.
  auto* types = new QVBoxLayout(frame);
  types->addWidget(text_);
  types->addWidget(dif_);
  types->addWidget(wk1_);
  types->addWidget(csv_);
  types->addWidget(xlsx_);
  types->addWidget(output_);
  output_->box()->setMinimumWidth(280);
  auto* layout = new QVBoxLayout;
  layout->addWidget(frame);
  Finish(layout);
}

void FileOutDialog::Activate() {
  const OutputOptions& options = state_.outputOptions;
  text_->setChecked(options.text);
  dif_->setChecked(options.dif);
  wk1_->setChecked(options.print);
  csv_->setChecked(options.csv);
  xlsx_->setChecked(options.xlsx);
  output_->ShowName();
  output_->box()->setFocus(Qt::OtherFocusReason);
  state_.dialogCancelled = false;
}

// Tested from the last type to the first, so text and CSV checked together give 4; with nothing
// checked the text filter is used.
int FileOutDialog::FilterIndex() const {
  if (xlsx_->isChecked()) return 5;
  if (csv_->isChecked()) return 4;
  if (wk1_->isChecked()) return 3;
  if (dif_->isChecked()) return 2;
  return 1;
}

// Puts `extension` on the shared name before checking it, and keeps the name the check returns. A
// failed check leaves the new extension in the options.
bool FileOutDialog::CheckType(const char* extension) {
  OutputOptions& options = state_.outputOptions;
  options.name = StripExtension(options.name) + extension;
  const OrFailure<RunOutputs> checked = CheckOutputBox(context_, fileBoxes_, 0, {options.name});
  if (checked.ok()) options.name = checked.value().names.front();
  return checked.ok();
}

void FileOutDialog::Confirm() {
  state_.replaceAnswer = ReplaceAnswer::None;
  const auto refuse = [this](const char* text, QWidget* focus) {
    context_.messages.Show({text, "File Error", MessageIcon::Warning, MessageButtons::Ok});
    focus->setFocus(Qt::OtherFocusReason);
  };
  if (!text_->isChecked() && !dif_->isChecked() && !wk1_->isChecked() && !csv_->isChecked() &&
      !xlsx_->isChecked()) {
    return refuse("Choose output file type", text_);
  }
  OutputOptions& options = state_.outputOptions;
  // The types are stored before the name is looked at, so they stay changed even if the name is
  // then refused.
  options.text = text_->isChecked();
  options.dif = dif_->isChecked();
  options.print = wk1_->isChecked();
  options.csv = csv_->isChecked();
  options.xlsx = xlsx_->isChecked();
  options.name = TrimBlanks(output_->box()->text().toStdString());
  if (options.name.empty()) return refuse("Enter an output-file name.", output_->box());
  // Stops at the first failed check. Text comes last because each check leaves its extension in
  // the name: with CSV and text checked, "out" becomes "out.csv" and then "out.txt", which is the
  // report path if the checks keep the names as given.
  if ((options.xlsx && !CheckType(".xlsx")) || (options.csv && !CheckType(".csv")) ||
      (options.print && !CheckType(".wk1")) || (options.dif && !CheckType(".dif")) ||
      (options.text && !CheckType(".txt"))) {
    return;
  }
  state_.reportPath = options.name;
  Done();
}

}  // namespace corvane
